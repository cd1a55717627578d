#pragma once

#include <glm/vec4.hpp>

#include "engine/gfx/image.h"
#include "game/content/outfit_outline.h"

namespace dye {

// An outfit's icon from its own cut: the outline filled in the given colour with a soft darker
// rim and a small shadow, on a transparent ground, so icon and cloth always agree.
class OutfitIconPainter {
public:
    OutfitIconPainter() = delete;

    static eng::Image Paint(const OutfitOutline& outline, int size, glm::vec4 color);
    // The same, the cut filled with a dyed cloth texture (top row first, any size) as it lay flat.
    static eng::Image Paint(const OutfitOutline& outline, int size, const eng::Image& cloth);

private:
    template <class Fill>
    static eng::Image PaintWith(const OutfitOutline& outline, int size, Fill fill);
};

}  // namespace dye
