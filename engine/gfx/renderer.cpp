/*
 * Turns a scene into one GL frame. Render sorts the enabled cameras, hands them one by one to
 * RenderCamera, then binds the screen again for the overlay passes. For each camera the target is
 * bound and cleared, the visible meshes are gathered into opaque_ and transparent_, light_ is
 * filled, and DrawList passes it all to the materials. Those lists and light_ are scratch members
 * that the next camera overwrites, so RenderCamera must not be called from inside a draw.
 */
#include "engine/gfx/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/camera.h"
#include "engine/core/enabled_set.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/frustum.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/light.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/render_texture.h"

namespace eng {
namespace {

void BindScreen(glm::ivec2 screenSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
}

// Acts on whichever framebuffer is bound, so the caller binds the target first.
void ClearBound(CameraClear clear, glm::vec4 color) {
    if (clear == CameraClear::None) return;
    // Clears obey the masks and scissor the last material left behind.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    if (clear == CameraClear::Color) {
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours already there, so this camera's meshes land on top of what earlier
        // cameras drew.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

}  // namespace

void Renderer::AddOverlayPass(IRenderPass& pass, int order) {
    assert(std::none_of(overlays_.begin(), overlays_.end(), [&](const OverlayEntry& e) { return e.pass == &pass; }) &&
           "Renderer::AddOverlayPass: the pass is already added");
    // upper_bound finds the first entry with a greater order, which puts a newcomer after its
    // equals: adding 100 to the orders 100, 200 gives 100, new 100, 200.
    const auto after = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                        [](int value, const OverlayEntry& entry) { return value < entry.order; });
    overlays_.insert(after, {&pass, order});
}

// A pass that was not added is ignored. This must not run from inside a pass's Render, because
// Renderer::Render is walking overlays_ then.
void Renderer::RemoveOverlayPass(IRenderPass& pass) {
    std::erase_if(overlays_, [&](const OverlayEntry& entry) { return entry.pass == &pass; });
}

void Renderer::Render(Scene& scene, glm::ivec2 screenSize) {
    if (!GpuContext::IsLive()) return;
    // Reset only here, so a RenderCamera call made between frames adds to the count.
    drawCalls_ = 0;
    cameras_.clear();
    const std::vector<Camera*>& enabled = scene.Service<EnabledSet<Camera>>().Items();
    bool screenDrawn = false;
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        Camera* camera = enabled[i];
        // std::sort is not stable, so the index in the enabled list breaks ties: depths 1, 0, 1
        // are drawn as entries 1, 0, 2.
        cameras_.push_back({camera, camera->Depth, static_cast<std::uint32_t>(i)});
        if (!camera->Target) screenDrawn = true;
    }
    std::sort(cameras_.begin(), cameras_.end(), [](const CameraEntry& a, const CameraEntry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
    });
    if (!screenDrawn) {
        // Nothing covers the screen: show black rather than whatever the last frame left.
        BindScreen(screenSize);
        ClearBound(CameraClear::Color, {0.0f, 0.0f, 0.0f, 1.0f});
    }
    for (const CameraEntry& entry : cameras_) RenderCamera(*entry.camera, screenSize);

    BindScreen(screenSize);
    for (const OverlayEntry& overlay : overlays_) overlay.pass->Render(screenSize);
}

void Renderer::RenderCamera(Camera& camera, glm::ivec2 screenSize) {
    if (!GpuContext::IsLive()) return;
    if (camera.Target) {
        // Without its target the camera is skipped; its clear and meshes would otherwise land in
        // whatever framebuffer is bound.
        if (!camera.Target->BindTarget()) return;
    } else {
        BindScreen(screenSize);
    }
    ClearBound(camera.Clear, camera.ClearColor);

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    CollectDraws(camera, Frustum(projection * view));
    ChooseLight(camera.GetScene());
    const glm::vec3 position = camera.GetTransform().Position();
    // Cameras see the world left-handed (+x to the right while looking down +z), which
    // mirrors the winding on screen: front faces are the clockwise ones here.
    glFrontFace(GL_CW);
    DrawList(opaque_, view, projection, position);
    DrawList(transparent_, view, projection, position);
    glFrontFace(GL_CCW);
}

void Renderer::CollectDraws(const Camera& camera, const Frustum& frustum) {
    opaque_.clear();
    transparent_.clear();
    Scene& scene = camera.GetScene();
    const glm::vec3 position = camera.GetTransform().Position();
    const glm::vec3 forward = camera.GetTransform().Forward();
    const std::vector<MeshRenderer*>& enabled = scene.Service<EnabledSet<MeshRenderer>>().Items();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        MeshRenderer* renderer = enabled[i];
        if (!renderer->Visible || !renderer->GetMesh() ||
            renderer->DrawnMaterial() == nullptr) {
            continue;
        }
        const glm::mat4 model = renderer->GetTransform().LocalToWorld();
        const Mesh::Bounds& bounds = renderer->GetMesh()->LocalBounds();
        if (!frustum.Overlaps(bounds.min, bounds.max, model)) continue;
        // model[3] is the mesh's origin in world space, so depth measures that point and not the
        // nearest surface. With the camera at (0, 0, -10) looking along +z, an origin at (3, 0, 5)
        // gives 15; the sideways 3 does not count.
        const float depth = glm::dot(glm::vec3(model[3]) - position, forward);
        const Draw draw{renderer, model, depth, static_cast<std::uint32_t>(i)};
        if (renderer->Queue == RenderQueue::Transparent) {
            transparent_.push_back(draw);
        } else {
            opaque_.push_back(draw);
        }
    }
    // Nearest first lets the depth test skip hidden opaque pixels; blending needs the reverse.
    std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const Draw& a, const Draw& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
}

void Renderer::ChooseLight(Scene& scene) {
    const std::vector<Light*>& lights = scene.Service<EnabledSet<Light>>().Items();
    if (!lights.empty()) {
        light_ = {lights.front()->DirectionToLight(), lights.front()->Color, lights.front()->Ambient};
        return;
    }
    // Normalising a zero vector would divide by zero, so that case falls back to straight up.
    const glm::vec3 toLight = glm::length(LightDirection) > 0.0f ? glm::normalize(LightDirection) : glm::vec3(0, 1, 0);
    light_ = {toLight, LightColor, AmbientColor};
}

void Renderer::DrawList(const std::vector<Draw>& draws, const glm::mat4& view, const glm::mat4& projection,
                        glm::vec3 cameraPosition) {
    for (const Draw& draw : draws) {
        Material& material = *draw.renderer->DrawnMaterial();
        material.SetMatrix("_Model", draw.model);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
        // with scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), where the plain model
        // matrix would give (2, 1, 0).
        material.SetMatrix("_NormalMatrix", glm::transpose(glm::inverse(draw.model)));
        material.SetMatrix("_View", view);
        material.SetMatrix("_Projection", projection);
        material.SetVector("_CameraPosition", glm::vec4(cameraPosition, 1.0f));
        material.SetVector("_LightDirection", glm::vec4(light_.toLight, 0.0f));
        material.SetColor("_LightColor", light_.color);
        material.SetColor("_AmbientColor", light_.ambient);
        // A failed Bind skips the mesh, and a draw counts only when both calls succeed.
        if (material.Bind() && draw.renderer->GetMesh()->Draw()) ++drawCalls_;
    }
}

}  // namespace eng
