#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/tween/property_tween.h"

namespace eng {

// Shakes a 3D value around the value it has when the shake starts and ends exactly on it. The
// value swings `vibrato` times to alternating sides by up to `strength` on each axis; randomness
// (degrees, 0..180) turns each swing away from the diagonal (1, 1, 1) by a random angle, so 0 gives
// a uniform pulse (what a scale punch wants). With fade-out the swings shrink evenly to nothing.
// The swings are drawn from `random` when the shake is made, so a seed repeats them exactly.
// Made by TweenManager::ShakeVector3.
class ShakeTween final : public PropertyTween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    ShakeTween(Getter getter, Setter setter, float duration, glm::vec3 strength, int vibrato, float randomness,
               bool fadeOut, Random& random);

    // The value shaken around; meaningful once the shake has started.
    const glm::vec3& Centre() const { return centre_; }

private:
    void Start(bool first) override;
    void ResetToOrigin() override;
    void Apply(std::int64_t increments, float eased) override;

    Getter getter_;
    Setter setter_;
    std::vector<glm::vec3> swings_;  // offsets from the centre; the first and last are zero
    glm::vec3 centre_{0.0f};
    glm::vec3 originCentre_{0.0f};
};

}  // namespace eng
