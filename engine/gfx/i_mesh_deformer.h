#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

namespace eng {

class Mesh;

// Moves the vertices of a rest mesh into a pose, for a DeformedMeshRenderer: the code
// analogue of a skin. Its parameters are whatever the pose depends on (a fold amount, a
// band's slack); PoseRevision changes whenever one of them does, so the renderer deforms
// only in frames where the pose changed.
class IMeshDeformer {
public:
    virtual ~IMeshDeformer() = default;

    virtual std::uint64_t PoseRevision() const = 0;
    // Writes one position per vertex of `rest`, in the renderer's local frame.
    virtual void Deform(const Mesh& rest, std::span<glm::vec3> positions) const = 0;
};

}  // namespace eng
