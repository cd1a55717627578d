/*
 * Each frame the stored wobble decays, is turned into a sine and sent to the material, and only
 * then grows by the latest movement, so a push becomes visible one frame later.
 */
#include "game/workshop/wobbble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"

namespace dye {

void Wobbble::Update() {
    // The flag is set even when no renderer is found, so the search happens once and a renderer
    // added later is not noticed.
    if (!hasRenderer_) {
        rend = GetObject().GetComponent<eng::MeshRenderer>();
        hasRenderer_ = true;
    }
    const float dt = GetScene().GetTime().DeltaTime();
    time += dt;

    // Removes the share dt * Recovery of what is left: with dt 0.02 and Recovery 1, 98% remains
    // after the frame.
    wobbleAmountToAddX = std::lerp(wobbleAmountToAddX, 0.0f, dt * Recovery);
    wobbleAmountToAddZ = std::lerp(wobbleAmountToAddZ, 0.0f, dt * Recovery);

    pulse = 2.0f * std::numbers::pi_v<float> * WobbleSpeed;
    const float wave = std::sin(pulse * time);
    wobbleAmountX = wobbleAmountToAddX * wave;
    wobbleAmountZ = wobbleAmountToAddZ * wave;

    if (eng::MeshRenderer* renderer = rend.Get(); renderer && renderer->SharedMaterial()) {
        eng::Material& material = renderer->GetMaterialInstance();
        material.SetFloat("_WobbleX", wobbleAmountX);
        material.SetFloat("_WobbleZ", wobbleAmountZ);
    }

    const eng::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 rotation = transform.EulerAngles();
    // A frame of no length has no speed.
    velocity = dt > 0.0f ? (lastPos - position) / dt : glm::vec3(0.0f);
    // This is the change since the last frame, not divided by dt as the velocity is.
    angularVelocity = rotation - lastRot;

    // With MaxWobble 0.03 and no turning, a speed of 0.5 adds 0.015, and any speed of 1 or more
    // adds the full 0.03.
    wobbleAmountToAddX += std::clamp((velocity.x + angularVelocity.z * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
    wobbleAmountToAddZ += std::clamp((velocity.z + angularVelocity.x * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);

    // Stored last, since the differences above need the previous frame's values.
    lastPos = position;
    lastRot = rotation;
}

}  // namespace dye
