#pragma once

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"

namespace eng {
class Object;
class PreferenceStore;
class Tween;
}  // namespace eng

namespace dye {


// The animated hand hints of the crafting phases. The first time a phase shows its hint (on
// this device, ever) it is there at once; on every later entry it waits TutorialDelay and
// fades in, so a player who acts at once never sees it again. Each phase is marked in the
// preference store under its object's name (any component of the phase's object names it).
// Any hide cancels a pending fade-in.
class Tutorial : public eng::Component {
public:
    float TutorialDelay = 4.0f;
    float TutorialFadeTime = 0.5f;
    // The opacity over all hints.
    eng::Ref<eng::CanvasGroup> HintGroup;
    eng::Ref<eng::Animator> FoldAnimator;
    // The tap hint, shared by the rubber-band and unfold phases.
    eng::Ref<eng::Animator> RubberBandsAnimator;
    eng::Ref<eng::Animator> SwipeDownAnimator;
    eng::Ref<eng::Animator> SwipeUpAnimator;
    // Where the marks live; it outlives the tutorial.
    eng::PreferenceStore* Preferences = nullptr;

    void ShowFold(const eng::Component& levelPhase);
    void ShowRubberBands(const eng::Component& levelPhase);
    void ShowSwipeDownTutorial(const eng::Component& levelPhase);
    void ShowSwipeUpTutorial(const eng::Component& levelPhase);
    void HideFold();
    void HideRubberBands();
    void HideSwipeDownTutorial();
    void HideSwipeUpTutorial();

    void ShowTutorial(const eng::Component& levelPhase, eng::Animator& tutorialAnimator);
    void HideTutorial(eng::Object& hint);
    // False the first time it is asked for a phase, which it marks; true ever after.
    bool HasTutorialBeenShown(const eng::Component& levelPhase);
    eng::Routine FadeInTutorial(std::function<void()> doBeforeFade);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillFade();

    std::shared_ptr<eng::Tween> fade_;
};

}  // namespace dye
