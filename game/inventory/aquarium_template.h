#pragma once

#include "engine/core/scene.h"
#include "game/inventory/aquarium_inventory_item.h"

namespace dye {

// Built by the workshop; the catalogue only holds the recipe.
class AquariumController;

// A washing-tub model to instantiate, with its item readable without building it.
struct AquariumTemplate {
    const dye::AquariumInventoryItem* AquariumInventoryItem = nullptr;
    eng::Template<dye::AquariumController> Build;
};

}  // namespace dye
