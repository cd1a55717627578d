#pragma once

#include "game/inventory/outfit_inventory_item.h"
#include "game/phases/inventory_selector.h"

namespace dye {

// The strip of unlocked outfits the VIP customer's shirt is chosen from.
class OutfitSelector : public InventorySelector<OutfitInventoryItem> {};

}  // namespace dye
