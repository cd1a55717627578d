#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/i_mesh_deformer.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"

namespace eng {

// A MeshRenderer whose vertices come from a deformer: it draws its own copy of a rest mesh
// (texture coordinates, colours and triangles as they are) with the positions the deformer
// writes, and normals worked out from them. The pose is brought up to date in LateUpdate of
// each frame in which the deformer's revision, the deformer or the rest mesh changed, so a
// still pose costs nothing and a moving one costs one deform and one upload. Do not give it
// another mesh through SetMesh.
class DeformedMeshRenderer : public MeshRenderer {
public:
    // Normals from the deformed triangles (area-weighted); false keeps the rest mesh's.
    bool RecalculateNormals = true;
    // Zero draws the triangles in the rest mesh's order. Otherwise, once a pose has held for a
    // frame, the triangles furthest along this direction (local frame) are drawn first: for
    // opaque layers stacked up towards the viewer, the depth test then passes over the hidden
    // ones instead of shading each. Poses in motion keep the last order and cost no sort.
    glm::vec3 DrawOrderAxis{0.0f};

    DeformedMeshRenderer();

    void SetRestMesh(std::shared_ptr<const Mesh> rest);
    const std::shared_ptr<const Mesh>& RestMesh() const { return rest_; }
    // Without a deformer the rest pose is drawn.
    void SetDeformer(std::shared_ptr<IMeshDeformer> deformer);
    IMeshDeformer* GetDeformer() const { return deformer_.get(); }

    // Brings the drawn mesh to the deformer's current pose now, if it is not there already.
    void Refresh();

    // Copies the current pose into `out` (replacing what it held): positions and normals in
    // the renderer's local frame scaled by its object's world scale, as a skinned mesh bakes,
    // with the rest mesh's texture coordinates, colours and triangles. Later poses do not
    // change `out`.
    void BakeMesh(Mesh& out);

    // The mesh being drawn, in the current pose once refreshed.
    const Mesh& DeformedMesh() const { return *deformed_; }

protected:
    void LateUpdate() override;

private:
    void ComputeNormals();
    void SortTriangles();

    std::shared_ptr<const Mesh> rest_;
    std::shared_ptr<IMeshDeformer> deformer_;
    std::shared_ptr<Mesh> deformed_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    // Triangle starts by key, and the reordered triangles; kept from sort to sort.
    std::vector<std::pair<float, std::uint32_t>> order_;
    std::vector<std::uint32_t> sortedIndices_;
    std::uint64_t shownRevision_ = 0;
    bool stale_ = true;
    bool sorted_ = false;
};

}  // namespace eng
