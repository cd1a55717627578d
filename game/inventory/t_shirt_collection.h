#pragma once

#include <vector>

#include "game/inventory/t_shirt_template.h"

namespace dye {

// Every shirt model, one per outfit and tie that has one; the models belong to whoever filled the list.
struct TShirtCollection {
    std::vector<const TShirtTemplate*> Items;
};

}  // namespace dye
