#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/texture_source.h"

namespace eng {

// The triangles of a frame's canvases in screen pixels, in drawing order, cut into
// batches that share a texture and a clip rectangle. Cleared and refilled every frame
// in place, so a warm frame allocates nothing.
class CanvasGeometry {
public:
    struct Batch {
        std::shared_ptr<TextureSource> texture;
        bool clipped = false;
        Rect clip;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    // State for the vertices that follow; a change starts a new batch with the next vertex.
    void SetTexture(const std::shared_ptr<TextureSource>& texture) { texture_ = texture; }
    void SetClip(bool clipped, const Rect& clip);

    // effect: x = grey-out amount (0..1), y = brightness of greyed colours. Returns the
    // vertex's index within its batch, for AddTriangle.
    std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color, glm::vec2 effect);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles: a b c and a c d.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<glm::vec2>& Uvs() const { return uvs_; }
    const std::vector<glm::vec4>& Colors() const { return colors_; }
    // Stored as vec3 (z unused) to travel in the mesh's normal stream.
    const std::vector<glm::vec3>& Effects() const { return effects_; }
    // Relative to each batch's first vertex.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    void OpenBatchIfNeeded();

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec3> effects_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::shared_ptr<TextureSource> texture_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace eng
