#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/level/level_phase_indicator.h"

namespace dye {

class LevelPhase;

// The strip that shows which crafting step the player is in: one mark per phase that asks for
// one, shown only while such a phase is the one last marked current or completed.
class LevelPhaseProgress : public eng::Component {
public:
    // Parent of the marks, in order; shown or hidden as a whole.
    eng::Ref<eng::Object> IndicatorsHolder;
    eng::Template<dye::LevelPhaseIndicator> LevelPhaseIndicatorTemplate;

    // Fresh marks for the phases of the list that show an indicator, strip hidden.
    void Setup(const std::vector<eng::Ref<LevelPhase>>& phases);
    // Destruction of the old marks takes effect at the end of the frame.
    void Clear();
    void SetCurrent(const LevelPhase* phase);
    void SetCompleted(const LevelPhase* phase);

    // The mark of a phase of the current list; null for a phase without one.
    dye::LevelPhaseIndicator* GetIndicator(const LevelPhase* phase) const;

private:
    bool ShowIndicators(const LevelPhase* phase);

    std::map<const LevelPhase*, eng::Ref<dye::LevelPhaseIndicator>> Indicators;
};

}  // namespace dye
