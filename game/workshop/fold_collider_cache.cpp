/*
 * A short list searched by exact progress, where keeping a third pose drops the one kept longest
 * ago; finding a pose does not renew its age.
 */
#include "game/workshop/fold_collider_cache.h"

#include <algorithm>

namespace dye {

std::shared_ptr<const eng::TriangleMeshShape> FoldColliderCache::Find(float progress) const {
    const auto found = std::find_if(poses_.begin(), poses_.end(), [progress](const auto& pose) { return pose.first == progress; });
    return found == poses_.end() ? nullptr : found->second;
}

void FoldColliderCache::Keep(float progress, std::shared_ptr<const eng::TriangleMeshShape> shape) {
    // Dropping the old entry first keeps a repeated progress from pushing out the other pose.
    std::erase_if(poses_, [progress](const auto& pose) { return pose.first == progress; });
    if (poses_.size() == kPoses) poses_.erase(poses_.begin());
    poses_.emplace_back(progress, std::move(shape));
}

}  // namespace dye
