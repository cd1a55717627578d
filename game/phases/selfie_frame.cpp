/*
 * Plays the result screen as one long routine. ShowSelfie brings the parts to their starting
 * state, copies picture and figures from SelfieTool, wobbles the likes and money holders, fills
 * the bars, sets off the big stars and finally brings up the buttons. Bars, stars and sounds are
 * matched to the three scores by index, and both star passes use the same scores.
 */
#include "game/phases/selfie_frame.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/level/i_level_host.h"
#include "game/level/level_series.h"
#include "game/level/progression_controller.h"
#include "game/phases/selfie_tool.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/progress_bar.h"
#include "game/ui/skip_rv_loader.h"

namespace dye {

namespace {

// Gives null both for an index past the end and for an empty reference, so callers need a single
// test.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void SelfieFrame::Awake() { HideSelfie(); }

void SelfieFrame::HideSelfie() {
    if (SelfieHolder) SelfieHolder->SetActive(false);
}

void SelfieFrame::HideButtons() {
    if (ReplayButton) ReplayButton->SetActive(false);
    if (RVButton) RVButton->GetObject().SetActive(false);
    if (LoadingIndicator) LoadingIndicator->Hide();
}

eng::Routine SelfieFrame::Shake(eng::Ref<eng::Object> target) {
    if (!target) co_return;
    const glm::vec3 rest = target->GetTransform().LocalScale();
    // The callbacks hold their own copy of the reference and test it, because the object may go
    // while the tween still runs.
    auto shake = GetScene().Tweens().ShakeVector3(
        [target, rest] { return target ? target->GetTransform().LocalScale() : rest; },
        [target](const glm::vec3& scale) {
            if (target) target->GetTransform().SetLocalScale(scale);
        },
        LikesWobbleDuration, glm::vec3(kShakeStrength), kShakeVibrato, 0.0f, true);
    shake->SetTarget(&target->GetTransform());
    // Puts the resting scale back, so a shake killed midway does not leave the holder distorted.
    shake->OnKill([target, rest] {
        if (target) target->GetTransform().SetLocalScale(rest);
    });
    co_await std::move(shake);
}

eng::Routine SelfieFrame::ShowSelfie(bool isRvReady, ILevelHost* level) {
    // Bars and buttons are put back before the holder is activated, so the last result's state is
    // not seen on the new screen.
    for (const eng::Ref<ProgressBar>& bar : ProgressBars) {
        if (bar) bar->Reset();
    }
    if (ReplayButton) ReplayButton->SetActive(false);
    if (RVButton) RVButton->GetObject().SetActive(false);
    if (SelfieHolder) SelfieHolder->SetActive(true);
    if (ItemProgress && level && level->GetLevelSeries()) {
        ItemProgress->Refresh(level->GetLevelSeries()->GetLevels(), level->GetCurrentGlobalLevelIndex(), true);
    }
    if (PhotoEnterHaptic) PhotoEnterHaptic->Play();

    if (SelfieTool) {
        if (SelfieImage) SelfieImage->Sprite = SelfieTool->Selfie();
        if (LikesText) LikesText->SetText(std::to_string(SelfieTool->Likes()));
        if (MoneyText) MoneyText->SetText(std::to_string(SelfieTool->Money()));
    }
    // Both shakes run side by side and the bars wait for the longer one; a missing holder's shake
    // ends at once.
    co_await eng::WhenAll(Shake(LikesHolder), Shake(MoneyHolder));

    // Without a tool the scores are 0, so no star is set off.
    const std::array<float, 3> scores = SelfieTool ? std::array<float, 3>{SelfieTool->Creativity(), SelfieTool->Skills(),
                                                                          SelfieTool->Colors()}
                                                   : std::array<float, 3>{0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (ProgressBar* bar = At(ProgressBars, i)) co_await bar->AnimateFillRoutine(scores[i], bar->AnimatedFillDuration);
        eng::Animator* star = At(ProgressBarStars, i);
        // Only a full score earns the star, its effects and the pause. With scores 1, 1 and 0.5
        // the third bar fills halfway and the routine moves straight on.
        if (star && scores[i] >= 1.0f) {
            star->SetTrigger(kStarTrigger);
            if (StarFillHaptic) StarFillHaptic->Play();
            if (ProgressBar100Sound) ProgressBar100Sound->Play();
            co_await eng::WaitSeconds(AfterBarFillWaitTime);
        }
    }
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Stands outside the test below, so it plays for each of the three scores, earned or not.
        if (TopStarsAppearHaptic) TopStarsAppearHaptic->Play();
        eng::Animator* star = At(TopStars, i);
        if (star && scores[i] >= 1.0f) {
            star->SetTrigger(kStarTrigger);
            if (SoundPlay* sound = At(TopStarsSounds, i)) sound->Play();
            co_await eng::WaitSeconds(AfterStarFillWaitTime);
        }
    }
    co_await eng::WaitSeconds(ButtonsWaitTime);

    if (ReplayButton) ReplayButton->SetActive(true);
    if (RVButton) {
        RVButton->GetObject().SetActive(true);
        // The button appears even when no video is ready, but then it cannot be pressed and is
        // greyed out.
        RVButton->Interactable = isRvReady;
    }
    if (RVButtonGreyOut) RVButtonGreyOut->On = !isRvReady;
    // Awaited last, so the routine does not end before ShowLoading does.
    if (LoadingIndicator) co_await LoadingIndicator->ShowLoading();
}

}  // namespace dye
