/*
 * Filters the scene's pointer events through a rectangle read once at creation, then on request
 * through a plugged-in UI test.
 */
#include "game/ui/safe_area_input.h"

#include "engine/core/input.h"
#include "engine/core/scene.h"

namespace dye {

void SafeAreaInput::Awake() {
    // A duplicate has already been handed to Destroy here, so it leaves without reading the safe
    // area.
    if (!RegisterInstance()) return;
    SafeArea = GetScene().GetInput().SafeArea();
}

bool SafeAreaInput::MouseDown(bool notOverUI) const { return Counts(GetScene().GetInput().PointerWentDown(), notOverUI); }

bool SafeAreaInput::MouseUp(bool notOverUI) const { return Counts(GetScene().GetInput().PointerWentUp(), notOverUI); }

glm::vec3 SafeAreaInput::MousePosition() const {
    const glm::vec2 position = GetScene().GetInput().PointerPosition();
    return {position.x, position.y, 0.0f};
}

bool SafeAreaInput::Counts(bool happened, bool notOverUI) const {
    if (!happened) return false;
    if (!SafeArea.Contains(GetScene().GetInput().PointerPosition())) return false;
    if (!notOverUI) return true;
    // With no test plugged in, the pointer counts as off the UI and the event passes.
    return !(pointerOverUi_ && pointerOverUi_(FingerId));
}

}  // namespace dye
