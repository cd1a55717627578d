#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"
#include "game/phases/client_request.h"
#include "game/phases/tool_selector.h"
#include "game/services/mavro_locations.h"
#include "game/workshop/fluid_paint_tool.h"

namespace dye {

// The step where the player dyes the folded, banded shirt: the bottle comes out, the dye texture
// goes onto the shirt and the row of dyes slides in. The player confirms to go on or restarts the
// painting, which first offers an interstitial.
class PaintPhase : public LevelPhase {
public:
    static constexpr std::string_view kRestartPaintLocation = MavroLocations::Int::RestartPaint;

    eng::Ref<dye::FluidPaintTool> PaintTool;
    eng::Ref<dye::ToolSelector> ToolSelector;
    // The customer's request, shown while painting a level that asks for colours.
    eng::Ref<dye::ClientRequest> ClientRequest;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "PaintPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

    // Bound to the confirm button: the next phase, asked for once per entry.
    void CompletePainting();
    // Bound to the reset button: an interstitial, then the dye and the shirt's used colours wiped.
    void ResetPainting();

protected:
    void Reset() override;

private:
    // The shared controls also serve other phases; they act here only while this phase is current
    // and not yet confirmed.
    bool IsPainting() const;

    bool completed_ = false;
};

}  // namespace dye
