#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/i_render_pass.h"

namespace eng {

class Camera;
class Frustum;
class MeshRenderer;
class Scene;

// The forward renderer. Each frame every active camera of the scene, in ascending Depth,
// clears its target (or the screen) and draws the opaque renderers nearest first, then
// the transparent ones farthest first, skipping those wholly outside its view; then the
// overlay passes draw onto the screen in ascending order. Materials receive the standard uniforms before each draw:
//   mat4 _Model, _NormalMatrix (inverse transpose of _Model), _View, _Projection;
//   vec3 _CameraPosition, _LightDirection (unit, from surfaces towards the light);
//   vec4 _LightColor, _AmbientColor.
// Without a live GL context it draws nothing. Once warm a frame allocates nothing.
class Renderer {
public:
    static constexpr int kParticlesPassOrder = 100;
    static constexpr int kCanvasPassOrder = 200;

    // Used when the scene has no enabled Light.
    glm::vec3 LightDirection{0.3f, 0.85f, -0.45f};
    glm::vec4 LightColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 AmbientColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Passes of equal order run in the order they were added. The pass must stay alive
    // until it is removed.
    void AddOverlayPass(IRenderPass& pass, int order);
    void RemoveOverlayPass(IRenderPass& pass);

    // One frame of the scene onto the screen of the given size (the default framebuffer).
    void Render(Scene& scene, glm::ivec2 screenSize);

    // Draws one camera now, into its target or the screen, whatever its state: for
    // captures that must not wait for the next frame.
    void RenderCamera(Camera& camera, glm::ivec2 screenSize);

    // Meshes drawn by the cameras since the last Render began; those wholly outside a camera's
    // view are skipped and not counted.
    int DrawCalls() const { return drawCalls_; }

private:
    struct Draw {
        MeshRenderer* renderer;
        glm::mat4 model;
        float depth;  // along the camera's forward
        std::uint32_t sequence;
    };
    struct CameraEntry {
        Camera* camera;
        float depth;
        std::uint32_t sequence;
    };
    struct OverlayEntry {
        IRenderPass* pass;
        int order;
    };

    void CollectDraws(const Camera& camera, const Frustum& frustum);
    void ChooseLight(Scene& scene);
    void DrawList(const std::vector<Draw>& draws, const glm::mat4& view, const glm::mat4& projection,
                  glm::vec3 cameraPosition);

    std::vector<CameraEntry> cameras_;
    std::vector<Draw> opaque_;
    std::vector<Draw> transparent_;
    std::vector<OverlayEntry> overlays_;

    struct FrameLight {
        glm::vec3 toLight{0.0f, 1.0f, 0.0f};
        glm::vec4 color{0.5f};
        glm::vec4 ambient{0.5f};
    };
    FrameLight light_;
    int drawCalls_ = 0;
};

}  // namespace eng
