#pragma once

#include <glm/vec3.hpp>

#include "engine/core/random.h"

namespace eng {

// Where particles are born and which way they leave, in the emitter's local space.
// Point, Cone and Box send particles along Direction, spread at random within Angle
// degrees of it (0: exactly along it). Point starts them at the origin, Cone on a disc
// of Radius across Direction, Box anywhere inside a box of Size centred on the origin.
// Sphere starts them inside a ball of Radius and sends them straight out from its
// centre, in any direction.
struct ParticleShape {
    enum class Kind { Point, Cone, Sphere, Box };

    Kind Type = Kind::Cone;
    glm::vec3 Direction{0.0f, 1.0f, 0.0f};
    float Angle = 25.0f;
    float Radius = 0.0f;
    glm::vec3 Size{1.0f};

    struct Sample {
        glm::vec3 position;
        glm::vec3 direction;  // unit length
    };
    Sample Pick(Random& random) const;
};

}  // namespace eng
