/*
 * Copies the object's position, Euler angles and field of view into ZoomData on Awake; the field
 * of view is 0 without a Camera.
 */
#include "game/ui/main_camera_zoomable.h"

#include "engine/core/camera.h"
#include "engine/core/object.h"

namespace dye {

void MainCameraZoomable::Awake() {
    const eng::Transform& transform = GetTransform();
    ZoomData.Position = transform.Position();
    ZoomData.Rotation = transform.EulerAngles();
    const auto* camera = GetObject().GetComponent<eng::Camera>();
    ZoomData.FieldOfView = camera ? camera->FieldOfView : 0.0f;
}

}  // namespace dye
