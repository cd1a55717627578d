/*
 * Tweens the main camera to a stored view, moving position, rotation and, if the view has one,
 * field of view together. The view is the component's custom one or the starting one read from the
 * camera's MainCameraZoomable. Awake finds the camera; Start and the one-argument Zoom both make
 * sure the starting view is cached, whichever runs first.
 */
#include "game/ui/zoomable.h"

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/rotation.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/ui/main_camera_zoomable.h"

namespace dye {

void Zoomable::Awake() { mainCamera_ = eng::Camera::Main(GetScene()); }

void Zoomable::Start() { CacheOriginalZoom(); }

void Zoomable::CacheOriginalZoom() {
    if (hasOriginalZoom_) return;
    eng::Camera* camera = mainCamera_.Get();
    const auto* start = camera ? camera->GetObject().GetComponent<MainCameraZoomable>() : nullptr;
    if (!start) {
        // The flag stays unset on failure, so the next Zoom(duration) or Start looks again.
        eng::Log::Error("Zoomable on '" + Name() + "': the main camera has no MainCameraZoomable");
        return;
    }
    originalZoomData_ = start->ZoomData;
    hasOriginalZoom_ = true;
}

std::shared_ptr<eng::Tween> Zoomable::Zoom(float duration) {
    // A phase can be zoomed to before its first frame; the starting view is needed now.
    CacheOriginalZoom();
    return Zoom(HasCustomZoom ? ZoomData : originalZoomData_, duration);
}

std::shared_ptr<eng::Tween> Zoomable::Zoom(const dye::ZoomData& zoomData, float duration) {
    eng::TweenManager& tweens = GetScene().Tweens();
    auto sequence = tweens.CreateSequence();
    eng::Camera* camera = mainCamera_.Get();
    // Without a camera the caller still gets a sequence, just an empty one, and need not test for
    // null.
    if (!camera) return sequence;
    eng::Transform& transform = camera->GetTransform();
    // The tween callbacks run long after this call returns, so they hold a Ref and test it each
    // time; a camera destroyed halfway is then skipped.
    const eng::Ref<eng::Camera> target(camera);
    sequence->Append(tweens.To<glm::vec3>(
        [target] { return target ? target->GetTransform().Position() : glm::vec3(0.0f); },
        [target](const glm::vec3& value) {
            if (target) target->GetTransform().SetPosition(value);
        },
        zoomData.Position, duration));
    sequence->Join(tweens.To<glm::quat>(
        [target] { return target ? target->GetTransform().Rotation() : glm::quat(1, 0, 0, 0); },
        [target](const glm::quat& value) {
            if (target) target->GetTransform().SetRotation(value);
        },
        eng::QuaternionFromEuler(zoomData.Rotation), duration));
    if (zoomData.FieldOfView > 0.0f) {
        sequence->Join(tweens.To<float>([target] { return target ? target->FieldOfView : 0.0f; },
                                        [target](const float& value) {
                                            if (target) target->FieldOfView = value;
                                        },
                                        zoomData.FieldOfView, duration));
    }
    sequence->SetTarget(&transform);
    return sequence;
}

}  // namespace dye
