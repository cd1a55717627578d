#pragma once

#include "engine/core/scene.h"
#include "game/inventory/aquarium_inventory_item.h"
#include "game/workshop/aquarium_controller.h"

namespace dye {

// A washing-tub model to instantiate, with its item readable without building it.
struct AquariumTemplate {
    const dye::AquariumInventoryItem* AquariumInventoryItem = nullptr;
    eng::Template<dye::AquariumController> Build;
};

}  // namespace dye
