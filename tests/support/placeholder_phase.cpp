#include "tests/support/placeholder_phase.h"

#include "engine/core/scene.h"
#include "game/level/i_level_host.h"

namespace dye {

eng::Routine PlaceholderPhase::OnEnter() {
    OnStandInEnter.Invoke();
    co_await LevelPhase::OnEnter();
}

void PlaceholderPhase::Update() {
    const eng::Input& input = GetScene().GetInput();
    if (finished_ || !HasEnteredPhase || !input.PointerWentDown()) return;
    if (!input.SafeArea().Contains(input.PointerPosition()) || !IsNotTouchingUI()) return;
    // Set before the call, so later taps are ignored until Reset clears it.
    finished_ = true;
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

}  // namespace dye
