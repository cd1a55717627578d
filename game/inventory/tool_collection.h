#pragma once

#include <vector>

#include "game/inventory/tool_template.h"

namespace dye {

// Every bottle model; the models belong to the catalogue that filled the list.
struct ToolCollection {
    std::vector<const ToolTemplate*> Tools;
};

}  // namespace dye
