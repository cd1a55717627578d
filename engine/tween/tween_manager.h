#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace eng {

// Makes tweens and plays them: every tween it makes is playing at once and moves in Update. Kills
// and new tweens from inside tween callbacks are safe at any time; a tween made during Update
// first moves in the next Update. Update allocates nothing.
class TweenManager {
public:
    explicit TweenManager(Random& random) : random_(random) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value behind getter/setter to endValue over duration seconds. The start value is
    // read when the tween first moves (after its delay), not now.
    template <Tweenable T>
    std::shared_ptr<ValueTween<T>> To(std::function<std::type_identity_t<T>()> getter,
                                      std::function<void(const std::type_identity_t<T>&)> setter, T endValue,
                                      float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
        Register(tween);
        return tween;
    }

    std::shared_ptr<Sequence> CreateSequence();

    std::shared_ptr<ShakeTween> ShakeVector3(std::function<glm::vec3()> getter,
                                             std::function<void(const glm::vec3&)> setter, float duration,
                                             glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                                             bool fadeOut = true);

    // Negative or non-finite steps count as 0.
    void Update(float deltaTime);
    // Kills the playing tweens whose target is `target`, including tweens inside sequences, and
    // returns how many. A null target matches nothing.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Playing tweens, not counting the ones inside sequences.
    std::size_t ActiveCount() const;

private:
    void Register(TweenPtr tween);
    // Lets go of ended tweens and of tweens taken into sequences, unless a walk is under way.
    void Collect();

    Random& random_;
    std::vector<TweenPtr> tweens_;
    int walking_ = 0;
};

}  // namespace eng
