/*
 * Opens a day by switching the screen groups to the day screen, emptying the stage and loading the
 * coming level's look. Entry and skip share LoadLevelLook, so the shirt model and backdrop are set
 * whichever way the phase is passed. Once entered, it waits for StartDay to ask the host for the
 * next phase. A skip sets FirstTimeCompleted, and the next entry reads it to decide whether to
 * raise the shop's event.
 */
#include "game/phases/day_start_phase.h"

#include "engine/routine/waits.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/level/level_day.h"
#include "game/level/level_series.h"
#include "game/ui/tween_helpers.h"

namespace dye {
namespace {

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool DayStartPhase::ShouldSkip(bool isRestart) {
    if (LevelPhase::ShouldSkip(isRestart) || !LevelController) return true;
    const LevelDay* day = LevelController->GetCurrentDay();
    const Level* level = LevelController->GetCurrentLevel();
    // With days of three levels, global level 3 can show the screen while 4 and 5 cannot, being
    // later in their day. Level 0 is refused even though it is the first of its day.
    return !day || day->DontShowDayUI || !day->IsLevelFirst(level) || LevelController->GetCurrentGlobalLevelIndex() == 0;
}

void DayStartPhase::LoadLevelLook() {
    if (!LevelController) return;
    if (Background) Background->ChangeBG(LevelController->GetCurrentGlobalLevelIndex());
    const Level* level = LevelController->GetCurrentLevel();
    if (level && level->Model) LevelController->LoadNewTShirtModel(*level->Model);
}

void DayStartPhase::OnSkip() {
    // The series begins again: the last day's customer leaves with it.
    if (LevelController && LevelController->GetCurrentGlobalLevelIndex() == 0) LevelController->ClearAllGirlModels(nullptr);
    LoadLevelLook();
    FirstTimeCompleted = true;
}

eng::Routine DayStartPhase::OnEnter() {
    SetShown(MoneyUI, true);
    SetShown(ShopCollectionUI, true);
    SetShown(DayStartUI, true);
    SetShown(CustomerUI, false);
    SetShown(GameplayUI, false);
    SetShown(GirlHolder, false);
    if (!LevelController) co_return;
    // Yesterday's last customer goes without walking out.
    LevelController->ClearAllGirlModels(nullptr);
    if (FirstTimeCompleted) OnOpenShop.Invoke();
    LoadLevelLook();
    if (DayText) DayText->SetText(TweenHelpers::FormatCount(kDayTitleFormat, LevelController->GetDisplayableCurrentDay()));
    LevelSeries* series = LevelController->GetLevelSeries();
    const LevelDay* day = LevelController->GetCurrentDay();
    if (DayProgressBar && series && day) {
        const int dayIndex = series->GetDayIndex(LevelController->GetCurrentGlobalLevelIndex());
        // The two indices count different things: the level's place within its day, and the day's
        // place in the series. The refresh is awaited, so it is part of the entry.
        co_await DayProgressBar->Refresh(LevelController->GetCurrentLevelInDayIndex(), dayIndex,
                                         static_cast<int>(day->Levels.size()));
    }
}

eng::Routine DayStartPhase::OnExit() {
    // The money and shop groups stay on for what follows; Reset is what turns them off.
    SetShown(DayStartUI, false);
    co_return;
}

void DayStartPhase::StartDay() {
    // A press that arrives once another phase is current is dropped, as it would otherwise push
    // that phase on.
    if (!LevelController || LevelController->GetCurrentPhase() != this) return;
    LevelController->TriggerNextPhase(false, true);
}

void DayStartPhase::Reset() {
    if (Background) Background->Hide();
    SetShown(MoneyUI, false);
    SetShown(ShopCollectionUI, false);
    SetShown(DayStartUI, false);
    SetShown(CustomerUI, false);
    SetShown(GameplayUI, false);
    SetShown(GirlHolder, false);
}

}  // namespace dye
