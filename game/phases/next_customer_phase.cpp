/*
 * Swaps the customer models in one routine, awaiting each stage before the next: the opening hook,
 * the load, the old model's wave and exit, the new one's entrance, the closing hook. The previous
 * model has to be fetched before the load, because the same getter is asked for the next one
 * afterwards. Skipping does the load alone.
 */
#include "game/phases/next_customer_phase.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/waits.h"
#include "game/level/girl_controller.h"
#include "game/level/i_level_host.h"
#include "game/ui/animator_extensions.h"

namespace dye {

eng::Routine NextCustomerPhase::OnEnter() {
    co_await DoBeforeWalkOut();
    if (!LevelController) co_return;
    const eng::Ref<GirlController> previous = LevelController->GetGirlController();
    const bool hadPrevious = static_cast<bool>(previous);
    LevelController->LoadNewGirlModel();
    const eng::Ref<GirlController> next = LevelController->GetGirlController();
    // She waits off the stage, unseen, until her walk-in starts.
    if (next && next.Get() != previous.Get()) next->GetObject().SetActive(false);
    // If the load leaves the same model in place, she is neither hidden nor waved off and goes
    // straight to her walk-in.
    if (previous && previous.Get() != next.Get()) {
        previous->SetPose(GirlPose::IdleWave);
        co_await AnimatorExtensions::WaitForCompletion(previous->PoseAnimation, 1.0f);
        // Tested again because the model may have gone during the wait.
        if (previous) previous->SetPose(GirlPose::WalkOut);
        co_await eng::WaitSeconds(WalkOutDelay);
    }
    if (next) {
        next->SetPose(GirlPose::WalkIn);
        next->GetObject().SetActive(true);
        co_await AnimatorExtensions::WaitForCompletion(next->PoseAnimation, 1.0f);
    }
    if (hadPrevious && LevelController) LevelController->ClearAllGirlModels(next.Get());
    co_await DoAfterWalkIn();
    if (next && LevelController) next->StartIdleAnimSequence(LevelController->GetIsVip());
}

void NextCustomerPhase::OnSkip() {
    if (LevelController) LevelController->LoadNewGirlModel();
}

}  // namespace dye
