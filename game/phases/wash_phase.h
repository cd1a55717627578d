#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"
#include "game/services/mavro_locations.h"
#include "game/workshop/aquarium_controller.h"

namespace eng {
class Object;
class Tween;
}  // namespace eng

namespace dye {

class HapticPlay;
class MoveTool;
class ProgressBar;
class SoundPlay;
class Tutorial;

// The player dips the dyed shirt into the level's tub and pulls it out again. The tub is the
// selected tub model, instantiated when the phase is enabled. At the bottom the shirt's overlay
// fades in and the bar fills; back at the top the shirt returns to its place, drips, and the level
// moves on. An interstitial is offered once the phase has been entered.
class WashPhase : public LevelPhase {
public:
    static constexpr std::string_view kInterstitialLocation = MavroLocations::Int::PostPaint;
    static constexpr float kDripHapticIntervalMilliseconds = 200.0f;

    float TShirtOverlayAppearDuration = 0.0f;
    float SubmergedProgressDuration = 0.0f;
    // Seconds of the shirt's return to its starting height at the end.
    float AutomoveDuration = 0.0f;
    // Seconds of dripping after the return, before the next phase.
    float DripProgressDuration = 0.0f;
    eng::Ref<dye::MoveTool> MoveTool;
    eng::Ref<dye::ProgressBar> ProgressBar;
    // Parent of the instantiated tub.
    eng::Ref<eng::Object> AquariumHolder;
    eng::Ref<dye::Tutorial> Tutorial;
    // Haptic of the splash.
    eng::Ref<dye::HapticPlay> HapticPlay;
    eng::Ref<dye::SoundPlay> SplashSound;
    eng::Ref<dye::SoundPlay> WavesSound;
    eng::Ref<dye::SoundPlay> DripSound;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "WashPhase"; }

    // The base, then the selected tub under AquariumHolder, clean.
    void Enable() override;
    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

    // The tub of this level; null before Enable or without a tub to show.
    dye::AquariumController* GetAquariumController() const { return AquariumController.Get(); }

protected:
    void Update() override;
    void OnDisable() override;
    void Reset() override;

private:
    eng::Routine FillRoutine();
    eng::Routine SplashRoutine();
    eng::Routine FinalRoutine();
    void KillReturn();

    eng::Ref<dye::AquariumController> AquariumController;
    bool HasTriggeredEnd = false;
    bool HasAppliedOverlay = false;
    std::shared_ptr<eng::Tween> return_;
};

}  // namespace dye
