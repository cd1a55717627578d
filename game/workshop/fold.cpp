/*
 * Keeps the fold as one number, the animator's "Progress": SetFold writes it, GetFold reads it
 * back, and AnimateFold tweens through that pair. SetMeshCollider turns the pose of that number
 * into a collider shape, taken from the cache when it has one and baked from the renderer
 * otherwise. Changing the fold leaves the collider as it was, so SetMeshCollider has to follow
 * once the pose is final; Start does both for the flat pose.
 */
#include "game/workshop/fold.h"

#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/workshop/fold_collider_cache.h"

namespace dye {

void Fold::Start() {
    SetFold(0.0f);
    SetMeshCollider();
}

// AnimateFold marks its tween with this component as the target, which is how a tween still
// running is found here.
void Fold::OnDestroy() { GetScene().Tweens().KillTarget(this); }

void Fold::SetFold(float percent) {
    if (Animator) Animator->SetFloat("Progress", percent);
}

float Fold::GetFold() const { return Animator ? Animator->GetFloat("Progress") : 0.0f; }

eng::Routine Fold::AnimateFold(float fillPercent, float animatedFillDuration) {
    const eng::Ref<Fold> self(this);
    auto tween = GetScene().Tweens().To<float>([self] { return self ? self->GetFold() : 0.0f; },
                                               [self](const float& value) {
                                                   if (self) self->SetFold(value);
                                               },
                                               fillPercent, animatedFillDuration);
    tween->SetTarget(this);
    co_await tween;
}

void Fold::SetMeshCollider() {
    if (!Renderer || !BakedCollider) {
        eng::Log::Error("Fold on '" + Name() + "': no renderer or no collider to bake the fold into");
        return;
    }
    eng::Transform& transform = GetTransform();
    const glm::vec3 localScale = transform.LocalScale();
    const glm::vec3 worldScale = transform.LossyScale();
    // The bake divides by each of these components.
    if (worldScale.x == 0.0f || worldScale.y == 0.0f || worldScale.z == 0.0f) {
        eng::Log::Error("Fold on '" + Name() + "': cannot bake the fold at a world scale of zero");
        return;
    }
    // The pose of the "Progress" just set, not of the last frame.
    if (Animator) Animator->Evaluate(0.0f);
    const float progress = GetFold();
    if (BakedShapes) {
        // Needs the very same float progress; a hit skips the bake altogether.
        if (std::shared_ptr<const eng::TriangleMeshShape> shape = BakedShapes->Find(progress)) {
            BakedCollider->SetShape(std::move(shape));
            return;
        }
    }
    // With a local scale of 2 under a parent of 3 the world scale is 6; 2 / 6 under that parent
    // gives 1.
    transform.SetLocalScale(localScale / worldScale);
    eng::Mesh baked(Name() + " baked");
    Renderer->BakeMesh(baked);
    // Only a shape the collider accepted is kept for the other models.
    if (BakedCollider->SetMesh(baked) && BakedShapes) BakedShapes->Keep(progress, BakedCollider->GetShape());
    transform.SetLocalScale(localScale);
}

}  // namespace dye
