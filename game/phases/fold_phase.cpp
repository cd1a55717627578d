/*
 * Follows the current shirt's fold while the player rubs and takes over once it is far enough.
 * Update copies the fold value to the progress bar and, at the threshold, starts FinishFold, which
 * plays the rest and asks the host for the next phase. HasTriggeredEnd is cleared on entry and on
 * reset, so the finish starts once per entry.
 */
#include "game/phases/fold_phase.h"

#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "game/level/i_level_host.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

dye::Fold* CurrentFold(const eng::Ref<dye::ILevelHost>& controller) {
    dye::TShirtController* shirt = controller ? controller->GetTShirtController() : nullptr;
    return shirt ? shirt->Fold.Get() : nullptr;
}

}  // namespace

void FoldPhase::Reset() {
    if (FoldTool) FoldTool->Reset();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideFold();
    if (ProgressBar) ProgressBar->Hide();
    HasTriggeredEnd = false;
}

eng::Routine FoldPhase::OnEnter() {
    HasTriggeredEnd = false;
    SetToolActive(true);
    if (Tutorial) Tutorial->ShowFold(*this);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    co_await eng::NextFrame();
}

eng::Routine FoldPhase::OnExit() {
    // On the usual way out FinishFold has already brought the fold to 1, so the collider takes the
    // finished pose.
    if (dye::Fold* fold = CurrentFold(LevelController)) fold->SetMeshCollider();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideFold();
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Hide();
    }
    co_await eng::NextFrame();
}

void FoldPhase::Update() {
    const dye::Fold* fold = CurrentFold(LevelController);
    if (!fold) return;
    const float value = fold->GetFold();
    if (ProgressBar) ProgressBar->Fill(value);
    // With a threshold of 0.8, a step from 0.79 to 0.83 starts the finish. The value stays above
    // it while the fold animates, so without the flag every update would start another.
    if (value >= AutomoveTriggerPercent && !HasTriggeredEnd) {
        HasTriggeredEnd = true;
        StartRoutine(FinishFold());
    }
}

eng::Routine FoldPhase::FinishFold() {
    // Hiding the tool also ends its sound and buzz.
    SetToolActive(false);
    if (const eng::Ref<dye::Fold> fold = CurrentFold(LevelController)) co_await fold->AnimateFold(1.0f, AutomoveDuration);
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

void FoldPhase::SetToolActive(bool active) {
    if (FoldTool) FoldTool->GetObject().SetActive(active);
}

}  // namespace dye
