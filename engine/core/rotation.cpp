/*
 * Converts between degrees and quaternions, with both directions sharing the order Ry * Rx * Rz.
 */
#include "engine/core/rotation.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

glm::quat QuaternionFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 EulerFromQuaternion(glm::quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For R = Ry * Rx * Rz: m[2][1] = -sin(x) (column 2, row 1).
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Close to 90 degrees of pitch, yaw and roll turn about the same axis. Roll then stays 0 and
    // yaw takes the combined turn.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Negative angles move up one turn: -90 becomes 270.
    auto wrap = [](float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace eng
