/*
 * Adds up vertical finger movement into a position between 0 and 1 and places the holder at that
 * fraction of the way from its starting height to EndY. The two flags are set in order, the bottom
 * first and the return after it, and stay set through later drags.
 */
#include "game/workshop/move_tool.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/ui/safe_area_input.h"
#include "game/workshop/i_crafting_host.h"

namespace dye {

namespace {

// Heights are compared with a relative tolerance; the floor keeps a bottom at 0 reachable.
bool NearlyEqual(float a, float b) {
    constexpr float kRelative = 1e-6f;
    return std::abs(a - b) <= kRelative * std::max({std::abs(a), std::abs(b), 1.0f});
}

}  // namespace

void MoveTool::Reset() {
    hasReachedEnd_ = false;
    IsDragging = false;
    hasReachedStartingBack_ = false;
    CurrentPosition01 = 0.0f;
}

void MoveTool::Update() {
    const SafeAreaInput* input = SafeAreaInput::Instance(GetScene());
    if (!input || !LevelController || !TShirtHolder) return;
    // The floor of 1 keeps the division valid when the screen has no height.
    const float screenHeight = std::max(GetScene().GetInput().ScreenSize().y, 1.0f);
    const glm::vec3 pointer = input->MousePosition();
    const glm::vec2 position = glm::vec2(pointer.x, pointer.y) / screenHeight;

    if (input->MouseDown(true)) {
        IsDragging = true;
        PreviousMousePosition = position;
        return;
    }
    if (input->MouseUp(false)) {
        IsDragging = false;
        return;
    }
    if (!IsDragging) return;

    // With a MoveDistance of 0.5, a finger going down from 0.6 to 0.5 adds 0.2; from a start at 2
    // to an EndY of 1 that puts the holder at 1.8. A distance of 0 holds it still.
    const float travel = MoveDistance > 0.0f ? (PreviousMousePosition.y - position.y) / MoveDistance : 0.0f;
    // Travel past either end is dropped, so the holder answers at once when the finger turns back.
    CurrentPosition01 = std::clamp(CurrentPosition01 + travel, 0.0f, 1.0f);
    PreviousMousePosition = position;
    const glm::vec3 start = LevelController->GetStartingTShirtPosition();
    const float y = glm::mix(start.y, EndY, CurrentPosition01);
    TShirtHolder->GetTransform().SetPosition({start.x, y, start.z});

    if (!hasReachedEnd_) {
        // Until the bottom is reached, being above TopEndY means nothing, as the holder may simply
        // not have left the top.
        if (!NearlyEqual(y, EndY)) return;
        hasReachedEnd_ = true;
    }
    if (y >= TopEndY) hasReachedStartingBack_ = true;
}

}  // namespace dye
