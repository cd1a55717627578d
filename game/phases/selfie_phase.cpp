/*
 * Runs the photo booth around a single tap. OnEnter dresses and places the customer and plays the
 * booth's animation; Update then waits for the tap and starts Selfie, which takes two pictures and
 * asks the level for the next phase. OnExit moves her back and plays the animation again before
 * hiding it. hasTriggeredEnd_ is cleared on entry and on Reset.
 */
#include "game/phases/selfie_phase.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "game/level/girl_controller.h"
#include "game/level/i_level_host.h"
#include "game/phases/selfie_tool.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/animator_extensions.h"
#include "game/ui/input_blocker.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/screenshot.h"

namespace dye {

void SelfiePhase::Reset() {
    if (LevelEndAnimator) LevelEndAnimator->GetObject().SetActive(false);
    if (SelfieTool) SelfieTool->GetObject().SetActive(false);
    hasTriggeredEnd_ = false;
}

eng::Routine SelfiePhase::OnEnter() {
    if (SelfieTool) SelfieTool->GetObject().SetActive(true);
    hasTriggeredEnd_ = false;
    if (LevelController) LevelController->WearShirtOnGirl();
    GirlController* girl = LevelController ? LevelController->GetGirlController() : nullptr;
    if (girl && PhotoBoothGirlHolder) girl->GetTransform().SetPosition(PhotoBoothGirlHolder->GetTransform().Position());
    if (BeforeAwesomeHaptic) BeforeAwesomeHaptic->Play();
    if (LevelEndAnimator) {
        LevelEndAnimator->GetObject().SetActive(true);
        LevelEndAnimator->SetTrigger(kGameEndTrigger);
        co_await AnimatorExtensions::WaitForCompletion(LevelEndAnimator, 1.0f);
    }
    if (LevelController) LevelController->ShowRateUsPopupIfApplicable();
}

void SelfiePhase::Update() {
    // A tap made before the phase counts as entered is dropped, not remembered.
    if (!HasEnteredPhase || hasTriggeredEnd_) return;
    const SafeAreaInput* input = SafeAreaInput::Instance(GetScene());
    if (!input || !input->MouseUp(true)) return;
    // Set before the routine starts, because Update goes on running while Selfie waits and would
    // otherwise start it again.
    hasTriggeredEnd_ = true;
    if (HapticPlay) HapticPlay->Play();
    if (SoundPlay) SoundPlay->Play();
    StartRoutine(Selfie());
}

eng::Routine SelfiePhase::Selfie() {
    // The flash is not awaited, so the captures go ahead while it plays.
    if (InputBlocker) {
        InputBlocker->Flash(InputBlocker->DefaultFlashInDuration, InputBlocker->DefaultFlashStayDuration,
                            InputBlocker->DefaultFlashOutDuration);
    }
    // Has to come before TakeSelfie, which changes her pose.
    if (WearScreenshot) co_await WearScreenshot->CaptureScreenshot();
    if (SelfieTool) co_await SelfieTool->TakeSelfie();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

eng::Routine SelfiePhase::OnExit() {
    if (SelfieTool) SelfieTool->GetObject().SetActive(false);
    GirlController* girl = LevelController ? LevelController->GetGirlController() : nullptr;
    // Returns her to her parent's origin, not to a remembered position, after OnEnter moved her in
    // world space.
    if (girl) girl->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (LevelEndAnimator) {
        LevelEndAnimator->SetTrigger(kGameEndTrigger);
        co_await AnimatorExtensions::WaitForCompletion(LevelEndAnimator, 1.0f);
        // Hidden only after the animation has played out, and tested again because it may have
        // gone during the wait.
        if (LevelEndAnimator) LevelEndAnimator->GetObject().SetActive(false);
    }
}

}  // namespace dye
