/*
 * Runs a reward display as a routine: it opens the panel, suspends until ScreenTapped is set, then
 * hides the panel.
 */
#include "game/inventory/single_reward_screen.h"

#include "engine/routine/waits.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/i_displayable_inventory_item.h"
#include "game/ui/reward_screen_animation.h"

namespace dye {

eng::Routine SingleRewardScreen::ShowReward(const IDisplayableInventoryItem& reward) {
    auto tapped = [this] { return ScreenTapped; };
    if (ShowingReward) {
        co_await eng::WaitUntil(tapped);
        co_return;
    }
    ShowingReward = true;
    if (ItemImage && IconFor) ItemImage->Sprite = IconFor(reward);
    if (RewardScreenAnimation) RewardScreenAnimation->Show();
    // ScreenTapped stays true after a display ends, so without this reset the next one would close
    // at once.
    ScreenTapped = false;
    co_await eng::WaitUntil(tapped);
    if (RewardScreenAnimation) RewardScreenAnimation->Hide();
    ShowingReward = false;
}

}  // namespace dye
