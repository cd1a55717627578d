#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw): the order in
// which our content authors camera views.
glm::quat QuaternionFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuaternion(glm::quat rotation);

}  // namespace eng
