#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/level/day_progress_bar.h"
#include "game/level/level_phase.h"
#include "game/phases/gameplay_background.h"

namespace dye {

// Opens a day: the "Day {0}" screen with the day's progress marks and a start button. Entered only
// for the first level of a day that has day screens, never at global level 0; entered or skipped,
// it loads the level's shirt model and picks the backdrop, and at level 0 (the series starting
// again) it clears the stage. The back key offers to quit the game.
class DayStartPhase : public LevelPhase {
public:
    static constexpr const char* kDayTitleFormat = "Day {0}";

    // Screen groups; any may be missing.
    eng::Ref<eng::Object> GameplayUI;
    eng::Ref<eng::Object> MoneyUI;
    eng::Ref<eng::Object> ShopCollectionUI;
    eng::Ref<eng::Object> DayStartUI;
    eng::Ref<eng::Object> CustomerUI;
    eng::Ref<eng::Object> GirlHolder;
    eng::Ref<dye::GameplayBackground> Background;
    eng::Ref<eng::Text> DayText;
    eng::Ref<dye::DayProgressBar> DayProgressBar;
    // The shop's slot: raised on entry once this phase has been skipped before in this run, for the
    // shop to open with its start-new-day button (which ends the phase through StartDay).
    eng::Event<> OnOpenShop;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "DayStartPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;
    void OnSkip() override;
    bool ShouldSkip(bool isRestart) override;
    bool DoesAndroidBackQuitGame() override { return true; }

    // Bound to the start button; the shop's start-new-day button ends the phase the same way.
    void StartDay();

    bool HasBeenSkipped() const { return FirstTimeCompleted; }

protected:
    void Reset() override;

private:
    void LoadLevelLook();

    // Set the first time this phase is skipped in the run; never cleared.
    bool FirstTimeCompleted = false;
};

}  // namespace dye
