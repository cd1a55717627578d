/*
 * Runs the dyeing step, with completed_ as the latch that lets one confirmation through per entry.
 * OnEnter clears the latch, gives the shirt the tool's fluid texture and brings in the dyes;
 * CompletePainting sets it and asks the level for the next phase; OnExit puts tool, request and
 * dyes away. ResetPainting wipes the dye without leaving the phase.
 */
#include "game/phases/paint_phase.h"

#include "engine/core/object.h"
#include "engine/gfx/render_texture.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/services/i_sdk_facade.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

void PaintPhase::Reset() {
    completed_ = false;
    if (PaintTool) PaintTool->GetObject().SetActive(false);
    if (ToolSelector) ToolSelector->Reset();
    if (ClientRequest) ClientRequest->Hide();
}

eng::Routine PaintPhase::OnEnter() {
    completed_ = false;
    if (PaintTool) PaintTool->GetObject().SetActive(true);
    if (PaintTool && LevelController && LevelController->GetTShirtController()) {
        LevelController->GetTShirtController()->SetFluidTexture(PaintTool->GetFluidTexture());
    }
    // The customer's request stays in sight while the player dyes, without its sound.
    if (ClientRequest && LevelController) {
        const Level* level = LevelController->GetCurrentLevel();
        ClientRequest->Setup(level, false);
        // The request is hidden again when there is no level, when no colours are required, or for
        // a VIP customer.
        if (!level || level->RequiredColors.empty() || LevelController->GetIsVip()) ClientRequest->Hide();
    }
    if (ToolSelector) co_await ToolSelector->SetupTools();
}

eng::Routine PaintPhase::OnExit() {
    if (PaintTool) PaintTool->GetObject().SetActive(false);
    if (ClientRequest) ClientRequest->Hide();
    if (ToolSelector) co_await ToolSelector->ClearTools();
}

bool PaintPhase::IsPainting() const {
    return !completed_ && LevelController && LevelController->GetCurrentPhase() == this;
}

void PaintPhase::CompletePainting() {
    if (!IsPainting()) return;
    // Set before the next phase is asked for, so a further press during the change fails the
    // IsPainting test.
    completed_ = true;
    LevelController->TriggerNextPhase(false, true);
}

void PaintPhase::ResetPainting() {
    if (!IsPainting()) return;
    const eng::Ref<dye::FluidPaintTool> tool = PaintTool;
    // Captures the tool reference instead of this, so the wipe does not depend on the phase when
    // the callback runs.
    auto clear = [tool] {
        if (tool) tool->Clear();
    };
    if (LevelController->GetSdk()) {
        LevelController->GetSdk()->ShowInterstitialAd(kRestartPaintLocation, clear);
    } else {
        clear();
    }
}

}  // namespace dye
