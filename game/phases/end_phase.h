#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class ItemCatalogue;
class RvSingleRewardScreen;
class Screenshot;
class SelfieFrame;
class SelfieTool;
class ShirtKeeper;
class SingleRewardScreen;
class SoundPlay;
class SpriteFlyier;
class TieDyeInventory;

// The level's end: the result screen, then the player's choice of doubling the pay with a video,
// going on, or playing the level again. Going on pays, unlocks the level's reward, flies the
// coins to the money display, shows the reward screens and keeps the shirt in the gallery. The
// back key is ignored here.
class EndPhase : public LevelPhase {
public:
    int RvMoneyModifier = 2;
    float RvMoneyWobbleDuration = 0.5f;
    eng::Ref<dye::SelfieTool> SelfieTool;
    eng::Ref<dye::SelfieFrame> SelfieFrame;
    // The money display's object, shown on entry.
    eng::Ref<eng::Object> MoneyUI;
    eng::Ref<dye::SpriteFlyier> MoneySpriteFlyer;
    eng::Ref<dye::SingleRewardScreen> RewardScreen;
    eng::Ref<dye::RvSingleRewardScreen> ToolBoxRewardScreen;
    eng::Ref<dye::SoundPlay> MoneyCountingSound;
    eng::Ref<dye::SoundPlay> MoneyParticlesSound;
    eng::Ref<dye::ShirtKeeper> ShirtKeeper;
    // Her in the shirt at the tap: the gallery's thumbnail.
    eng::Ref<dye::Screenshot> WearScreenshot;
    // Services the scene sets; they outlive the phase.
    dye::TieDyeInventory* Inventory = nullptr;
    const dye::ItemCatalogue* Catalogue = nullptr;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "EndPhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;
    bool ShouldHandleAndroirBackButton() override { return false; }

    // The result screen's buttons. Only the first press of an entry counts.
    void ShowRV();
    void SkipRV();
    void ReplayLevel();

    bool HasChosen() const { return chosen_; }

protected:
    void Reset() override;

private:
    // False when a choice was made already in this entry.
    bool Choose();
    eng::Routine AwardPlayer(int moneyToAward, bool rvModified);
    eng::Routine CountUpPay(int moneyToAward);
    void KeepShirt();

    bool chosen_ = false;
};

}  // namespace dye
