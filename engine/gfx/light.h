#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace eng {

// The scene's sun: it shines along its object's forward (+z), with a colour, plus the
// ambient light that fills the shadows. The renderer uses the first enabled one.
class Light : public Component {
public:
    glm::vec4 Color{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 Ambient{0.5f, 0.5f, 0.5f, 1.0f};

    // From lit surfaces towards the light.
    glm::vec3 DirectionToLight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
