#pragma once

#include "engine/core/scene.h"
#include "game/inventory/bottle_inventory_item.h"

namespace dye {

// Built by the workshop; the catalogue only holds the recipe.
class ToolController;

// A bottle model to instantiate, with its item readable without building it.
struct ToolTemplate {
    const dye::BottleInventoryItem* BottleInventoryItem = nullptr;
    eng::Template<dye::ToolController> Build;
};

}  // namespace dye
