/*
 * Collects vertices and indices for a frame and cuts them into batches. SetTexture and SetClip
 * only record state; the next AddVertex compares it with the last batch and opens a new one if it
 * differs. Triangles then join the last batch, so their vertices must come first.
 */
#include "engine/ui/canvas_geometry.h"

namespace eng {
namespace {

// Exact comparison: a tiny difference only costs an extra batch.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Clearing the vectors keeps their capacity for the next frame.
void CanvasGeometry::Clear() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    effects_.clear();
    indices_.clear();
    batches_.clear();
    texture_.reset();
    clipped_ = false;
    clip_ = {};
}

void CanvasGeometry::SetClip(bool clipped, const Rect& clip) {
    clipped_ = clipped;
    clip_ = clipped ? clip : Rect{};
}

void CanvasGeometry::OpenBatchIfNeeded() {
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        // Only the last batch is considered, because joining an earlier one would change the
        // drawing order.
        if (last.texture == texture_ && last.clipped == clipped_ && (!clipped_ || SameRect(last.clip, clip_))) return;
        if (last.vertexCount == 0) {
            Batch& unused = batches_.back();
            unused.texture = texture_;
            unused.clipped = clipped_;
            unused.clip = clip_;
            return;
        }
    }
    Batch& batch = batches_.emplace_back();
    batch.texture = texture_;
    batch.clipped = clipped_;
    batch.clip = clip_;
    batch.firstVertex = static_cast<std::uint32_t>(positions_.size());
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
}

std::uint32_t CanvasGeometry::AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color, glm::vec2 effect) {
    OpenBatchIfNeeded();
    Batch& batch = batches_.back();
    positions_.emplace_back(position, 0.0f);
    uvs_.push_back(uv);
    colors_.push_back(color);
    effects_.emplace_back(effect, 0.0f);
    // Counts from 0 in each batch, so an index taken before a texture or clip change is not valid
    // after it.
    return batch.vertexCount++;
}

void CanvasGeometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Batch& batch = batches_.back();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    batch.indexCount += 3;
}

void CanvasGeometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace eng
