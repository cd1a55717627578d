#pragma once

#include "game/content/tie_fold.h"

namespace dye {

// Accordion stripes: pleats across the outfit's width, back and forth, into one strip a pleat
// wide. Alternate pleats lie mirrored, as a real pleat does, so the stripes join at the creases.
class AccordionFold : public TieFold {
public:
    static constexpr int kPleats = 6;

    explicit AccordionFold(const OutfitOutline& outline);

    FoldedPoint Fold(glm::vec2 uv) const override;
    glm::vec3 Pose(glm::vec2 uv, float progress) const override;
    glm::vec2 FoldingCoordinates(glm::vec2 uv) const override;
    std::vector<BandPlacement> Bands() const override;

    // The strip's width on the table.
    float PleatWidth() const;
    // Where the pleats start and end across the texture: the outfit's own width.
    float Left() const { return left_; }
    float Right() const { return right_; }

private:
    float left_ = 1.0f;
    float right_ = 0.0f;
    float bottom_ = 0.0f;
    float top_ = 0.0f;
};

}  // namespace dye
