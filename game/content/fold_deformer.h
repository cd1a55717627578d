#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "engine/gfx/i_mesh_deformer.h"
#include "game/content/tie_fold.h"

namespace dye {

// Poses the flat cloth by its tie: each vertex goes where the tie puts its texture coordinate at
// the current Progress.
class FoldDeformer : public eng::IMeshDeformer {
public:
    explicit FoldDeformer(std::shared_ptr<const TieFold> fold) : fold_(std::move(fold)) {}

    const TieFold& GetFold() const { return *fold_; }

    // Clamped to 0..1.
    void SetProgress(float progress);
    float Progress() const { return progress_; }

    std::uint64_t PoseRevision() const override { return revision_; }
    void Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const override;

private:
    std::shared_ptr<const TieFold> fold_;
    float progress_ = 0.0f;
    std::uint64_t revision_ = 1;
};

}  // namespace dye
