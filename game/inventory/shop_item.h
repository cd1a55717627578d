#pragma once

#include <string>

#include "game/inventory/inventory_item.h"

namespace dye {

// One level of a shop category's ladder. Bought levels are stored among the unlocked ids, like items.
class ShopItem : public InventoryItem {
public:
    // Price in money when the level is paid with money.
    int Cost = 0;

    bool IsValid() const { return !UniqueId.empty(); }
};

}  // namespace dye
