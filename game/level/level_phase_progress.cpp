/*
 * Keeps a map from phase to its mark and drives the marks through it. Setup rebuilds the map and
 * must run before SetCurrent or SetCompleted can show anything. Both of those go through
 * ShowIndicators, which shows or hides the whole strip and reports whether the phase has a mark.
 */
#include "game/level/level_phase_progress.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/level/level_phase.h"

namespace dye {

void LevelPhaseProgress::Setup(const std::vector<eng::Ref<LevelPhase>>& phases) {
    // Runs before the check below, so a failed setup leaves no mark of the previous list in the
    // map.
    Clear();
    if (!IndicatorsHolder || !LevelPhaseIndicatorTemplate) {
        eng::Log::Error("LevelPhaseProgress on '" + Name() + "' has no indicators holder or indicator template");
        return;
    }
    for (const eng::Ref<LevelPhase>& phase : phases) {
        if (!phase || !phase->ShowIndicator) continue;
        Indicators[phase.Get()] = GetScene().Instantiate(LevelPhaseIndicatorTemplate, IndicatorsHolder.Get());
    }
    IndicatorsHolder->SetActive(false);
}

void LevelPhaseProgress::Clear() {
    Indicators.clear();
    if (!IndicatorsHolder) return;
    const std::vector<eng::Object*> marks = IndicatorsHolder->Children();
    for (eng::Object* mark : marks) GetScene().Destroy(mark);
}

void LevelPhaseProgress::SetCurrent(const LevelPhase* phase) {
    // ShowIndicators has just found a live entry, so operator[] here cannot insert an empty one.
    if (ShowIndicators(phase)) Indicators[phase]->SetCurrent();
}

void LevelPhaseProgress::SetCompleted(const LevelPhase* phase) {
    if (ShowIndicators(phase)) Indicators[phase]->SetCompleted();
}

dye::LevelPhaseIndicator* LevelPhaseProgress::GetIndicator(const LevelPhase* phase) const {
    const auto found = Indicators.find(phase);
    return found == Indicators.end() ? nullptr : found->second.Get();
}

bool LevelPhaseProgress::ShowIndicators(const LevelPhase* phase) {
    const bool marked = GetIndicator(phase) != nullptr;
    if (IndicatorsHolder) IndicatorsHolder->SetActive(marked);
    return marked;
}

}  // namespace dye
