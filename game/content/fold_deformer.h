#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/i_mesh_deformer.h"
#include "game/content/tie_fold.h"

namespace dye {

// Poses the flat cloth by its tie: each vertex goes where the tie puts its texture coordinate at
// the current Progress. The vertices' folding coordinates do not depend on Progress: given them
// (one per rest vertex, shared by every model of the outfit and tie), a pose skips what only
// they cost, such as the crumple's noise.
class FoldDeformer : public eng::IMeshDeformer {
public:
    using Coordinates = std::vector<glm::vec2>;

    explicit FoldDeformer(std::shared_ptr<const TieFold> fold, std::shared_ptr<const Coordinates> coordinates = {})
        : fold_(std::move(fold)), coordinates_(std::move(coordinates)) {}

    // The fold's coordinates of every vertex of the rest mesh, in vertex order.
    static std::shared_ptr<const Coordinates> CoordinatesOf(const TieFold& fold, const eng::Mesh& rest);

    const TieFold& GetFold() const { return *fold_; }

    // Clamped to 0..1.
    void SetProgress(float progress);
    float Progress() const { return progress_; }

    std::uint64_t PoseRevision() const override { return revision_; }
    void Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const override;

private:
    std::shared_ptr<const TieFold> fold_;
    std::shared_ptr<const Coordinates> coordinates_;
    float progress_ = 0.0f;
    std::uint64_t revision_ = 1;
};

}  // namespace dye
