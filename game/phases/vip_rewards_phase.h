#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/inventory/money_holder.h"
#include "game/level/level_phase.h"
#include "game/phases/gameplay_background.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/sprite_flyier.h"

namespace dye {

// The end of a VIP level: the VIP customer shows off the shirt she chose, and the gift box's
// claim button opens it and pays the VIP reward, the coins flying to the money display. Then the
// next normal level follows, never another VIP. The back key is ignored here.
class VipRewardsPhase : public LevelPhase {
public:
    eng::Ref<eng::Object> VipRewardsUI;
    eng::Ref<dye::MoneyHolder> MoneyHolder;
    eng::Ref<dye::SpriteFlyier> MoneySpriteFlyer;
    // "Open" plays the box open once.
    eng::Ref<eng::Animator> GiftBoxAnimator;
    eng::Ref<dye::GameplayBackground> Background;
    eng::Ref<eng::Text> RewardText;
    eng::Ref<dye::SoundPlay> BoxOpeningSound;
    eng::Ref<dye::SoundPlay> SuccessSound;
    eng::Ref<dye::SoundPlay> MoneyCountingSound;
    eng::Ref<dye::SoundPlay> ShowVipDesignSound;
    eng::Ref<dye::HapticPlay> BoxOpeningHaptic;
    // The claim button goes and the amount won comes when the box is opened.
    eng::Ref<eng::Object> ClaimButton;
    eng::Ref<eng::Object> RewardHolder;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "VipRewardsPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;
    bool ShouldHandleAndroirBackButton() override { return false; }

    // Bound to the gift box's claim button; taken once per entry.
    void ClaimVipReward();

protected:
    void Reset() override;

private:
    eng::Routine AwardPlayer(int moneyToAward);

    bool claimed_ = false;
    bool hidShirtHolder_ = false;
    bool showedMoney_ = false;
};

}  // namespace dye
