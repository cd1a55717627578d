#pragma once

#include "engine/core/ref.h"
#include "game/inventory/single_reward_screen.h"

namespace eng {
class Button;
class GreyOut;
}  // namespace eng

namespace dye {

class ISdkFacade;
class SkipRVLoader;
class TieDyeInventory;

// A reward screen that offers its item for a rewarded video ("ToolBox"): a completed video
// unlocks and selects it; a tap on the screen or the skip control declines it.
class RvSingleRewardScreen : public SingleRewardScreen {
public:
    static constexpr const char* kLocation = "ToolBox";

    eng::Ref<eng::GreyOut> RvGrayscaleEffect;
    // Bound to ClaimWithRv.
    eng::Ref<eng::Button> RvClaimButton;
    eng::Ref<dye::SkipRVLoader> SkipRVLoader;
    // Services the scene sets; they outlive the screen.
    dye::ISdkFacade* Sdk = nullptr;
    dye::TieDyeInventory* Inventory = nullptr;

    eng::Routine ShowReward(const IDisplayableInventoryItem& reward) override;
    void ClaimWithRv();

private:
    const IDisplayableInventoryItem* LastReward = nullptr;
};

}  // namespace dye
