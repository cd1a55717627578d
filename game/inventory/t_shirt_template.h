#pragma once

#include <string>

#include "engine/core/scene.h"

namespace dye {

// Built by the workshop; the catalogue only holds the recipe.
class TShirtController;

// A shirt model to instantiate, with the outfit and tie it is made of, readable without building it
// (the level set-up picks size and dye intensity by them).
struct TShirtTemplate {
    std::string OutfitInventoryItem;
    std::string TieInventoryItem;
    eng::Template<dye::TShirtController> Build;
};

}  // namespace dye
