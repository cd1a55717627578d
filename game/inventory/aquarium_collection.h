#pragma once

#include <vector>

#include "game/inventory/aquarium_template.h"

namespace dye {

// Every washing-tub model; the models belong to the catalogue that filled the list.
struct AquariumCollection {
    std::vector<const AquariumTemplate*> Aquariums;
};

}  // namespace dye
