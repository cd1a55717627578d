#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a washing tub for the wash step.
class AquariumInventoryItem final : public InventoryItem {};

using AquariumInventoryItemCollection = InventoryItemCollection<AquariumInventoryItem>;

}  // namespace dye
