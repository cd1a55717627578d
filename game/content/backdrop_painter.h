#pragma once

#include "engine/gfx/image.h"

namespace dye {

// The walls behind the customers, painted in code in the game's soft palette: a wall with its own
// pattern over a wooden floor strip. The VIP backdrop is a deep velvet curtain lit by a golden
// spotlight with sparkles, so a VIP's arrival reads at once.
class BackdropPainter {
public:
    static constexpr int kNormalCount = 5;

    BackdropPainter() = delete;

    // style in 0..kNormalCount-1: polka dots, stripes, waves, clouds, shelves of folded shirts.
    static eng::Image PaintNormal(int style, int width, int height);
    static eng::Image PaintVip(int width, int height);
};

}  // namespace dye
