#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace eng {

class RenderTexture;
class Scene;

// What a camera wipes before it draws: everything, only depth (to draw over the cameras
// before it), or nothing.
enum class CameraClear { Color, Depth, None };

// A perspective view from its object's transform. The renderer draws through it; game
// code moves it and changes its field of view.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float FieldOfView = 60.0f;  // vertical, degrees
    // On a view narrower than this aspect (width over height) the camera keeps the width it
    // would see at this aspect and shows more above and below, instead of cutting the sides
    // off; 0 keeps the vertical field of view on every shape.
    float KeepWidthBelowAspect = 0.0f;
    float NearClip = 0.05f;
    float FarClip = 100.0f;
    // Cameras draw in ascending depth; a later one draws over the earlier ones.
    float Depth = 0.0f;
    // Where it draws; the screen when empty.
    std::shared_ptr<RenderTexture> Target;
    CameraClear Clear = CameraClear::Color;
    glm::vec4 ClearColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Width over height of what it renders into: the target, or the screen.
    float Aspect() const;
    void SetAspectOverride(float aspect) { aspectOverride_ = aspect; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // Pixels of what it renders into: the target, or the screen.
    glm::vec2 ViewportSize() const;
    // Where a world point shows, in pixels from the viewport's lower-left corner; nothing for a
    // point behind the camera.
    std::optional<glm::vec2> WorldToScreenPoint(glm::vec3 world) const;

    // The first active camera tagged as the main camera.
    static Camera* Main(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspectOverride_ = 0.0f;
};

}  // namespace eng
