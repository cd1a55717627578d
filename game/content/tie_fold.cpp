/*
 * Picks a concrete fold by name and supplies the motion the folds share. Pose asks the subclass's
 * Fold for a point's table place and layer, slides the point there in a straight line and adds two
 * heights: the layer's rise and a passing lift.
 */
#include "game/content/tie_fold.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

#include "game/content/accordion_fold.h"
#include "game/content/bullseye_fold.h"
#include "game/content/cloth_space.h"
#include "game/content/crumple_fold.h"
#include "game/content/half_fold.h"
#include "game/content/spiral_fold.h"
#include "game/content/sunburst_fold.h"

namespace dye {

namespace {

// Space between the stack and the inside of a band.
constexpr float kBandClearance = 0.012f;

}  // namespace

// Names match exactly, case included; a new tie needs a branch here and an entry in kTies.
std::unique_ptr<TieFold> TieFold::ForTie(std::string_view tie, const OutfitOutline& outline) {
    if (tie == "accordion") return std::make_unique<AccordionFold>(outline);
    if (tie == "sunburst") return std::make_unique<SunburstFold>(outline);
    if (tie == "spiral") return std::make_unique<SpiralFold>(outline);
    if (tie == "bullseye") return std::make_unique<BullseyeFold>(outline);
    if (tie == "crumple") return std::make_unique<CrumpleFold>(outline);
    if (tie == "half_fold") return std::make_unique<HalfFold>(outline);
    throw std::invalid_argument("unknown tie '" + std::string(tie) + "'");
}

TieFold::TieFold(std::string tie, int layerCount) : tie_(std::move(tie)), layerCount_(layerCount) {}

// The sine is zero at both ends, so flat and folded poses keep their heights. Half way, cloth
// travelling 0.5 gains 0.02 + 0.08 = 0.10.
float TieFold::GatherLift(float travel, float progress) {
    return std::sin(std::numbers::pi_v<float> * progress) * (0.02f + 0.16f * travel);
}

// Peaks at across 0.5: a mirrored pleat 0.2 wide stands 0.1 high half way.
float TieFold::PleatRise(float across, bool mirrored, float width, float progress) {
    if (!mirrored) return 0.0f;
    return (0.5f - std::fabs(across - 0.5f)) * width * std::sin(std::numbers::pi_v<float> * progress);
}

glm::vec3 TieFold::Pose(glm::vec2 uv, float progress) const {
    const glm::vec2 flat = ClothSpace::ToTable(uv);
    const FoldedPoint folded = Fold(uv);
    const glm::vec2 table = flat + (folded.Table - flat) * progress;
    const float y = StackRise(folded.Layer, progress) + GatherLift(glm::length(folded.Table - flat), progress);
    return {table.x, y, table.y};
}

// With two layers the stack is 0.018 high, so the centre is 0.009 and the half height 0.021.
BandPlacement TieFold::BandAt(glm::vec2 table, float yaw, float halfWidth) const {
    const float halfHeight = StackHeight() * 0.5f + kBandClearance;
    return {{table.x, StackHeight() * 0.5f, table.y}, yaw, {halfWidth + kBandClearance, halfHeight}};
}

}  // namespace dye
