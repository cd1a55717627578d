#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

// Triangles with positions, normals, uv0, colours and optional indices, kept on the
// CPU and uploaded on the first draw with a live context. After a change only the
// streams that changed go up again, with buffers reused while they are big enough,
// so animated meshes cost one upload of what moved. Setters copy into the existing
// storage: same-sized updates do not allocate. Streams left empty read as the
// shader's constant defaults: normal (0, 0, 1), uv0 (0, 0), colour white.
class Mesh {
public:
    static constexpr unsigned kPositionLocation = 0;
    static constexpr unsigned kNormalLocation = 1;
    static constexpr unsigned kUv0Location = 2;
    static constexpr unsigned kColorLocation = 3;

    explicit Mesh(std::string name = "mesh");
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A mesh of the given streams with one colour on every vertex, as the procedural models are made.
    static std::shared_ptr<Mesh> Solid(std::string name, std::span<const glm::vec3> positions,
                                       std::span<const glm::vec3> normals, std::span<const glm::vec2> uv0,
                                       glm::vec4 color, std::span<const std::uint32_t> indices);

    const std::string& Name() const { return name_; }

    void SetPositions(std::span<const glm::vec3> positions);
    void SetNormals(std::span<const glm::vec3> normals);
    void SetUv0(std::span<const glm::vec2> uv0);
    void SetColors(std::span<const glm::vec4> colors);
    // Three per triangle; without indices the vertices are drawn in order.
    void SetIndices(std::span<const std::uint32_t> indices);
    void Clear();

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec2>& Uv0() const { return uv0_; }
    const std::vector<glm::vec4>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t VertexCount() const { return positions_.size(); }

    // The box around the positions, worked out again after they change; zero size when empty.
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    const Bounds& LocalBounds() const;

    // Why the mesh cannot be drawn (stream sizes, indices out of range), empty when it can.
    std::string Fault() const;

    // Draws with whatever material is bound, uploading what changed first. False
    // without a live context, for an empty mesh, or for a faulty one (logged once per change).
    bool Draw();

    // Bytes sent to the GPU by the last Draw.
    std::size_t LastUploadBytes() const { return lastUploadBytes_; }

private:
    enum Stream : std::size_t { kPositions, kNormals, kUv0, kColors, kIndices, kStreamCount };

    struct Buffer {
        unsigned name = 0;
        std::size_t capacity = 0;
        int uploads = 0;
        bool dirty = true;
    };

    void MarkDirty(Stream stream, bool recheck);
    void Upload(Stream stream, const void* data, std::size_t bytes, int components);
    void ReleaseGpu();

    std::string name_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv0_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;

    std::array<Buffer, kStreamCount> buffers_{};
    unsigned vertexArray_ = 0;
    std::uint64_t generation_ = 0;
    std::size_t lastUploadBytes_ = 0;
    bool checked_ = false;
    bool drawable_ = false;
    mutable Bounds bounds_;
    mutable bool boundsStale_ = true;
};

}  // namespace eng
