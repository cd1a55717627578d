#pragma once

#include <string>
#include <vector>

#include "game/inventory/shop_item.h"

namespace dye {

// A ladder of workshop upgrades, bought one level after another in list order.
struct ShopCategory {
    // Names the category's board object, and so its key in the rewarded-video table.
    std::string Key;
    // Shown on the board's tab.
    std::string Title;
    // At least one; the catalogue owns them.
    std::vector<const ShopItem*> Levels;

    bool IsLevelsValid() const {
        bool valid = !Levels.empty();
        for (const ShopItem* level : Levels) valid = level && level->IsValid() && valid;
        return valid;
    }
    bool IsValid() const { return IsLevelsValid(); }
};

}  // namespace dye
