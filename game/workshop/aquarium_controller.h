#pragma once

#include "engine/core/component.h"
#include "game/inventory/aquarium_inventory_item.h"

namespace dye {

// The root of a washing-tub model: which tub item it shows. The water's behaviour joins it with the
// wash step.
class AquariumController : public eng::Component {
public:
    const dye::AquariumInventoryItem* AquariumInventoryItem = nullptr;
};

}  // namespace dye
