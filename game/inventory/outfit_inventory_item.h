#pragma once

#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_item_collection.h"

namespace dye {

// Unlocks a garment the VIP customer can choose.
class OutfitInventoryItem final : public InventoryItem {};

using OutfitInventoryItemCollection = InventoryItemCollection<OutfitInventoryItem>;

}  // namespace dye
