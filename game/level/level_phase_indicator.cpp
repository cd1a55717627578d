/*
 * Switches two UI images to show a phase's state: SetCurrent lights the highlight, while Awake and
 * SetCompleted both turn it off through HideCurrentPhaseIndicator, so a new mark starts unlit. An
 * image that is not set is skipped.
 */
#include "game/level/level_phase_indicator.h"

#include "engine/core/object.h"

namespace dye {

void LevelPhaseIndicator::Awake() { HideCurrentPhaseIndicator(); }

void LevelPhaseIndicator::SetCurrent() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->GetObject().SetActive(true);
}

void LevelPhaseIndicator::SetCompleted() {
    if (IndicatorBackgroundImage) IndicatorBackgroundImage->Sprite = CompletedPhaseSprite;
    HideCurrentPhaseIndicator();
}

bool LevelPhaseIndicator::IsHighlighted() const {
    return CurrentPhaseIndicatorImage && CurrentPhaseIndicatorImage->GetObject().ActiveSelf();
}

void LevelPhaseIndicator::HideCurrentPhaseIndicator() {
    if (CurrentPhaseIndicatorImage) CurrentPhaseIndicatorImage->GetObject().SetActive(false);
}

}  // namespace dye
