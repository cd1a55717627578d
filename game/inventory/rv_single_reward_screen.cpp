/*
 * Adds a rewarded video to the base reward screen. ShowReward remembers the item and enables the
 * claim button only when an ad is ready; ClaimWithRv unlocks that item from the video's callback
 * and sets ScreenTapped, which ends the wait in the base routine.
 */
#include "game/inventory/rv_single_reward_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "game/inventory/i_displayable_inventory_item.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/services/i_sdk_facade.h"
#include "game/ui/skip_rv_loader.h"

namespace dye {

eng::Routine RvSingleRewardScreen::ShowReward(const IDisplayableInventoryItem& reward) {
    if (SkipRVLoader) SkipRVLoader->Hide();
    LastReward = &reward;
    const bool ready = Sdk && Sdk->IsRewardAdReady();
    if (RvClaimButton) RvClaimButton->Interactable = ready;
    if (RvGrayscaleEffect) RvGrayscaleEffect->On = !ready;
    // Started, not awaited, so the loader runs while the base screen waits for its tap.
    if (SkipRVLoader) StartRoutine(SkipRVLoader->ShowLoading());
    co_await SingleRewardScreen::ShowReward(reward);
}

void RvSingleRewardScreen::ClaimWithRv() {
    if (!Sdk || !ShowingReward) return;
    const eng::Ref<RvSingleRewardScreen> self(this);
    Sdk->ShowRewardingAd(kLocation, [self](bool shouldReward) {
        // A video that reports after the screen was closed decides nothing.
        if (!self || !self->ShowingReward) return;
        if (shouldReward && self->LastReward && self->Inventory) {
            self->Inventory->Unlock({self->LastReward});
            self->Inventory->SetSelected(self->LastReward);
        }
        // Set even when the video earned nothing, so the screen closes either way.
        self->ScreenTapped = true;
    });
}

}  // namespace dye
