#pragma once

#include <vector>

#include "game/inventory/i_displayable_inventory_item.h"

namespace dye {

// What a player who has never played starts with.
struct InitialInventory {
    int InitialMoney = 0;
    // Unlocked from the start, whatever the store says.
    std::vector<const IDisplayableInventoryItem*> InitialUnlockedInventoryItems;
    // Offered for unlocking from the start: collection panels list them before they are won.
    std::vector<const IDisplayableInventoryItem*> InitialReadyToBeUnlockedInventoryItems;
};

}  // namespace dye
