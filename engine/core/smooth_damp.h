/*
 * Eases a scalar or a vector towards a target one frame at a time. The caller keeps velocity
 * between calls, as it carries the motion from one frame to the next.
 */
#pragma once

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Critically damped smoothing towards a target, reaching it in about smoothTime, without a speed
// limit and never overshooting. A frame of no length changes nothing, velocity included.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    // Keeps the division below away from zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 0.2 and deltaTime 0.1, omega is 10, x is 1 and decay
    // is about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once the result has passed the target: going from 0 to 10, a result of 10.2 becomes 10
    // with velocity 0.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

inline glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                            float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target along the direction of
    // travel; single axes are not clamped separately.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

}  // namespace eng
