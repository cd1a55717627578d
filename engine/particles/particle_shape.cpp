/*
 * Picks a random start point and unit direction for one new particle. Pick settles the axis, then
 * each shape combines the helpers: a basis across the axis, a direction spread around it, or a
 * direction from the whole sphere. How many random numbers it draws depends on the shape and on
 * whether the angle is above zero.
 */
#include "engine/particles/particle_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace eng {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Two unit vectors at right angles to axis and to each other.
void Perpendiculars(glm::vec3 axis, glm::vec3& u, glm::vec3& w) {
    // An axis close to vertical is crossed with x instead, as a nearly parallel helper would give
    // a product too short to normalise well.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    w = glm::cross(axis, u);
}

// Uniform over the cap of directions within halfAngle radians of axis.
glm::vec3 WithinCone(Random& random, glm::vec3 axis, float halfAngle) {
    if (halfAngle <= 0.0f) return axis;
    glm::vec3 u;
    glm::vec3 w;
    Perpendiculars(axis, u, w);
    // Drawing the cosine evenly gives equal areas equal chances. For a half angle of 60 degrees a
    // draw of 0.5 gives 0.75, about 41 degrees. Past pi the cosine would rise again and narrow the
    // cone, hence the limit.
    const float cosTheta = 1.0f - random.Value() * (1.0f - std::cos(std::min(halfAngle, std::numbers::pi_v<float>)));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Value() * kTwoPi;
    return glm::normalize(axis * cosTheta + (u * std::cos(phi) + w * std::sin(phi)) * sinTheta);
}

glm::vec3 AnyDirection(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Value() * kTwoPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

ParticleShape::Sample ParticleShape::Pick(Random& random) const {
    const glm::vec3 axis = glm::length(Direction) > 0.0f ? glm::normalize(Direction) : glm::vec3(0, 1, 0);
    const float spread = glm::radians(Angle);
    switch (Type) {
        case Kind::Point:
            return {glm::vec3(0.0f), WithinCone(random, axis, spread)};
        case Kind::Cone: {
            glm::vec3 u;
            glm::vec3 w;
            Perpendiculars(axis, u, w);
            // Square root of the fraction: uniform over the disc's area, not bunched at its centre.
            const float r = Radius * std::sqrt(random.Value());
            const float phi = random.Value() * kTwoPi;
            const glm::vec3 position = (u * std::cos(phi) + w * std::sin(phi)) * r;
            return {position, WithinCone(random, axis, spread)};
        }
        case Kind::Sphere: {
            const glm::vec3 direction = AnyDirection(random);
            // Volume grows with the cube of the radius, so a draw of 0.125 lands at half of it.
            return {direction * (Radius * std::cbrt(random.Value())), direction};
        }
        case Kind::Box: {
            const glm::vec3 position{random.Range(-0.5f, 0.5f) * Size.x, random.Range(-0.5f, 0.5f) * Size.y,
                                     random.Range(-0.5f, 0.5f) * Size.z};
            return {position, WithinCone(random, axis, spread)};
        }
    }
    return {glm::vec3(0.0f), axis};
}

}  // namespace eng
