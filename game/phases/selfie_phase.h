#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

namespace dye {

class HapticPlay;
class InputBlocker;
class Screenshot;
class SelfieTool;
class SoundPlay;

// The customer puts on the finished shirt and steps into the photo booth; one tap (off the UI,
// inside the safe area) flashes the screen, takes her picture and scores it, and the level
// moves on to its end.
class SelfiePhase : public LevelPhase {
public:
    static constexpr const char* kGameEndTrigger = "GameEnd";

    // Its object shows only while the phase runs.
    eng::Ref<dye::SelfieTool> SelfieTool;
    // She is caught wearing the shirt at the moment of the tap.
    eng::Ref<dye::Screenshot> WearScreenshot;
    // Where she stands in the booth.
    eng::Ref<eng::Object> PhotoBoothGirlHolder;
    // The booth's own animation, played on entry and again on exit by "GameEnd".
    eng::Ref<eng::Animator> LevelEndAnimator;
    eng::Ref<dye::InputBlocker> InputBlocker;
    // Haptic and shutter sound of the tap; the haptic of the entry.
    eng::Ref<dye::HapticPlay> HapticPlay;
    eng::Ref<dye::HapticPlay> BeforeAwesomeHaptic;
    eng::Ref<dye::SoundPlay> SoundPlay;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "SelfiePhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

    bool HasTriggeredEnd() const { return hasTriggeredEnd_; }

protected:
    void Update() override;
    void Reset() override;

private:
    eng::Routine Selfie();

    bool hasTriggeredEnd_ = false;
};

}  // namespace dye
