#pragma once

#include "engine/gfx/image.h"

namespace dye {

class OutfitOutline;
class TieFold;

// The washed look of one shirt, made in code: stitched seams a little inside the cut, the edge
// rolled darker, soft crease marks where the tie folded the cloth, fine wrinkles and a broad
// sheen. Grey around one half: the shirt shader multiplies the cloth by twice the overlay, so
// 0.5 leaves the dye as it is, darker greys shade it and lighter ones brighten it.
class ShirtOverlay {
public:
    static eng::Image Build(const OutfitOutline& outline, const TieFold& fold, int size);
};

}  // namespace dye
