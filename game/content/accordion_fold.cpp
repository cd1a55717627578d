/*
 * Maps points of an outfit's texture onto a strip one pleat wide and poses them while it folds.
 * The constructor measures the outline, and Fold, Pose and Bands all work from those extents, with
 * the pleat coordinate counting 0 to kPleats from left to right.
 */
#include "game/content/accordion_fold.h"

#include <algorithm>
#include <cmath>

#include "game/content/cloth_space.h"

namespace dye {

AccordionFold::AccordionFold(const OutfitOutline& outline) : TieFold("accordion", kPleats) {
    for (const glm::vec2& point : outline.Polygon()) {
        left_ = std::min(left_, point.x);
        right_ = std::max(right_, point.x);
        bottom_ = std::min(bottom_, ClothSpace::ToTable(point).y);
        top_ = std::max(top_, ClothSpace::ToTable(point).y);
    }
}

float AccordionFold::PleatWidth() const { return (right_ - left_) * ClothSpace::kWidth / kPleats; }

glm::vec2 AccordionFold::FoldingCoordinates(glm::vec2 uv) const {
    return {(uv.x - left_) / (right_ - left_) * kPleats, 0.5f};
}

FoldedPoint AccordionFold::Fold(glm::vec2 uv) const {
    const float s = std::clamp(FoldingCoordinates(uv).x, 0.0f, static_cast<float>(kPleats));
    // The right edge gives s = 6, which would be pleat 6; it is held to 5, the last.
    const int pleat = std::min(static_cast<int>(std::floor(s)), kPleats - 1);
    const float f = s - static_cast<float>(pleat);
    // Odd pleats run backwards: s = 2.25 and s = 3.75 both give g = 0.25, so they lie on top of
    // each other.
    const float g = pleat % 2 == 0 ? f : 1.0f - f;
    return {{(g - 0.5f) * PleatWidth(), ClothSpace::ToTable(uv).y}, pleat};
}

glm::vec3 AccordionFold::Pose(glm::vec2 uv, float progress) const {
    glm::vec3 pose = TieFold::Pose(uv, progress);
    const float s = std::clamp(FoldingCoordinates(uv).x, 0.0f, static_cast<float>(kPleats));
    const int pleat = std::min(static_cast<int>(std::floor(s)), kPleats - 1);
    pose.y += PleatRise(s - static_cast<float>(pleat), pleat % 2 == 1, PleatWidth(), progress);
    return pose;
}

std::vector<BandPlacement> AccordionFold::Bands() const {
    std::vector<BandPlacement> bands;
    for (const float at : {0.2f, 0.5f, 0.8f}) {
        bands.push_back(BandAt({0.0f, bottom_ + (top_ - bottom_) * at}, 0.0f, PleatWidth() * 0.5f));
    }
    return bands;
}

}  // namespace dye
