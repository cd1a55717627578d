#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a dye-bottle model.
class BottleInventoryItem final : public InventoryItem {};

using BottleInventoryItemCollection = InventoryItemCollection<BottleInventoryItem>;

}  // namespace dye
