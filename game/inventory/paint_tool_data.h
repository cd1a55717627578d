#pragma once

#include <glm/vec4.hpp>

#include "game/inventory/dye_inventory_item.h"

namespace dye {

// One dye colour and the item that unlocks it. The colour is the splat colour, the key of the shirt's
// used colours and what a level asks for, so equal dyes carry bit-identical colours and are compared
// by exact value.
class PaintToolData {
public:
    glm::vec4 ColorToPaint{0.0f, 0.0f, 0.0f, 1.0f};
    const DyeInventoryItem* InventoryItem = nullptr;

    bool IsValid() const { return InventoryItem != nullptr; }
};

}  // namespace dye
