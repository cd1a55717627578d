#pragma once

#include <glm/vec4.hpp>

#include "game/inventory/band_inventory_item.h"

namespace dye {

// One rubber-band colour and the item that unlocks it.
class BandColorData {
public:
    glm::vec4 BandColor{0.0f, 0.0f, 0.0f, 1.0f};
    const BandInventoryItem* InventoryItem = nullptr;

    bool IsValid() const { return InventoryItem != nullptr; }
};

}  // namespace dye
