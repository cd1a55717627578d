#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tutorial.h"
#include "game/workshop/fold_tool.h"

namespace dye {

// The player folds the flat shirt by rubbing; once the fold passes AutomoveTriggerPercent the
// phase finishes it by itself, and on leaving bakes the folded pose into the shirt's collider.
class FoldPhase : public LevelPhase {
public:
    // Fold value (0..1) from which the phase finishes the fold itself.
    float AutomoveTriggerPercent = 0.0f;
    // Seconds of that finish.
    float AutomoveDuration = 0.0f;
    eng::Ref<dye::FoldTool> FoldTool;
    eng::Ref<dye::Tutorial> Tutorial;
    eng::Ref<dye::ProgressBar> ProgressBar;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "FoldPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

protected:
    void Update() override;
    void Reset() override;

private:
    eng::Routine FinishFold();
    void SetToolActive(bool active);

    bool HasTriggeredEnd = false;
};

}  // namespace dye
