/*
 * Turns the length of the finger's path into a fold between 0 and 1. A press starts the sound and
 * the haptics and records where the finger is, each later frame adds the distance moved since the
 * last one, and a lift stops the feedback but keeps the sum. The fold is worked out afresh from
 * that sum every time, so the shirt's own fold is never read.
 */
#include "game/workshop/fold_tool.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "game/services/haptic_manager.h"
#include "game/ui/safe_area_input.h"
#include "game/workshop/fold.h"
#include "game/workshop/i_crafting_host.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

// The shirt keeps its present fold until the next drag sets one from the new, short path.
void FoldTool::Reset() {
    DistanceDragged = 0.0f;
    IsDragging = false;
    if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->StopContinuous();
}

void FoldTool::OnDisable() { StopFeedback(); }

void FoldTool::StopFeedback() {
    if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->StopContinuous();
    if (FoldingSound) FoldingSound->Stop();
}

void FoldTool::Update() {
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    dye::Fold* fold = shirt ? shirt->Fold.Get() : nullptr;
    const SafeAreaInput* safeArea = SafeAreaInput::Instance(GetScene());
    if (!fold || !safeArea) return;
    const eng::Input& input = GetScene().GetInput();
    const float screenHeight = input.ScreenSize().y;
    if (screenHeight <= 0.0f) return;
    // Both axes are divided by the height, so a stroke counts the same in any direction.
    const glm::vec2 position = glm::vec2(safeArea->MousePosition()) / screenHeight;

    const bool pressed = safeArea->MouseDown(true);
    if (pressed) {
        IsDragging = true;
        PreviousMousePosition = position;
        if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->PlayingContinuous(kHapticIntervalMilliseconds);
        if (FoldingSound) FoldingSound->Play();
    }
    // Any lift ends the rub, also one in the same frame as its press or outside the safe area:
    // the sound and the buzz must not outlive the finger.
    if (input.PointerWentUp()) {
        if (IsDragging) StopFeedback();
        IsDragging = false;
        return;
    }
    // The press frame adds nothing, so the gap between one lift and the next press is not counted
    // as rubbing.
    if (pressed || !IsDragging) return;
    DistanceDragged += glm::distance(PreviousMousePosition, position);
    PreviousMousePosition = position;
    // With a FoldDistance of 2, a path of 0.5 screen heights gives a fold of 0.25; from 2 on it
    // stays at 1.
    fold->SetFold(std::clamp(DistanceDragged / FoldDistance, 0.0f, 1.0f));
}

}  // namespace dye
