/*
 * Switches the mark on the collections button according to whether an item the player may already
 * claim is still locked. Start subscribes to unlocks and completed levels and evaluates once; each
 * event then evaluates again from scratch, and OnDestroy removes the listeners from the same
 * inventory they were added to.
 */
#include "game/level/enter_tools_collection_button.h"

#include <vector>

#include "engine/core/object.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/economy.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/level/level_series.h"

namespace dye {

void EnterToolsCollectionButton::Start() {
    if (TieDyeInventory* inventory = Inventory.Get()) {
        subscribed_ = inventory;
        unlockListener_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { ReEvaluateUpgradeIcon(); });
        levelListener_ = inventory->OnLevelCompleted.AddListener([this](int) { ReEvaluateUpgradeIcon(); });
    }
    ReEvaluateUpgradeIcon();
}

void EnterToolsCollectionButton::OnDestroy() {
    if (TieDyeInventory* inventory = subscribed_.Get()) {
        if (unlockListener_) inventory->OnItemUnlocked.RemoveListener(*unlockListener_);
        if (levelListener_) inventory->OnLevelCompleted.RemoveListener(*levelListener_);
    }
}

// Looks at the boxes first and the items offered from the start second, stopping at the first
// locked one. A missing level series or economy skips only the boxes.
bool EnterToolsCollectionButton::AnythingToUnlock() {
    TieDyeInventory* inventory = Inventory.Get();
    if (!inventory) return false;
    ILevelHost* host = LevelController.Get();
    LevelSeries* series = host ? host->GetLevelSeries() : nullptr;
    if (series && Economy) {
        const std::vector<const Level*>& levels = series->GetLevels();
        const int current = host->GetCurrentGlobalLevelIndex();
        int box = 0;
        // The current level's own box does not count yet: with boxes after levels 1 and 3 and the
        // current level at 3, only the first reward is looked at.
        for (int index = 0; index < current && index < static_cast<int>(levels.size()); ++index) {
            if (!levels[static_cast<std::size_t>(index)]->ToolBoxAfterLevel) continue;
            // Advances for each box level, so the n-th one keeps the n-th reward; past the end of
            // the rewards the result is null and is passed over.
            const IDisplayableInventoryItem* reward = Economy->GetBoxRewardForIndex(box++);
            if (reward && !inventory->IsUnlocked(reward)) return true;
        }
    }
    if (const dye::InitialInventory* initial = inventory->InitialInventory) {
        for (const IDisplayableInventoryItem* item : initial->InitialReadyToBeUnlockedInventoryItems) {
            if (!inventory->IsUnlocked(item)) return true;
        }
    }
    return false;
}

void EnterToolsCollectionButton::ReEvaluateUpgradeIcon() {
    if (ItemsAvailableIndicatorGO) ItemsAvailableIndicatorGO->SetActive(AnythingToUnlock());
}

}  // namespace dye
