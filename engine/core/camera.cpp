#include "engine/core/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

float Camera::Aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const glm::vec2 size = GetObject().GetScene().GetInput().ScreenSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Cameras look down their local +z, as every other transform's forward.
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    return glm::lookAt(position, position + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

Camera* Camera::Main(const Scene& scene) {
    for (Object* root : scene.Roots()) {
        std::vector<Camera*> cameras;
        root->GetComponentsInChildren(cameras);
        for (Camera* camera : cameras) {
            if (camera->GetObject().Tag() == kMainCameraTag && camera->Enabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace eng
