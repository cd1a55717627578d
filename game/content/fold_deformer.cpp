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

void FoldDeformer::Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const {
    const std::vector<glm::vec2>& uv = rest.Uv0();
    const std::size_t count = std::min(positions.size(), uv.size());
    for (std::size_t i = 0; i < count; ++i) positions[i] = fold_->Pose(uv[i], progress_);
}

}  // namespace dye
