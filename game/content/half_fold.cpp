/*
 * Maps points of the flat cloth to their place once the left half lies on the right, both as the
 * finished fold and as a pose along the way. The constructor takes the cut to table coordinates
 * once and keeps its reach and extent. Fold, Pose and Bands shift by half that reach, so they must
 * change together to stay aligned.
 */
#include "game/content/half_fold.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/content/cloth_space.h"

namespace dye {

HalfFold::HalfFold(const OutfitOutline& outline) : TieFold("half_fold", 2) {
    float bottom = 0.0f;
    float top = 0.0f;
    for (const glm::vec2& point : outline.Polygon()) {
        const glm::vec2 table = ClothSpace::ToTable(point);
        outline_.push_back(table);
        reach_ = std::max(reach_, std::fabs(table.x));
        bottom = std::min(bottom, table.y);
        top = std::max(top, table.y);
    }
    bottom_ = bottom;
    top_ = top;
}

FoldedPoint HalfFold::Fold(glm::vec2 uv) const {
    const glm::vec2 flat = ClothSpace::ToTable(uv);
    // Centred on the origin: the crease half the folded width to the left.
    return {{std::fabs(flat.x) - reach_ * 0.5f, flat.y}, flat.x < 0.0f ? 1 : 0};
}

// At progress 1 the cosine is -1 and x becomes |x| - reach / 2, the place Fold gives.
glm::vec3 HalfFold::Pose(glm::vec2 uv, float progress) const {
    const glm::vec2 flat = ClothSpace::ToTable(uv);
    const float shift = -reach_ * 0.5f * progress;
    if (flat.x >= 0.0f) return {flat.x + shift, StackRise(0, progress), flat.y};
    // The left half turns over the centre line like a page.
    const float angle = std::numbers::pi_v<float> * progress;
    // Halfway through, a point at x = -0.2 stands upright over the crease at height 0.2, plus its
    // stack rise.
    const float x = flat.x * std::cos(angle);
    const float y = -flat.x * std::sin(angle) + StackRise(1, progress);
    return {x + shift, y, flat.y};
}

std::vector<BandPlacement> HalfFold::Bands() const {
    std::vector<BandPlacement> bands;
    for (const float at : {0.25f, 0.5f, 0.75f}) {
        const float z = bottom_ + (top_ - bottom_) * at;
        // As wide as the folded cloth at its row, from the crease out.
        const float width = WidthAt(z);
        // With a reach of 0.4 and a width of 0.3 the centre is at -0.05, covering -0.2 to 0.1.
        bands.push_back(BandAt({width * 0.5f - reach_ * 0.5f, z}, 0.0f, width * 0.5f));
    }
    return bands;
}

float HalfFold::WidthAt(float z) const {
    float width = 0.0f;
    for (std::size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
        const glm::vec2 a = outline_[j];
        const glm::vec2 b = outline_[i];
        // Counting one end as above and the other as not skips level edges, so the division below
        // never meets a zero height.
        if ((a.y > z) == (b.y > z)) continue;
        width = std::max(width, std::fabs(a.x + (z - a.y) * (b.x - a.x) / (b.y - a.y)));
    }
    return width;
}

}  // namespace dye
