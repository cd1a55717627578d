#pragma once

#include <string>

#include "game/inventory/i_inventory_item.h"

namespace dye {

// An unlockable thing the player can be shown: level rewards, box rewards, collection tiles.
class IDisplayableInventoryItem : public IInventoryItem {
public:
    // The name of the item's icon sprite.
    virtual const std::string& GetIcon() const = 0;
};

}  // namespace dye
