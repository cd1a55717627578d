#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/content/band_placement.h"
#include "game/content/folded_point.h"
#include "game/content/outfit_outline.h"

namespace dye {

// A tie: a function from the flat shirt to its folded pose. At Progress 1 every point of cloth
// lies at a table position in a layer of the stack; layer k lies at height LayerHeight(k), so no
// two layers share a height and a ray straight down crosses each layer once. Within one layer
// no two points of cloth meet. A drop through the stack therefore dyes one place per layer, and
// those places lie apart on the flat shirt: the tie's pattern comes out of the fold.
//
// Between 0 and 1 each point travels from its flat place to its folded one in the tie's own
// coordinates, lifted a little in the middle of the motion so the cloth gathers instead of
// passing through itself.
class TieFold {
public:
    static constexpr std::array<std::string_view, 6> kTies = {"accordion", "sunburst", "spiral",
                                                              "bullseye",  "crumple",  "half_fold"};
    // A few millimetres at shirt scale: enough to see the stack.
    static constexpr float kThickness = 0.012f;
    // Height of the bottom layer, clear of the table.
    static constexpr float kLift = 0.006f;

    // The tie folded to fit the outfit. Throws std::invalid_argument naming an unknown tie.
    static std::unique_ptr<TieFold> ForTie(std::string_view tie, const OutfitOutline& outline);

    virtual ~TieFold() = default;
    TieFold(const TieFold&) = delete;
    TieFold& operator=(const TieFold&) = delete;

    const std::string& Tie() const { return tie_; }
    int LayerCount() const { return layerCount_; }
    float LayerHeight(int layer) const { return kLift + static_cast<float>(layer) * kThickness; }
    // Height of the top of the stack.
    float StackHeight() const { return LayerHeight(layerCount_ - 1); }

    virtual FoldedPoint Fold(glm::vec2 uv) const = 0;
    // The tie's folding coordinates: its creases lie where one of them is a whole number, so the
    // cloth can be cut along them. A tie that folds only one way keeps the second constant.
    virtual glm::vec2 FoldingCoordinates(glm::vec2 uv) const = 0;
    // The cloth at uv, at Progress 0 (flat) to 1 (folded), in the shirt's local frame.
    virtual glm::vec3 Pose(glm::vec2 uv, float progress) const;
    // Pose, for a point whose FoldingCoordinates are known already; a tie whose coordinates are
    // costly reuses them.
    virtual glm::vec3 PoseAt(glm::vec2 uv, [[maybe_unused]] glm::vec2 foldingCoordinates, float progress) const {
        return Pose(uv, progress);
    }
    // Where the cloth must be cut for this fold to open and close without tearing (the centre
    // the radial ties turn around), or nothing.
    virtual std::optional<glm::vec2> Seam() const { return std::nullopt; }
    // Where a dyer would put the bands on this fold.
    virtual std::vector<BandPlacement> Bands() const = 0;

protected:
    TieFold(std::string tie, int layerCount);

    // The cloth's rise to its layer's height. It comes late in the motion, so where a crease
    // parts two layers its lips stay together until the layers cover each other.
    float StackRise(int layer, float progress) const { return progress * progress * LayerHeight(layer); }
    // Height added in the middle of the motion: more for cloth that travels further.
    static float GatherLift(float travel, float progress);
    // A mirrored pleat turns over as it folds: it narrows to nothing half way, so its middle
    // rises into a standing tent there while its creases stay on the cloth beside it.
    // `across` is 0..1 over the pleat, `width` its width on the table.
    static float PleatRise(float across, bool mirrored, float width, float progress);
    // A band standing across the bundle around its whole stack.
    BandPlacement BandAt(glm::vec2 table, float yaw, float halfWidth) const;

private:
    std::string tie_;
    int layerCount_;
};

}  // namespace dye
