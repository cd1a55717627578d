#pragma once

#include "game/content/tie_fold.h"

namespace dye {

// Half fold: the left half turned over onto the right about the centre line, like a page. Every
// drop shows twice, mirrored about the centre line: a symmetric figure.
class HalfFold : public TieFold {
public:
    explicit HalfFold(const OutfitOutline& outline);

    FoldedPoint Fold(glm::vec2 uv) const override;
    // The crease is the centre line.
    glm::vec2 FoldingCoordinates(glm::vec2 uv) const override { return {uv.x + 0.5f, 0.5f}; }
    glm::vec3 Pose(glm::vec2 uv, float progress) const override;
    std::vector<BandPlacement> Bands() const override;

private:
    // How far the cloth reaches from the centre line at a height z on the table.
    float WidthAt(float z) const;

    // The cut on the table.
    std::vector<glm::vec2> outline_;
    // The cloth's widest reach from the centre line, and its extent along it.
    float reach_ = 0.0f;
    float bottom_;
    float top_;
};

}  // namespace dye
