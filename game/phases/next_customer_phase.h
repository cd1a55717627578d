#pragma once

#include "engine/routine/routine.h"
#include "game/level/level_phase.h"

namespace dye {

// Hands the stage from the previous customer to the next: she waves and walks out, and
// WalkOutDelay after she sets off the new one walks in; the previous model is removed once the
// new one stands at her mark, and the new one starts her idle loop.
class NextCustomerPhase : public LevelPhase {
public:
    float WalkOutDelay = 0.3f;

    eng::Routine OnEnter() override;
    // The new customer is loaded at once and stands in her model's first state.
    void OnSkip() override;

protected:
    virtual eng::Routine DoBeforeWalkOut() = 0;
    virtual eng::Routine DoAfterWalkIn() = 0;
};

}  // namespace dye
