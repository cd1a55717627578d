#pragma once

#include <vector>

#include "game/inventory/paint_tool_data.h"

namespace dye {

// Every dye colour record; the records belong to the catalogue that filled the list.
struct PaintToolDataCollection {
    std::vector<const PaintToolData*> Paints;
};

}  // namespace dye
