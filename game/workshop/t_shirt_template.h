#pragma once

#include <string>

#include "engine/core/scene.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

// A shirt model to instantiate, with the outfit and tie it is made of, readable without building it
// (the level set-up picks size and dye intensity by them).
struct TShirtTemplate {
    std::string OutfitInventoryItem;
    std::string TieInventoryItem;
    eng::Template<dye::TShirtController> Build;
};

}  // namespace dye
