#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/gfx/i_render_pass.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/ui/canvas_geometry.h"

namespace eng {

class EventSystem;
class Scene;

// The overlay pass that draws a scene's screen-space canvases over whatever the bound
// framebuffer holds: every enabled root canvas of the scene's EventSystem, back to
// front, each laid out for the target's size, batched into one dynamic mesh per run of
// graphics that share a texture and a clip rectangle. Meshes and buffers are reused,
// and a batch whose vertices did not change is not uploaded again, so an idle screen
// costs only its draw calls.
class CanvasRenderer : public IRenderPass {
public:
    // The stages from the folder, "ui.vert" and "ui.frag"; throws GfxError when they
    // cannot be read. The scene must outlive the pass.
    CanvasRenderer(Scene& scene, const std::filesystem::path& shaderDirectory);
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Lays out and gathers the canvases without drawing (needs no GL context).
    const CanvasGeometry& Collect(glm::ivec2 targetSize);
    // Collect, then draw with a viewport over the whole target; draws nothing without a
    // live context.
    void Render(glm::ivec2 targetSize) override;

    std::size_t LastDrawCalls() const { return drawCalls_; }
    // Bytes sent to the GPU by the last Render.
    std::size_t LastUploadBytes() const { return uploadBytes_; }

private:
    EventSystem* FindEventSystem();
    void UpdateMesh(Mesh& mesh, const CanvasGeometry::Batch& batch);

    Scene& scene_;
    Material material_;
    CanvasGeometry geometry_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    Ref<EventSystem> events_;
    bool warnedNoEvents_ = false;
    std::size_t drawCalls_ = 0;
    std::size_t uploadBytes_ = 0;
};

}  // namespace eng
