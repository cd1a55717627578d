#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/triangle_mesh_shape.h"

namespace dye {

// The collider shapes baked from one outfit and tie's fold, by fold progress: every pose is a
// function of its progress alone, so each level's shirt of the pair reuses them instead of
// building its tree again. Holds the last kPoses progresses asked for (the flat and the folded
// pose in play).
class FoldColliderCache {
public:
    static constexpr std::size_t kPoses = 2;

    // Null when the progress has no shape kept.
    std::shared_ptr<const eng::TriangleMeshShape> Find(float progress) const;
    void Keep(float progress, std::shared_ptr<const eng::TriangleMeshShape> shape);

private:
    // Oldest first.
    std::vector<std::pair<float, std::shared_ptr<const eng::TriangleMeshShape>>> poses_;
};

}  // namespace dye
