#pragma once

#include "engine/core/component.h"
#include "game/inventory/bottle_inventory_item.h"

namespace dye {

// The root of a bottle model: which bottle item it shows. The bottle's handling joins it with the
// paint tool.
class ToolController : public eng::Component {
public:
    const dye::BottleInventoryItem* BottleInventoryItem = nullptr;
};

}  // namespace dye
