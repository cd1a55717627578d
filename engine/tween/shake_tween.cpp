#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut, Random& random)
    : PropertyTween(duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    const int swings = std::max(vibrato, 0);
    const int segments = swings + 1;
    const float maxAngle = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
    // The diagonal and two axes across it: a swing tilts away from the diagonal about an axis
    // in that plane, which never degenerates.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1.0f));
    const glm::vec3 across = glm::normalize(glm::vec3(1.0f, -1.0f, 0.0f));
    const glm::vec3 acrossToo = glm::cross(diagonal, across);
    swings_.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
    for (int i = 1; i <= swings; ++i) {
        glm::vec3 direction = diagonal;
        if (maxAngle > 0.0f) {
            const float angle = random.Range(0.0f, maxAngle);
            const float around = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
            const glm::vec3 axis = std::cos(around) * across + std::sin(around) * acrossToo;
            direction = glm::angleAxis(angle, axis) * diagonal;
        }
        const float side = i % 2 == 1 ? 1.0f : -1.0f;
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        // Scaled so that an untilted swing moves every axis by its full strength.
        swings_[static_cast<std::size_t>(i)] = strength * direction * (std::sqrt(3.0f) * side * amplitude);
    }
}

void ShakeTween::Start(bool first) {
    centre_ = getter_();
    if (first) originCentre_ = centre_;
}

void ShakeTween::ResetToOrigin() { centre_ = originCentre_; }

void ShakeTween::Apply(std::int64_t, float eased) {
    if (eased >= 1.0f) {
        setter_(centre_);
        return;
    }
    const auto segments = static_cast<int>(swings_.size()) - 1;
    const float along = std::max(eased, 0.0f) * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const float within = along - static_cast<float>(segment);
    // Eased within each swing, so the value slows at every turn instead of bouncing off it.
    const float smooth = 0.5f - 0.5f * std::cos(within * std::numbers::pi_v<float>);
    const glm::vec3& from = swings_[static_cast<std::size_t>(segment)];
    const glm::vec3& to = swings_[static_cast<std::size_t>(segment) + 1];
    glm::vec3 value = centre_ + (from * (1.0f - smooth) + to * smooth);
    if (Snapping()) value = glm::round(value);
    setter_(value);
}

}  // namespace eng
