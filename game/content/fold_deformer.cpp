/*
 * Poses each vertex through the tie from its texture coordinate, using precomputed folding
 * coordinates when their count matches the mesh. The revision rises only when the clamped progress
 * changes, so an equal PoseRevision means an unchanged pose.
 */
#include "game/content/fold_deformer.h"

#include <algorithm>

#include "engine/gfx/mesh.h"

namespace dye {

void FoldDeformer::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress == progress_) return;
    progress_ = progress;
    ++revision_;
}

std::shared_ptr<const FoldDeformer::Coordinates> FoldDeformer::CoordinatesOf(const TieFold& fold, const eng::Mesh& rest) {
    auto coordinates = std::make_shared<Coordinates>();
    coordinates->reserve(rest.Uv0().size());
    for (const glm::vec2& uv : rest.Uv0()) coordinates->push_back(fold.FoldingCoordinates(uv));
    return coordinates;
}

void FoldDeformer::Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const {
    const std::vector<glm::vec2>& uv = rest.Uv0();
    // The shorter length bounds the loops; positions beyond the last texture coordinate are left
    // as they were.
    const std::size_t count = std::min(positions.size(), uv.size());
    if (coordinates_ && coordinates_->size() == uv.size()) {
        for (std::size_t i = 0; i < count; ++i) positions[i] = fold_->PoseAt(uv[i], (*coordinates_)[i], progress_);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) positions[i] = fold_->Pose(uv[i], progress_);
}

}  // namespace dye
