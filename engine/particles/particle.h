#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float rotation = 0.0f;         // degrees, about the view axis
    float angularVelocity = 0.0f;  // degrees per second
    float age = 0.0f;
    float lifetime = 1.0f;

    // 0 at birth, 1 at death.
    float NormalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace eng
