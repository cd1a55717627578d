#pragma once

#include "engine/core/event.h"
#include "game/inventory/outfit_inventory_item.h"
#include "game/inventory/tie_inventory_item.h"

namespace dye {

// An event carrying one catalogue item of kind T: the choice made in a selector strip.
template <class T>
class InventoryItemEvent : public eng::Event<const T*> {};

using OutfitItemEvent = InventoryItemEvent<OutfitInventoryItem>;
using TieItemEvent = InventoryItemEvent<TieInventoryItem>;

}  // namespace dye
