#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a rubber-band colour.
class BandInventoryItem final : public InventoryItem {};

using BandInventoryItemCollection = InventoryItemCollection<BandInventoryItem>;

}  // namespace dye
