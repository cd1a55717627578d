#pragma once

#include "game/inventory/tie_inventory_item.h"
#include "game/phases/inventory_selector.h"

namespace dye {

// The strip of unlocked tie patterns the VIP customer's shirt is folded by.
class TieSelector : public InventorySelector<TieInventoryItem> {};

}  // namespace dye
