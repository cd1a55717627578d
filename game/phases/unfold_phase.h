#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

namespace dye {

class HapticPlay;
class SoundPlay;
class Tutorial;

// The reveal: once the phase has entered, one tap unties every band, the shirt springs open,
// confetti bursts twice, and the phase slides away as the level moves on.
class UnfoldPhase : public LevelPhase {
public:
    // Normalised time of the shirt's opening after which the level may move on.
    static constexpr float kReleaseShownTime = 0.8f;

    eng::Ref<dye::Tutorial> Tutorial;
    // Its object is active only after the shirt opens.
    eng::Ref<eng::ParticleSystem> EndLevelConfetti;
    // Haptic and sound of the tap.
    eng::Ref<dye::HapticPlay> HapticPlay;
    eng::Ref<dye::SoundPlay> UntyingSound;
    // Sound of the shirt opening.
    eng::Ref<dye::SoundPlay> UnwrapingSound;
    eng::Ref<dye::SoundPlay> ConfettiSound;
    eng::Ref<dye::HapticPlay> ConfettiHaptic;
    eng::Ref<dye::SoundPlay> ConfettiSecondSound;
    eng::Ref<dye::HapticPlay> ConfettiSecondHaptic;
    // Seconds between the two bursts.
    float ConfettiSecondDelay = 0.0f;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "UnfoldPhase"; }

    eng::Routine OnEnter() override;

protected:
    void Update() override;
    void Reset() override;

private:
    eng::Routine UnfoldRoutine();
    eng::Routine ConfettiRoutine();

    bool HasTriggeredEnd = false;
};

}  // namespace dye
