#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a dye colour; its colour records link back to it.
class DyeInventoryItem final : public InventoryItem {};

using DyeInventoryItemCollection = InventoryItemCollection<DyeInventoryItem>;

}  // namespace dye
