/*
 * Update polls the move tool and turns its two end positions into one-time events. Reaching the
 * bottom starts the overlay, the bar and the splash; coming back to the start launches
 * FinalRoutine, which tweens the shirt home, lets it drip and triggers the next phase.
 * HasAppliedOverlay and HasTriggeredEnd keep each event from repeating, and return_ holds the
 * running tween. Enable creates the tub and Reset destroys it, so a Reset belongs between two
 * Enables.
 */
#include "game/phases/wash_phase.h"

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/i_level_host.h"
#include "game/services/haptic_manager.h"
#include "game/services/haptic_play.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/sound_play.h"
#include "game/ui/continuous_haptic_scope.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tutorial.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/move_tool.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

// The bar's fill runs from 0 to 1, so it fills over the whole time the shirt stays under.
constexpr float kFullBar = 1.0f;

}  // namespace

void WashPhase::Enable() {
    LevelPhase::Enable();
    // Cleared first, so GetAquariumController gives null on each early return below and not the
    // tub of an earlier level.
    AquariumController = nullptr;
    if (!AquariumHolder) return;
    const TieDyeInventory* inventory = TieDyeInventory::TieInstance(GetScene());
    const AquariumTemplate* tub = inventory ? inventory->GetSelectedAquarium() : nullptr;
    if (!tub || !tub->Build) {
        eng::Log::Error("WashPhase on '" + Name() + "': no tub model for the selected tub");
        return;
    }
    dye::AquariumController* instance = GetScene().Instantiate(tub->Build, AquariumHolder.Get());
    if (!instance) return;
    AquariumController = instance;
    instance->Reset();
}

void WashPhase::OnDisable() {
    if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->StopContinuous();
}

void WashPhase::Reset() {
    if (MoveTool) {
        MoveTool->Reset();
        MoveTool->GetObject().SetActive(false);
    }
    if (AquariumHolder) {
        // Empties the holder, since the next Enable would otherwise put a second tub beside the
        // old one.
        for (eng::Object* child : AquariumHolder->Children()) GetScene().Destroy(child);
    }
    AquariumController = nullptr;
    HasTriggeredEnd = false;
    HasAppliedOverlay = false;
    if (Tutorial) {
        Tutorial->HideSwipeDownTutorial();
        Tutorial->HideSwipeUpTutorial();
    }
    StopAllRoutines();
    // The return tween runs in the scene's tween manager, not as a routine of this phase, so it
    // has to be killed separately or it would go on moving the shirt.
    KillReturn();
}

eng::Routine WashPhase::OnEnter() {
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    // Cleared on entry too, so that both events can fire again in this run.
    HasTriggeredEnd = false;
    HasAppliedOverlay = false;
    if (MoveTool) MoveTool->GetObject().SetActive(true);
    if (Tutorial) Tutorial->ShowSwipeDownTutorial(*this);
    co_await eng::NextFrame();
    if (LevelController && LevelController->GetSdk()) LevelController->GetSdk()->ShowInterstitialAd(kInterstitialLocation, {});
}

eng::Routine WashPhase::OnExit() {
    if (ProgressBar) ProgressBar->Hide();
    if (MoveTool) MoveTool->GetObject().SetActive(false);
    if (LevelController && LevelController->GetTShirtController()) LevelController->GetTShirtController()->ShowWashDrip(false);
    if (Tutorial) {
        Tutorial->HideSwipeDownTutorial();
        Tutorial->HideSwipeUpTutorial();
    }
    co_await eng::NextFrame();
}

void WashPhase::Update() {
    if (!MoveTool) return;
    // The tool can report the bottom for many frames; the flag lets only the first of them in.
    if (MoveTool->HasReachedEnd() && !HasAppliedOverlay) {
        if (Tutorial) {
            Tutorial->HideSwipeDownTutorial();
            Tutorial->ShowSwipeUpTutorial(*this);
        }
        HasAppliedOverlay = true;
        if (LevelController && LevelController->GetTShirtController()) {
            LevelController->GetTShirtController()->ApplyOverlay(TShirtOverlayAppearDuration);
        }
        // Two separate routines, so the bar fills while the splash is still sounding.
        StartRoutine(FillRoutine());
        StartRoutine(SplashRoutine());
    }
    if (MoveTool->HasReachedStartingBack() && !HasTriggeredEnd) {
        // Set before the routine starts, because later frames may still find the tool at its
        // start.
        HasTriggeredEnd = true;
        StartRoutine(FinalRoutine());
    }
}

eng::Routine WashPhase::FillRoutine() {
    if (ProgressBar) co_await ProgressBar->AnimateFillRoutine(kFullBar, SubmergedProgressDuration);
}

eng::Routine WashPhase::SplashRoutine() {
    if (HapticPlay) HapticPlay->Play();
    if (SplashSound) {
        SplashSound->Play();
        // g++ 12 destroys a closure with non-trivial captures twice when it is a temporary in a
        // co_await operand (a captured Ref then drops its handle table's count once too often), so
        // the condition captures only this; the routine stops with the phase.
        co_await eng::WaitUntil([this] { return !SplashSound || !SplashSound->IsPlaying(); });
    }
    // The waves begin once the splash has ended, or at once if there is no splash sound.
    if (WavesSound) WavesSound->Play();
}

eng::Routine WashPhase::FinalRoutine() {
    // The buzz ends with the routine, also when a reset stops it.
    std::optional<ContinuousHapticScope> haptic(std::in_place, GetScene(), kDripHapticIntervalMilliseconds);
    if (DripSound) DripSound->Play();
    // The tool goes before the tween takes over the holder's height.
    if (MoveTool) MoveTool->GetObject().SetActive(false);
    if (Tutorial) Tutorial->HideSwipeUpTutorial();
    if (LevelController && LevelController->GetTShirtHolder()) {
        const eng::Ref<eng::Object> holder = LevelController->GetTShirtHolder();
        KillReturn();
        // Only the world height is tweened: each step reads the position again and replaces y,
        // leaving x and z as they are. A holder at y 0.5 with a starting height of 2.0 climbs 1.5
        // over AutomoveDuration.
        return_ = GetScene().Tweens().To<float>(
            [holder] { return holder ? holder->GetTransform().Position().y : 0.0f; },
            [holder](const float& y) {
                if (!holder) return;
                glm::vec3 position = holder->GetTransform().Position();
                position.y = y;
                holder->GetTransform().SetPosition(position);
            },
            LevelController->GetStartingTShirtPosition().y, AutomoveDuration);
        return_->SetTarget(&holder->GetTransform());
        co_await return_;
    }
    // Counted from the end of the return, or straight away when there is no holder to move.
    co_await eng::WaitSeconds(DripProgressDuration);
    // Ends the buzz before the next phase is triggered, without waiting for the routine itself to
    // finish.
    haptic.reset();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

void WashPhase::KillReturn() {
    // Does nothing when no tween is held, so Reset and FinalRoutine can both call it freely.
    if (return_) return_->Kill(false);
    return_.reset();
}

}  // namespace dye
