#pragma once

#include <string>

#include "game/inventory/i_displayable_inventory_item.h"

namespace dye {

// One catalogue item. Items are loaded once and referred to by address, so two references are the
// same item exactly when they are the same object.
class InventoryItem : public IDisplayableInventoryItem {
public:
    std::string UniqueId;
    std::string Icon;

    const std::string& GetIcon() const override { return Icon; }
    const std::string& GetUniqueId() const override { return UniqueId; }
};

}  // namespace dye
