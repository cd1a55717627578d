#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/property_tween.h"

namespace eng {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

// Tweens one value, read through `getter` when the tween starts, to `endValue`, writing it through
// `setter`. Rotations turn the shortest way; snapping rounds floats and vectors and leaves
// rotations as they are. Made by TweenManager::To.
template <Tweenable T>
class ValueTween final : public PropertyTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    // The value read at the start; meaningful once the tween has started.
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

private:
    void Start(bool first) override;
    void ResetToOrigin() override;
    void Apply(std::int64_t increments, float eased) override;

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T originStart_{};
    T originEnd_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<glm::quat>;

}  // namespace eng
