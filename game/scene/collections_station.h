#pragma once

#include "game/scene/workshop_context.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class CollectionsPopup;
class ItemCatalogue;

// The collections popup, one tab per kind of item (tubs, bands and bottles to choose from; dyes,
// outfits and ties to look at), and its round entry button on the shop's button canvas.
class CollectionsStation {
public:
    static constexpr int kSortOrder = 60;
    static constexpr int kBackKeyPriority = 85;
    static constexpr int kComingSoonTiles = 2;

    struct Parts {
        CollectionsPopup* popup = nullptr;
        eng::Object* enterButton = nullptr;
    };

    // The entry button goes on buttonArea, the popup under the root.
    static Parts Build(const WorkshopContext& context, const ItemCatalogue& catalogue, eng::Object* buttonArea);
};

}  // namespace dye
