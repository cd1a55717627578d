#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/inventory/i_inventory_item.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

class ItemCatalogue;

// The icon of every catalogue item, painted from the item's own art on first ask and kept for
// the run, so icon and item always agree. Screens that show items (request bubble, reward
// screens, selectors, collections, shop) all ask here.
class ItemIcons {
public:
    explicit ItemIcons(const ItemCatalogue& catalogue) : catalogue_(catalogue) {}

    // Never null for a catalogue item.
    std::shared_ptr<eng::Sprite> For(const IInventoryItem& item);
    // By item id; null for an id no catalogue item carries.
    std::shared_ptr<eng::Sprite> ForId(const std::string& id);

private:
    std::shared_ptr<eng::Sprite> Paint(const IInventoryItem& item) const;

    const ItemCatalogue& catalogue_;
    std::map<std::string, std::shared_ptr<eng::Sprite>, std::less<>> icons_;
};

}  // namespace dye
