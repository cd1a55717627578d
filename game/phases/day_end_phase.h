#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "game/level/level_phase.h"
#include "game/services/sound_play.h"
#include "game/ui/reward_screen_animation.h"
#include "game/ui/skip_rv_loader.h"
#include "game/ui/sprite_flyier.h"

namespace dye {

// Closes a day: the "Day {0} complete!" panel offers the day's bonus as a tip for watching a
// rewarded video ("TipJar"); the video button is greyed when no video is ready, and the skip
// control appears after its delay. Only a watched video pays. Entered only after the last level
// of a day that has day screens; the back key is ignored here.
class DayEndPhase : public LevelPhase {
public:
    static constexpr const char* kDayCompleteFormat = "Day {0} complete!";

    eng::Ref<RewardScreenAnimation> RewardTips;
    eng::Ref<eng::Text> MoneyText;
    eng::Ref<eng::Text> DayCompleteText;
    // Under the title: the usual line, or on the series' last level the news that play starts afresh.
    eng::Ref<eng::Text> SubtitleText;
    std::string TipsSubtitle;
    std::string LastDaySubtitle;
    eng::Ref<eng::Button> WatchRVButton;
    eng::Ref<eng::GreyOut> WatchRVButtonGreyOut;
    eng::Ref<SpriteFlyier> MoneySpriteFlyer;
    eng::Ref<dye::SkipRVLoader> SkipRVLoader;
    eng::Ref<SoundPlay> SuccessRVSound;
    eng::Ref<SoundPlay> MoneyCountingSound;
    // The money display the coins fly to, shown while the panel is up; may be missing.
    eng::Ref<eng::Object> MoneyUI;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "DayEndPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;
    bool ShouldSkip(bool isRestart) override;
    bool ShouldHandleAndroirBackButton() override { return false; }

    // Bound to the video button and the skip control; the first answer of an entry counts.
    void WatchRV();
    void Skip();

    int GetMoneyToAward() const { return MoneyToAward; }

protected:
    void Reset() override;

private:
    bool Answer();
    eng::Routine AwardPlayer(int moneyToAward);

    int MoneyToAward = 0;
    bool answered_ = false;
};

}  // namespace dye
