/*
 * Draws the root canvases as an overlay. Render first calls Collect, which lays out each canvas
 * and appends its triangles to the shared geometry, back to front. It then goes through the
 * batches in that order, sets the scissor, refreshes the mesh kept for that batch position and
 * draws it. Meshes stay from frame to frame so that UpdateMesh can compare the new data with what
 * they hold.
 */
#include "engine/ui/canvas_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace eng {
namespace {

// A view into the vector, not a copy; it is valid only until the geometry is next changed.
template <class T>
std::span<const T> Slice(const std::vector<T>& values, std::uint32_t first, std::uint32_t count) {
    return std::span<const T>(values.data() + first, count);
}

template <class T>
bool Same(std::span<const T> wanted, const std::vector<T>& stored) {
    // The size test comes first because std::equal takes its length from the first range alone.
    return wanted.size() == stored.size() && std::equal(wanted.begin(), wanted.end(), stored.begin());
}

}  // namespace

CanvasRenderer::CanvasRenderer(Scene& scene, const std::filesystem::path& shaderDirectory)
    : scene_(scene), material_(Shader::Load(shaderDirectory / "ui.vert", shaderDirectory / "ui.frag")) {
    material_.SetBlend(BlendMode::Alpha);
    // Order alone decides what is in front, so depth is neither tested nor written.
    material_.SetDepthTest(false);
    material_.SetDepthWrite(false);
    material_.SetCull(CullMode::Off);
}

CanvasRenderer::~CanvasRenderer() = default;

// Keeps the EventSystem once found and searches again when the reference is empty. The warning
// comes once per renderer, not every frame.
EventSystem* CanvasRenderer::FindEventSystem() {
    if (EventSystem* events = events_.Get()) return events;
    events_ = scene_.FindComponent<EventSystem>();
    if (!events_ && !warnedNoEvents_) {
        Log::Warning("CanvasRenderer: the scene has no EventSystem, so no canvas is drawn");
        warnedNoEvents_ = true;
    }
    return events_.Get();
}

const CanvasGeometry& CanvasRenderer::Collect(glm::ivec2 targetSize) {
    geometry_.Clear();
    if (EventSystem* events = FindEventSystem()) {
        for (Canvas* canvas : events->RootCanvases()) {
            // Layout comes before Populate, which reads the sizes and scale factor it sets.
            canvas->UpdateLayout(glm::vec2(targetSize));
            canvas->Populate(geometry_);
        }
    }
    return geometry_;
}

void CanvasRenderer::UpdateMesh(Mesh& mesh, const CanvasGeometry::Batch& batch) {
    const auto positions = Slice(geometry_.Positions(), batch.firstVertex, batch.vertexCount);
    const auto uvs = Slice(geometry_.Uvs(), batch.firstVertex, batch.vertexCount);
    const auto colors = Slice(geometry_.Colors(), batch.firstVertex, batch.vertexCount);
    const auto effects = Slice(geometry_.Effects(), batch.firstVertex, batch.vertexCount);
    const auto indices = Slice(geometry_.Indices(), batch.firstIndex, batch.indexCount);
    if (!Same(positions, mesh.Positions())) mesh.SetPositions(positions);
    if (!Same(uvs, mesh.Uv0())) mesh.SetUv0(uvs);
    if (!Same(colors, mesh.Colors())) mesh.SetColors(colors);
    // The effects travel in the normal stream, so they are compared with the mesh's normals.
    if (!Same(effects, mesh.Normals())) mesh.SetNormals(effects);
    if (!Same(indices, mesh.Indices())) mesh.SetIndices(indices);
}

void CanvasRenderer::Render(glm::ivec2 targetSize) {
    drawCalls_ = 0;
    uploadBytes_ = 0;
    Collect(targetSize);
    // Placed after Collect, so layout and geometry are up to date even without a context.
    if (!GpuContext::IsLive()) return;
    const std::vector<CanvasGeometry::Batch>& batches = geometry_.Batches();
    while (meshes_.size() < batches.size()) meshes_.push_back(std::make_unique<Mesh>("canvas batch"));

    glViewport(0, 0, targetSize.x, targetSize.y);
    material_.SetVector("_ScreenSize",
                        {static_cast<float>(targetSize.x), static_cast<float>(targetSize.y), 0.0f, 0.0f});
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const CanvasGeometry::Batch& batch = batches[i];
        if (batch.indexCount == 0) continue;
        if (batch.clipped) {
            // Rounds outward so partly covered pixels stay: x 10.4 with width 20.2 ends at 30.6,
            // giving pixels 10 to 31, a scissor 21 wide.
            const int x = static_cast<int>(std::floor(batch.clip.x));
            const int y = static_cast<int>(std::floor(batch.clip.y));
            const int right = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width));
            const int top = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height));
            // An empty clip shows nothing, so the upload and the draw are both skipped.
            if (right <= x || top <= y) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, right - x, top - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Mesh i belongs to batch i, so an unchanged screen meets its own data from last frame. An
        // extra batch early in the list shifts the later ones and makes them upload again.
        Mesh& mesh = *meshes_[i];
        UpdateMesh(mesh, batch);
        material_.SetTexture("_MainTex", batch.texture);
        // All batches share this material, so a failed bind ends the loop, while the state below
        // is still reset.
        if (!material_.Bind()) break;
        if (mesh.Draw()) ++drawCalls_;
        uploadBytes_ += mesh.LastUploadBytes();
    }
    // The scissor test is global GL state and would otherwise cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    material_.SetTexture("_MainTex", nullptr);
}

}  // namespace eng
