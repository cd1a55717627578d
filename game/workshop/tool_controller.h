#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/inventory/bottle_inventory_item.h"

namespace eng {
class Animator;
class MeshRenderer;
class ParticleSystem;
}  // namespace eng

namespace dye {

// The root of a bottle model, the bottle the player holds: which bottle item it shows, how the
// paint tool places and tilts it, and the parts that take the dye colour and show the squeeze.
class ToolController : public eng::Component {
public:
    const dye::BottleInventoryItem* BottleInventoryItem = nullptr;
    // The body.
    eng::Ref<eng::MeshRenderer> Renderer;
    // Optional: the dye inside, the squeeze animation (bool "IsInteracting") and the dye stream.
    eng::Ref<eng::MeshRenderer> LiquidRenderer;
    eng::Ref<eng::Animator> Animator;
    eng::Ref<eng::ParticleSystem> Particles;
    // Tint the body with the dye colour.
    bool SetRendererColor = true;
    // Uniform scale while held.
    float ModelScale = 2.2f;
    // Rest position, as fractions of screen width and height.
    glm::vec2 ModelStartPosition{0.6f, 0.45f};
    // Resting and pouring tilts, Euler degrees.
    glm::vec3 ModelStartRotation{70.0f, 0.0f, 22.0f};
    glm::vec3 ModelDrawRotation{140.0f, 0.0f, 22.0f};
    // Offset of the bottle from the finger, as fractions of screen width and height.
    glm::vec2 FingerOffset{0.0f, 0.18f};
    // Offset of the pointer and the nozzle ray from the bottle: x on world x, y on world z.
    glm::vec2 PaintOffset{-0.05f, 0.05f};

    void SetColor(glm::vec4 color);
    // Shows the squeeze and runs the stream while dye flows. onTarget and newPosition are the
    // paint tool's state, passed for models that want them.
    void Move(bool onTarget, bool isInteracting, glm::vec3 newPosition);
};

}  // namespace dye
