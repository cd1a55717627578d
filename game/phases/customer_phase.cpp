/*
 * Runs the part of a level in which the customer arrives and waits to be served. DoBeforeWalkOut
 * sets up the screen, DoAfterWalkIn shows the request and fades in the start text, and
 * StartServingCustomer moves on to the next phase. OnExit swaps the shop's interface for the
 * gameplay one, while OnSkip reaches a similar state without the walk.
 */
#include "game/phases/customer_phase.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/level/i_level_host.h"
#include "game/level/level_day.h"
#include "game/level/level_series.h"

namespace dye {
namespace {

constexpr float kTapToStartFade = 0.15f;

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CustomerPhase::SetTapToStartAlpha(float alpha) {
    if (TapToStartText) TapToStartText->Color.a = alpha;
}

float CustomerPhase::TapToStartAlpha() const { return TapToStartText ? TapToStartText->Color.a : 0.0f; }

void CustomerPhase::Reset() {
    // The fade is stopped before the alpha is cleared, or it would go on raising it.
    if (TapToStartText) GetScene().Tweens().KillTarget(TapToStartText.Get());
    SetTapToStartAlpha(0.0f);
    if (ClientRequest) ClientRequest->Hide();
}

eng::Routine CustomerPhase::DoBeforeWalkOut() {
    SetShown(GameplayUI, false);
    SetShown(ShopCollectionUI, false);
    SetShown(StartGameButtonGO, false);
    SetShown(MoneyUI, true);
    SetShown(GirlHolder, true);
    SetShown(CustomerUI, true);
    RefreshBars();
    if (LevelText && LevelController) LevelText->SetText("Day " + std::to_string(LevelController->GetDisplayableCurrentDay()));
    if (Background && LevelController) {
        Background->ChangeBG(LevelController->GetCurrentGlobalLevelIndex());
        Background->Show();
    }
    co_await eng::NextFrame();
}

void CustomerPhase::RefreshBars() {
    if (!LevelController) return;
    LevelSeries* series = LevelController->GetLevelSeries();
    const LevelDay* day = LevelController->GetCurrentDay();
    if (!series || !day) return;
    const int level = LevelController->GetCurrentGlobalLevelIndex();
    // Passes the level before the current one, so on global level 3 it gets 2, and on the first
    // level -1.
    if (ProgressionController) ProgressionController->Refresh(series->GetLevels(), level - 1, false);
    if (DayProgressBar) {
        // Started as a separate routine, so the caller does not wait for the bar.
        StartRoutine(DayProgressBar->Refresh(LevelController->GetCurrentLevelInDayIndex(), series->GetDayIndex(level),
                                             static_cast<int>(day->Levels.size())));
    }
}

eng::Routine CustomerPhase::DoAfterWalkIn() {
    SetShown(ShopCollectionUI, true);
    SetShown(StartGameButtonGO, true);
    if (ClientRequest && LevelController) ClientRequest->Setup(LevelController->GetCurrentLevel(), true);
    SetTapToStartAlpha(0.0f);
    co_await eng::WaitSeconds(TapToStartTextDelay);
    if (TapToStartText) {
        // The tween's callbacks hold a checked reference instead of a bare this, since the phase
        // may be gone while the fade still runs.
        const eng::Ref<CustomerPhase> self(this);
        auto fade = GetScene().Tweens().To<float>(
            [self] { return self ? self->TapToStartAlpha() : 0.0f; },
            [self](const float& alpha) {
                if (self) self->SetTapToStartAlpha(alpha);
            },
            1.0f, kTapToStartFade);
        // Names the text as the tween's target, by which Reset finds and stops it.
        fade->SetTarget(TapToStartText.Get());
    }
    co_await eng::NextFrame();
}

void CustomerPhase::StartServingCustomer() {
    // A tap is ignored unless this phase is the current one, so a late tap cannot push a later
    // phase onwards.
    if (!LevelController || LevelController->GetCurrentPhase() != this) return;
    if (StartLevelHaptic) StartLevelHaptic->Play();
    LevelController->ReportMissionStarted(LevelController->GetCurrentGlobalLevelIndex());
    LevelController->TriggerNextPhase(false, true);
}

eng::Routine CustomerPhase::OnExit() {
    SetShown(GameplayUI, true);
    SetShown(MoneyUI, false);
    SetShown(ShopCollectionUI, false);
    SetShown(CustomerUI, false);
    if (Background) Background->Show();
    if (ClientRequest) ClientRequest->Hide();
    if (InputBlocker) InputBlocker->Flash(0.1f, 0.2f, 0.2f);
    co_await eng::NextFrame();
}

void CustomerPhase::OnSkip() {
    NextCustomerPhase::OnSkip();
    if (!LevelController) return;
    // A skipped phase never gets to StartServingCustomer, so the mission's start is reported here.
    LevelController->ReportMissionStarted(LevelController->GetCurrentGlobalLevelIndex());
    SetShown(GameplayUI, true);
    SetShown(GirlHolder, true);
    SetShown(MoneyUI, false);
    SetShown(ShopCollectionUI, false);
    SetShown(CustomerUI, false);
    if (Background) {
        Background->ChangeBG(LevelController->GetCurrentGlobalLevelIndex());
        Background->Show();
    }
    if (InputBlocker) InputBlocker->Flash(0.1f, 0.2f, 0.8f);
}

bool CustomerPhase::ShouldSkip(bool isRestart) {
    // The very first level, global index 0, goes without the customer scene even when the base
    // class would not skip it.
    return LevelPhase::ShouldSkip(isRestart) || (LevelController && LevelController->GetCurrentGlobalLevelIndex() == 0);
}

}  // namespace dye
