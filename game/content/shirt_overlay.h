#pragma once

#include "engine/gfx/image.h"

namespace dye {

class OutfitOutline;
class TieFold;

// The washed look of one shirt, made in code. Red and green carry the shading: stitched seams a
// little inside the cut, the edge rolled darker, soft crease marks where the tie folded the
// cloth, fine wrinkles and a broad sheen; around one half, since the shirt shader multiplies the
// cloth by twice it, so 0.5 leaves the dye as it is, darker shades it and lighter brightens it.
// Blue is how much dye the cloth kept, again around one half: the cotton's uneven grain, and
// near nothing where a band bound the cloth in the folded pose, so the bands' lines and rings
// show pale once the dye is rinsed.
class ShirtOverlay {
public:
    static eng::Image Build(const OutfitOutline& outline, const TieFold& fold, int size);
};

}  // namespace dye
