/*
 * Keeps vertex streams on the CPU and brings the GPU copies up to date only when drawn. Each
 * setter copies its data and flags its stream through MarkDirty, which also voids the last
 * validity check when the change could make the mesh faulty. Draw runs Fault if needed, builds the
 * vertex array for the current context generation, sends dirty streams through Upload and issues
 * the draw call. GL names belong to the generation that made them, so after the context is
 * replaced everything is rebuilt from the CPU copies.
 */
#include "engine/gfx/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/gfx/gpu_context.h"

namespace eng {
namespace {

// True when the size changed, which is all that can make a vertex stream faulty.
template <typename T>
bool CopyInto(std::vector<T>& target, std::span<const T> source) {
    const bool resized = target.size() != source.size();
    target.resize(source.size());
    std::copy(source.begin(), source.end(), target.begin());
    return resized;
}

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Mesh> Mesh::Solid(std::string name, std::span<const glm::vec3> positions,
                                  std::span<const glm::vec3> normals, std::span<const glm::vec2> uv0, glm::vec4 color,
                                  std::span<const std::uint32_t> indices) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetPositions(positions);
    mesh->SetNormals(normals);
    mesh->SetUv0(uv0);
    mesh->SetColors(std::vector<glm::vec4>(positions.size(), color));
    mesh->SetIndices(indices);
    return mesh;
}

Mesh::~Mesh() { ReleaseGpu(); }

// Deletes GL names only if the generation that created them is still current: after a context loss
// the same numbers could belong to other objects. Zero means nothing has been created. Resetting
// buffers_ also sets each dirty flag and clears each capacity, so the next Draw uploads all
// streams afresh.
void Mesh::ReleaseGpu() {
    if (generation_ != 0 && generation_ == GpuContext::Generation()) {
        for (Buffer& buffer : buffers_) {
            if (buffer.name != 0) glDeleteBuffers(1, &buffer.name);
        }
        if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
    }
    buffers_ = {};
    vertexArray_ = 0;
    generation_ = 0;
}

void Mesh::MarkDirty(Stream stream, bool recheck) {
    buffers_[stream].dirty = true;
    if (recheck) checked_ = false;
}

void Mesh::SetPositions(std::span<const glm::vec3> positions) {
    // Same-sized positions keep the last check valid, since Fault looks at counts and indices, not
    // at coordinates.
    MarkDirty(kPositions, CopyInto(positions_, positions));
    boundsStale_ = true;
}

const Mesh::Bounds& Mesh::LocalBounds() const {
    if (!boundsStale_) return bounds_;
    boundsStale_ = false;
    bounds_ = {};
    if (positions_.empty()) return bounds_;
    // Starting from the first vertex rather than the zero box matters: a mesh spanning x 2 to 5
    // would otherwise report 0 to 5.
    bounds_ = {positions_.front(), positions_.front()};
    for (const glm::vec3& position : positions_) {
        bounds_.min = glm::min(bounds_.min, position);
        bounds_.max = glm::max(bounds_.max, position);
    }
    return bounds_;
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) { MarkDirty(kNormals, CopyInto(normals_, normals)); }

void Mesh::SetUv0(std::span<const glm::vec2> uv0) { MarkDirty(kUv0, CopyInto(uv0_, uv0)); }

void Mesh::SetColors(std::span<const glm::vec4> colors) { MarkDirty(kColors, CopyInto(colors_, colors)); }

void Mesh::SetIndices(std::span<const std::uint32_t> indices) {
    CopyInto(indices_, indices);
    // Rechecks even at the same size, because an index value alone can go out of range.
    MarkDirty(kIndices, true);
}

void Mesh::Clear() {
    positions_.clear();
    normals_.clear();
    uv0_.clear();
    colors_.clear();
    indices_.clear();
    boundsStale_ = true;
    // The GL buffers and their capacity survive, so refilling the mesh can reuse them.
    for (std::size_t stream = 0; stream < kStreamCount; ++stream) MarkDirty(static_cast<Stream>(stream), true);
}

std::string Mesh::Fault() const {
    const std::size_t count = positions_.size();
    const auto fits = [count](std::size_t size) { return size == 0 || size == count; };
    if (!fits(normals_.size()))
        return std::to_string(normals_.size()) + " normals for " + std::to_string(count) + " vertices";
    if (!fits(uv0_.size())) return std::to_string(uv0_.size()) + " uv0 for " + std::to_string(count) + " vertices";
    if (!fits(colors_.size()))
        return std::to_string(colors_.size()) + " colours for " + std::to_string(count) + " vertices";
    if (indices_.empty()) {
        if (count % 3 != 0) return std::to_string(count) + " vertices do not make whole triangles";
        return {};
    }
    if (indices_.size() % 3 != 0) return std::to_string(indices_.size()) + " indices do not make whole triangles";
    const std::uint32_t largest = *std::max_element(indices_.begin(), indices_.end());
    // Indices count from zero: with 4 vertices, 3 is the last valid one and 4 is refused.
    if (largest >= count) {
        return "index " + std::to_string(largest) + " is out of range for " + std::to_string(count) + " vertices";
    }
    return {};
}

// Expects the mesh's vertex array to be bound, because the attribute pointers, their enable flags
// and the element buffer binding are recorded in it.
void Mesh::Upload(Stream stream, const void* data, std::size_t bytes, int components) {
    Buffer& buffer = buffers_[stream];
    const GLenum target = stream == kIndices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    if (bytes > 0) {
        if (buffer.name == 0) glGenBuffers(1, &buffer.name);
        glBindBuffer(target, buffer.name);
        // A stream that shrinks from 1200 to 800 bytes keeps its 1200-byte buffer and rewrites the
        // front; growing to 1600 reallocates it.
        if (bytes > buffer.capacity) {
            // A stream that changes after its first upload is animated: tell the driver.
            glBufferData(target, static_cast<GLsizeiptr>(bytes), data,
                         buffer.uploads > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
            buffer.capacity = bytes;
        } else {
            glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
        }
        ++buffer.uploads;
        lastUploadBytes_ += bytes;
    }
    if (stream != kIndices) {
        const auto location = static_cast<GLuint>(stream);
        if (bytes > 0) {
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(location);
        } else {
            glDisableVertexAttribArray(location);
        }
    }
    buffer.dirty = false;
}

bool Mesh::Draw() {
    // Cleared before the early returns, so a skipped draw reports zero bytes.
    lastUploadBytes_ = 0;
    if (!GpuContext::IsLive() || positions_.empty()) return false;
    if (!checked_) {
        const std::string fault = Fault();
        drawable_ = fault.empty();
        checked_ = true;
        if (!drawable_) Log::Error("Mesh \"" + name_ + "\" cannot be drawn: " + fault);
    }
    if (!drawable_) return false;

    if (vertexArray_ == 0 || generation_ != GpuContext::Generation()) {
        // Must run before generation_ is updated, or names from the old context would pass for
        // current ones and be deleted in the new one.
        ReleaseGpu();
        generation_ = GpuContext::Generation();
        glGenVertexArrays(1, &vertexArray_);
    }
    glBindVertexArray(vertexArray_);
    // Upload uses the stream's number as its attribute location, so the two numberings must agree.
    static_assert(kPositions == kPositionLocation && kNormals == kNormalLocation && kUv0 == kUv0Location &&
                  kColors == kColorLocation);
    if (buffers_[kPositions].dirty) Upload(kPositions, positions_.data(), positions_.size() * sizeof(glm::vec3), 3);
    if (buffers_[kNormals].dirty) Upload(kNormals, normals_.data(), normals_.size() * sizeof(glm::vec3), 3);
    if (buffers_[kUv0].dirty) Upload(kUv0, uv0_.data(), uv0_.size() * sizeof(glm::vec2), 2);
    if (buffers_[kColors].dirty) Upload(kColors, colors_.data(), colors_.size() * sizeof(glm::vec4), 4);
    if (buffers_[kIndices].dirty) Upload(kIndices, indices_.data(), indices_.size() * sizeof(std::uint32_t), 1);

    // Constant attribute values are context state, not vertex-array state.
    if (normals_.empty()) glVertexAttrib4f(kNormalLocation, 0.0f, 0.0f, 1.0f, 0.0f);
    if (uv0_.empty()) glVertexAttrib4f(kUv0Location, 0.0f, 0.0f, 0.0f, 1.0f);
    if (colors_.empty()) glVertexAttrib4f(kColorLocation, 1.0f, 1.0f, 1.0f, 1.0f);

    if (indices_.empty()) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(positions_.size()));
    } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    }
    // Unbinding keeps later element buffer binds from being recorded in this mesh.
    glBindVertexArray(0);
    return true;
}

}  // namespace eng
