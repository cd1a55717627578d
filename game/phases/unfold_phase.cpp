/*
 * Runs the reveal after the player's tap. Update accepts one tap and starts UnfoldRoutine, which
 * unties the bands, opens the shirt, starts the confetti alongside, and finally asks the level for
 * the next phase. HasTriggeredEnd guards the sequence and is cleared on reset and on entry.
 */
#include "game/phases/unfold_phase.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/routine/waits.h"
#include "game/level/i_level_host.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/animator_extensions.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/tutorial.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

void UnfoldPhase::Reset() {
    if (Tutorial) Tutorial->HideRubberBands();
    HasTriggeredEnd = false;
    if (EndLevelConfetti) EndLevelConfetti->GetObject().SetActive(false);
}

eng::Routine UnfoldPhase::OnEnter() {
    HasTriggeredEnd = false;
    if (Tutorial) Tutorial->ShowRubberBands(*this);
    co_await eng::NextFrame();
}

void UnfoldPhase::Update() {
    if (!HasEnteredPhase || HasTriggeredEnd) return;
    const SafeAreaInput* input = SafeAreaInput::Instance(GetScene());
    if (!input || !input->MouseUp(true)) return;
    // Set before the routine starts, so a tap on a later frame cannot start a second reveal.
    HasTriggeredEnd = true;
    if (HapticPlay) HapticPlay->Play();
    if (UntyingSound) UntyingSound->Play();
    StartRoutine(UnfoldRoutine());
    if (Tutorial) Tutorial->HideRubberBands();
}

eng::Routine UnfoldPhase::UnfoldRoutine() {
    const eng::Ref<TShirtController> shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    // Takes the bands off the shirt but keeps their place in the world, so they belong to this
    // phase while the shirt opens.
    if (shirt && shirt->RubberBandsHolder) shirt->RubberBandsHolder->SetParent(&GetObject(), true);

    if (shirt && !shirt->RubberBandsAnimators.empty()) {
        for (const eng::Ref<eng::Animator>& band : shirt->RubberBandsAnimators) {
            if (band) band->SetTrigger("Untie");
        }
        // All bands are triggered together, so waiting for the last one in the list stands for the
        // whole set.
        co_await AnimatorExtensions::WaitForCompletion(shirt->RubberBandsAnimators.back(), 1.0f);
    }

    if (EndLevelConfetti) EndLevelConfetti->GetObject().SetActive(true);
    eng::Ref<eng::Animator> shirtAnimator = shirt ? shirt->TShirtAnimator : nullptr;
    if (shirtAnimator) {
        shirtAnimator->SetFloat("Progress", 0.0f);
        shirtAnimator->SetTrigger("Release");
        shirtAnimator->SetBool("IsTighten", false);
    }
    if (UnwrapingSound) UnwrapingSound->Play();
    // Started without being awaited, so the delay before the second burst does not hold up the
    // level.
    StartRoutine(ConfettiRoutine());

    if (LevelController) {
        // Both must finish: the slide out of view and the shirt's opening up to kReleaseShownTime.
        // The slower one decides when the level moves on.
        co_await eng::WhenAll(
            MoveOutOfFocus(LevelController->GetPhaseDisappearDuration(), LevelController->GetPhaseDistanceFromOutOfScreen()),
            AnimatorExtensions::WaitForCompletion(shirtAnimator, kReleaseShownTime));
    }

    if (shirt) shirt->ShowFailDrip();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

eng::Routine UnfoldPhase::ConfettiRoutine() {
    if (ConfettiSound) ConfettiSound->Play();
    if (ConfettiHaptic) ConfettiHaptic->Play();
    co_await eng::WaitSeconds(ConfettiSecondDelay);
    if (ConfettiSecondSound) ConfettiSecondSound->Play();
    if (ConfettiSecondHaptic) ConfettiSecondHaptic->Play();
}

}  // namespace dye
