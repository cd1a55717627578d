#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Animator;
class DeformedMeshRenderer;
class MeshCollider;
}  // namespace eng

namespace dye {

class FoldColliderCache;

// Drives the shirt's fold through the animator's "Progress" and bakes the pose into the
// collider that the paint rays hit. Lives on the shirt's cloth object, beside its renderer and
// collider.
class Fold : public eng::Component {
public:
    eng::Ref<eng::Animator> Animator;
    eng::Ref<eng::DeformedMeshRenderer> Renderer;
    eng::Ref<eng::MeshCollider> BakedCollider;
    // Shapes already baked for this outfit and tie, shared by its models; null bakes every time.
    std::shared_ptr<FoldColliderCache> BakedShapes;

    void SetFold(float percent);
    // 0 without an animator.
    float GetFold() const;
    // Tweens the fold from where it is to fillPercent over the seconds (default easing), and
    // ends when the tween has.
    eng::Routine AnimateFold(float fillPercent, float animatedFillDuration);
    // Bakes the pose of the current "Progress" into BakedCollider, with the cloth object's world
    // scale made 1 while it does, since the collider applies that scale itself; a pose that
    // BakedShapes holds is taken from there.
    void SetMeshCollider();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace dye
