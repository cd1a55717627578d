#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"

namespace eng {

class Scene;

// A perspective view from its object's transform. The renderer draws through it; game
// code moves it and changes its field of view.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClip = 0.05f;
    float FarClip = 100.0f;

    // Width over height of what it renders into; the screen unless a target says otherwise.
    float Aspect() const;
    void SetAspectOverride(float aspect) { aspectOverride_ = aspect; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // The first active camera tagged as the main camera.
    static Camera* Main(const Scene& scene);

private:
    float aspectOverride_ = 0.0f;
};

}  // namespace eng
