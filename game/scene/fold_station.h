#pragma once

namespace dye {

class FoldPhase;
struct WorkshopContext;

// The fold phase's object under the level controller: its view, its screen with the fold
// progress bar under the phase strip, and the rubbing tool with its sound.
class FoldStation {
public:
    // Finger path, in screen heights, that folds the shirt: a short comfortable rub.
    static constexpr float kFoldDistance = 2.0f;
    // The phase takes over once the shirt is this far folded, with a short finish.
    static constexpr float kAutomoveTriggerPercent = 0.7f;
    static constexpr float kAutomoveDuration = 0.35f;
    static constexpr float kFoldSoundVolume = 0.8f;

    FoldStation() = delete;

    static FoldPhase* Build(const WorkshopContext& context);
};

}  // namespace dye
