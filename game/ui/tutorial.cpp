/*
 * Shows a hint at once or through a delayed fade, depending on whether the phase's mark is already
 * in the preference store. Both paths run the same preparation step, which rewinds and activates
 * the hint. All hints share one canvas group and one fade tween, so hiding one of them affects
 * whatever fade is under way.
 */
#include "game/ui/tutorial.h"

#include <cassert>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

namespace dye {

void Tutorial::Awake() {
    assert(HintGroup && FoldAnimator && RubberBandsAnimator && SwipeDownAnimator && SwipeUpAnimator &&
           "Tutorial: the hint group and all four hints must be set before it is created");
    HideFold();
    HideRubberBands();
    HideSwipeDownTutorial();
    HideSwipeUpTutorial();
}

void Tutorial::OnDestroy() { KillFade(); }

void Tutorial::ShowFold(const eng::Component& levelPhase) { ShowTutorial(levelPhase, *FoldAnimator); }
void Tutorial::ShowRubberBands(const eng::Component& levelPhase) { ShowTutorial(levelPhase, *RubberBandsAnimator); }
void Tutorial::ShowSwipeDownTutorial(const eng::Component& levelPhase) { ShowTutorial(levelPhase, *SwipeDownAnimator); }
void Tutorial::ShowSwipeUpTutorial(const eng::Component& levelPhase) { ShowTutorial(levelPhase, *SwipeUpAnimator); }

void Tutorial::HideFold() { HideTutorial(FoldAnimator->GetObject()); }
void Tutorial::HideRubberBands() { HideTutorial(RubberBandsAnimator->GetObject()); }
void Tutorial::HideSwipeDownTutorial() { HideTutorial(SwipeDownAnimator->GetObject()); }
void Tutorial::HideSwipeUpTutorial() { HideTutorial(SwipeUpAnimator->GetObject()); }

void Tutorial::ShowTutorial(const eng::Component& levelPhase, eng::Animator& tutorialAnimator) {
    // An animator that is not playing starts over, so the hint always begins at its first pose.
    auto doBeforeFade = [animator = eng::Ref<eng::Animator>(&tutorialAnimator)] {
        // After the delay the animator may be gone, so the ref is checked when the step runs, not
        // when it is made.
        if (!animator) return;
        if (!animator->IsActiveAndEnabled()) animator->Rebind();
        animator->GetObject().SetActive(true);
    };
    // This check also writes the mark, so it must be made just once per show; a second call would
    // already answer true.
    if (HasTutorialBeenShown(levelPhase)) {
        StartRoutine(FadeInTutorial(std::move(doBeforeFade)));
    } else {
        doBeforeFade();
    }
}

void Tutorial::HideTutorial(eng::Object& hint) {
    // The routine stops before the tween is killed, so a hint still waiting out its delay cannot
    // start a new fade later.
    StopAllRoutines();
    KillFade();
    hint.SetActive(false);
    // A fade killed at 0.4 would leave the group dim, and a first-time hint, which never sets the
    // opacity, would appear dim too.
    if (HintGroup) HintGroup->Alpha = 1.0f;
}

bool Tutorial::HasTutorialBeenShown(const eng::Component& levelPhase) {
    assert(Preferences && "Tutorial: the preference store must be set before a hint is shown");
    const std::string& key = levelPhase.GetObject().Name();
    if (Preferences->GetInt(key, 0) != 0) return true;
    Preferences->SetInt(key, 1);
    return false;
}

eng::Routine Tutorial::FadeInTutorial(std::function<void()> doBeforeFade) {
    co_await eng::WaitSeconds(TutorialDelay);
    // Made transparent before the hint is activated, so it does not flash at full opacity before
    // the fade.
    HintGroup->Alpha = 0.0f;
    doBeforeFade();
    // fade_ holds a single tween, so an earlier one is ended before it is replaced and two never
    // drive the same opacity.
    KillFade();
    fade_ = GetScene().Tweens().To<float>(
        [group = HintGroup] { return group ? group->Alpha : 1.0f; },
        [group = HintGroup](const float& alpha) {
            if (group) group->Alpha = alpha;
        },
        1.0f, TutorialFadeTime);
    co_await fade_;
}

void Tutorial::KillFade() {
    if (fade_) fade_->Kill();
    fade_.reset();
}

}  // namespace dye
