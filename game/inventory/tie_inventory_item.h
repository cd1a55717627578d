#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a fold pattern the VIP customer can choose.
class TieInventoryItem final : public InventoryItem {};

using TieInventoryItemCollection = InventoryItemCollection<TieInventoryItem>;

}  // namespace dye
