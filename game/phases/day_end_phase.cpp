/*
 * Runs the panel that closes a day: entry fills in the bonus and the texts, then nothing here
 * moves on until the player answers. WatchRV and Skip both go through Answer, whose answered_ flag
 * lets one of them through per entry. Both paths end in AwardPlayer, which pays when the amount is
 * above zero and then asks the level host for the next phase.
 */
#include "game/phases/day_end_phase.h"

#include "engine/core/log.h"
#include "engine/routine/waits.h"
#include "game/inventory/inventory.h"
#include "game/level/economy.h"
#include "game/level/i_level_host.h"
#include "game/level/level_day.h"
#include "game/level/level_series.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_locations.h"
#include "game/ui/tween_helpers.h"

namespace dye {

// On a day of three levels the first two skip and the third shows the panel. A missing host or day
// also skips, as there would be nothing to fill the panel from.
bool DayEndPhase::ShouldSkip(bool isRestart) {
    if (LevelPhase::ShouldSkip(isRestart) || !LevelController) return true;
    const LevelDay* day = LevelController->GetCurrentDay();
    return !day || day->DontShowDayUI || !day->IsLevelLast(LevelController->GetCurrentLevel());
}

eng::Routine DayEndPhase::OnEnter() {
    // Reset leaves this flag alone, so a second day's panel would ignore both buttons if it were
    // not cleared here.
    answered_ = false;
    Economy* economy = Economy::Instance(GetScene());
    MoneyToAward = economy ? economy->GetDayReward() : 0;
    if (MoneyText) MoneyText->SetText(TweenHelpers::FormatCount("{0}", MoneyToAward));
    if (DayCompleteText && LevelController) {
        DayCompleteText->SetText(TweenHelpers::FormatCount(kDayCompleteFormat, LevelController->GetDisplayableCurrentDay()));
    }
    if (SubtitleText && LevelController) {
        LevelSeries* series = LevelController->GetLevelSeries();
        // Global indices start at 0, so in a series of 30 levels the last is 29. The size is cast
        // before the subtraction: an empty series gives -1, where the unsigned size would wrap
        // round.
        const bool last = series && LevelController->GetCurrentGlobalLevelIndex() == static_cast<int>(series->GetLevels().size()) - 1;
        SubtitleText->SetText(last ? LastDaySubtitle : TipsSubtitle);
    }
    ISdkFacade* sdk = LevelController ? LevelController->GetSdk() : nullptr;
    const bool videoReady = sdk && sdk->IsRewardAdReady();
    if (WatchRVButton) WatchRVButton->Interactable = videoReady;
    if (WatchRVButtonGreyOut) WatchRVButtonGreyOut->On = !videoReady;
    if (MoneyUI) MoneyUI->SetActive(true);
    if (RewardTips) RewardTips->Show();
    // Started on its own rather than awaited, so the skip control's delay does not hold up the
    // entry.
    if (SkipRVLoader) StartRoutine(SkipRVLoader->ShowLoading());
    co_await eng::NextFrame();
}

// True means the host is set and this phase is still current, which is why WatchRV uses
// LevelController afterwards without testing it.
bool DayEndPhase::Answer() {
    if (answered_ || !LevelController || LevelController->GetCurrentPhase() != this) return false;
    answered_ = true;
    if (WatchRVButton) WatchRVButton->Interactable = false;
    if (SkipRVLoader) SkipRVLoader->Hide();
    return true;
}

void DayEndPhase::WatchRV() {
    if (!Answer()) return;
    ISdkFacade* sdk = LevelController->GetSdk();
    // The ad may finish after this phase is gone, so the callback holds a Ref and tests it instead
    // of using a bare this.
    const eng::Ref<DayEndPhase> self(this);
    const auto onComplete = [self](bool shouldReward) {
        if (!self) return;
        if (shouldReward && self->SuccessRVSound) self->SuccessRVSound->Play();
        self->StartRoutine(self->AwardPlayer(shouldReward ? self->MoneyToAward : 0));
    };
    if (!sdk) {
        // The answer is already spent at this point, so without an SDK the phase must go on as if
        // the video had not been watched.
        onComplete(false);
        return;
    }
    sdk->ShowRewardingAd(MavroLocations::RV::TipJar, onComplete);
}

void DayEndPhase::Skip() {
    if (Answer()) StartRoutine(AwardPlayer(0));
}

eng::Routine DayEndPhase::AwardPlayer(int moneyToAward) {
    if (moneyToAward > 0) {
        if (Inventory* inventory = Inventory::Instance(GetScene())) {
            inventory->UpdateMoney(moneyToAward);
        } else {
            eng::Log::Error("DayEndPhase: no Inventory in the scene, the day's bonus of " +
                            std::to_string(moneyToAward) + " is not paid");
        }
        if (MoneyCountingSound) MoneyCountingSound->Play();
        if (MoneySpriteFlyer) co_await MoneySpriteFlyer->CreateAndFlyRoutine();
    }
    // The coin flight is awaited above, so the panel stays up until the coins are done.
    if (RewardTips) RewardTips->Hide();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

eng::Routine DayEndPhase::OnExit() {
    if (RewardTips) RewardTips->Hide();
    co_await eng::NextFrame();
}

void DayEndPhase::Reset() {
    if (SkipRVLoader) SkipRVLoader->Hide();
}

}  // namespace dye
