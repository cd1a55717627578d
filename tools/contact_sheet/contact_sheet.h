#pragma once

#include <vector>

#include "engine/gfx/image.h"

namespace dye {

// Screenshots shrunk and laid out left to right, top to bottom, on a light margin.
class ContactSheet {
public:
    static constexpr int kMargin = 8;

    // Each picture is reduced by `shrink` (box-filtered) into a cell the size of the largest one; pictures
    // smaller than the cell sit in its top-left corner. Throws std::invalid_argument when there is nothing
    // to lay out or columns or shrink is below 1.
    static eng::Image Compose(const std::vector<eng::Image>& pictures, int columns, int shrink);
};

}  // namespace dye
