#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "game/content/outfit_outline.h"

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

class TieFold;

// Cuts an outfit's cloth out of a regular grid over its texture space: whole cells inside the
// outline, cells on the edge clipped to it, so the cut is smooth and the cloth fine enough for
// dye to read as cloth (a few thousand triangles).
class ClothMeshBuilder {
public:
    static constexpr int kCells = 72;
    // How far below the cut its lower lip sits, in texture units.
    static constexpr float kSeamGap = 1e-5f;

    // The nearest grid vertex.
    static glm::vec2 Snap(glm::vec2 uv);

    // The flat cloth made ready for a fold: each vertex at the flat position of its texture
    // coordinate, normals up, triangles facing up. Where the fold has a seam the cloth is cut from that
    // grid vertex straight towards u = 0: the cells below the cut get their own copies of the
    // vertices on it, a hair lower in v, so the fold can open the cut instead of tearing across
    // the middle. Then every triangle that a crease runs through is cut along the crease, and
    // each layer gets its own copies of the vertices it shares with another, moved a hair into
    // its own side: folded, every triangle lies flat within one layer, with no slanted strip
    // joining two layers for a ray to meet twice.
    static std::shared_ptr<eng::Mesh> Build(const OutfitOutline& outline, const TieFold& fold);
};

}  // namespace dye
