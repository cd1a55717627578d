/*
 * Gives the tween tests a manager and properties to animate, with helpers that bind a tween to a
 * property through a getter and a setter. Time moves only when a test calls Update or Play.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"

namespace eng::testing {

// A manager with a fixed seed and a few plain properties to animate.
class TweenFixture : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<ValueTween<T>> TweenOf(T& value, T end, float duration) {
        // Both lambdas hold a reference, so the value must outlive every update in which the tween
        // still plays.
        return manager.To([&value] { return value; }, [&value](const T& v) { value = v; }, end, duration);
    }
    std::shared_ptr<ValueTween<float>> TweenX(float end, float duration) { return TweenOf(x, end, duration); }
    std::shared_ptr<ValueTween<float>> TweenY(float end, float duration) { return TweenOf(y, end, duration); }
    std::shared_ptr<ValueTween<float>> LinearX(float end, float duration) { return Linear(TweenX(end, duration)); }
    std::shared_ptr<ValueTween<float>> LinearY(float end, float duration) { return Linear(TweenY(end, duration)); }

    template <class T>
    static std::shared_ptr<T> Linear(std::shared_ptr<T> tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }

    // Updates in steps of `step` until `seconds` have passed.
    void Play(float seconds, float step = 1.0f / 64.0f) {
        // The default step is exact in binary, so Play(10.5) makes exactly 672 updates. Other
        // steps may run slightly past the end.
        for (float played = 0.0f; played < seconds; played += step) manager.Update(step);
    }

    // Must stay above manager, which is constructed from it.
    Random random{42};
    TweenManager manager{random};
    float x = 0.0f;
    float y = 0.0f;
    glm::vec3 v{0.0f};
};

}  // namespace eng::testing
