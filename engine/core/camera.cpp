/*
 * Turns a camera's transform and lens settings into view and projection matrices and maps world
 * points to viewport pixels. Enabled cameras register in the scene's EnabledSet, which Main
 * searches by tag. ViewportSize feeds both Aspect and the pixel mapping, whereas an aspect
 * override changes only the projection.
 */
#include "engine/core/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/enabled_set.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/render_texture.h"

namespace eng {
void Camera::OnEnable() { GetScene().Service<EnabledSet<Camera>>().Add(this); }

void Camera::OnDisable() { GetScene().Service<EnabledSet<Camera>>().Remove(this); }

float Camera::Aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const glm::vec2 size = ViewportSize();
    // A view of zero height gets aspect 1 instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::vec2 Camera::ViewportSize() const {
    if (Target) return {static_cast<float>(Target->Width()), static_cast<float>(Target->Height())};
    return GetObject().GetScene().GetInput().ScreenSize();
}

std::optional<glm::vec2> Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    // In this projection w is the distance along the view direction, so zero or less means level
    // with the camera or behind it.
    if (clip.w <= 0.0f) return std::nullopt;
    // Dividing by w gives -1..1, which is moved to 0..1 and scaled: x = 0 on a 540 pixel wide view
    // lands at 270. Points outside the view give pixels outside the viewport.
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * ViewportSize();
}

glm::mat4 Camera::ViewMatrix() const {
    // Cameras look down their local +z, as every other transform's forward, with +x to the
    // right and +y up on screen: a left-handed view, as the content is authored.
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    return glm::lookAtLH(position, position + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    float fieldOfView = glm::radians(FieldOfView);
    // Width follows tan(fov / 2) * aspect, so the tangent grows as the aspect shrinks. With 60
    // degrees, a limit of 1.0 and an aspect of 0.5, it goes from 0.577 to 1.155, about 98 degrees.
    if (aspect > 0.0f && aspect < KeepWidthBelowAspect)
        fieldOfView = 2.0f * std::atan(std::tan(fieldOfView * 0.5f) * KeepWidthBelowAspect / aspect);
    return glm::perspectiveLH_NO(fieldOfView, aspect, NearClip, FarClip);
}

Camera* Camera::Main(Scene& scene) {
    for (Camera* camera : scene.Service<EnabledSet<Camera>>().Items()) {
        if (camera->GetObject().Tag() == kMainCameraTag) return camera;
    }
    return nullptr;
}

}  // namespace eng
