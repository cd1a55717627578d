#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/services/sound_play.h"
#include "game/ui/zoomable.h"

namespace eng {
class EventSystem;
class Tween;
}  // namespace eng

namespace dye {

class ILevelHost;

// One step of a level. The level controller parks every phase out of view at set-up, skips or
// enters them in list order, and slides the current one out and the next one in; a phase ends
// itself by calling LevelController::TriggerNextPhase(false, true) once per entry.
// Its object must also carry a Zoomable, the camera view the phase is seen from.
class LevelPhase : public eng::Component {
public:
    // No T-shirt jump when the level changes into this phase.
    bool DontJump = false;
    // The jump into this phase lands without wobble, sound or haptic.
    bool DontWobble = false;
    // The phase has a mark in the indicator strip.
    bool ShowIndicator = false;
    // The change into this phase has zero-length moves and no jump.
    bool InstantEnterTransition = false;
    // Skipped when the level restarts, if it is among the leading phases of the list.
    bool SkipWhenRestart = false;
    // Played when the change into this phase starts its moves.
    eng::Ref<dye::SoundPlay> EnterSound;
    // True from the end of OnEnter until the next level set-up.
    bool HasEnteredPhase = false;

    // The name the trace reports for this phase.
    virtual std::string_view PhaseName() const = 0;

    virtual eng::Routine OnEnter();
    virtual eng::Routine OnExit();
    virtual void OnSkip() {}
    // Overrides keep this rule and add their own reasons to skip.
    virtual bool ShouldSkip(bool isRestart) { return isRestart && SkipWhenRestart; }
    virtual bool DoesAndroidBackQuitGame() { return false; }
    virtual bool ShouldHandleAndroirBackButton() { return true; }
    // Overrides call the base first.
    virtual void Enable();
    virtual void Disable();

    void SetLevelController(dye::ILevelHost* levelController);
    // Parks the phase at world x = distanceFromOutOfScreen, clears HasEnteredPhase and returns
    // the phase to its state for a new level.
    void Reset(float distanceFromOutOfScreen);
    // Slides to world x = 0 while the camera moves to this phase's view.
    eng::Routine MoveToFocus(float appearDuration);
    // Slides to world x = -distanceFromOutOfScreen.
    eng::Routine MoveOutOfFocus(float disappearDuration, float distanceFromOutOfScreen);

protected:
    // Overrides call the base first.
    void Awake() override;
    virtual void OnLevelControllerSet() {}
    // May find the phase active or inactive.
    virtual void Reset() = 0;
    // Whether the pointer is off the UI; without an event system in the scene there is no UI to touch.
    bool IsNotTouchingUI();

    // The level this phase belongs to, through what a phase may ask of it.
    eng::Ref<dye::ILevelHost> LevelController;

private:
    std::shared_ptr<eng::Tween> MoveX(float x, float duration);
    void KillMoves();

    eng::Ref<dye::Zoomable> Zoomable;
    std::shared_ptr<eng::Tween> move_;
    eng::Ref<eng::EventSystem> eventSystem_;
};

}  // namespace dye
