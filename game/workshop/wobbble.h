#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class MeshRenderer;
}  // namespace eng

namespace dye {

// Makes a liquid surface slosh when its object moves or turns: a decaying sine fed to the
// liquid shader's "_WobbleX" and "_WobbleZ" on the renderer of the same object.
class Wobbble : public eng::Component {
public:
    // Largest wobble added per frame, and the gain from movement.
    float MaxWobble = 0.03f;
    // Oscillations per second.
    float WobbleSpeed = 1.0f;
    // Rate at which the wobble dies down.
    float Recovery = 1.0f;

    float WobbleAmountX() const { return wobbleAmountX; }
    float WobbleAmountZ() const { return wobbleAmountZ; }

protected:
    void Update() override;

private:
    eng::Ref<eng::MeshRenderer> rend;
    bool hasRenderer_ = false;
    glm::vec3 lastPos{0.0f};
    glm::vec3 lastRot{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    float wobbleAmountX = 0.0f;
    float wobbleAmountZ = 0.0f;
    float wobbleAmountToAddX = 0.0f;
    float wobbleAmountToAddZ = 0.0f;
    float pulse = 0.0f;
    float time = 0.5f;
};

}  // namespace dye
