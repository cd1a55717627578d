/*
 * Keeps a private mesh in step with a deformer. Setting a rest mesh or deformer only marks the
 * pose stale; Refresh then compares the deformer's revision with the last one shown, rewrites
 * positions_, uploads it and, if asked, rebuilds the normals from it. Sorting waits for a later
 * Refresh that finds the pose unchanged, and reads the positions that the deform left behind.
 * Baking refreshes first, then copies out of the same mesh.
 */
#include "engine/gfx/deformed_mesh_renderer.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

// The base class is handed the same Mesh object that deformed_ holds, so later uploads through
// deformed_ need no further SetMesh.
DeformedMeshRenderer::DeformedMeshRenderer() : deformed_(std::make_shared<Mesh>("deformed")) { SetMesh(deformed_); }

void DeformedMeshRenderer::SetRestMesh(std::shared_ptr<const Mesh> rest) {
    rest_ = std::move(rest);
    deformed_->Clear();
    if (rest_) {
        deformed_->SetUv0(rest_->Uv0());
        deformed_->SetColors(rest_->Colors());
        deformed_->SetIndices(rest_->Indices());
        positions_.assign(rest_->Positions().begin(), rest_->Positions().end());
        normals_.assign(rest_->Normals().begin(), rest_->Normals().end());
        // Refresh leaves normals alone when RecalculateNormals is false, so the rest normals must
        // be in place from here on.
        deformed_->SetPositions(positions_);
        deformed_->SetNormals(normals_);
    }
    stale_ = true;
    sorted_ = false;
}

void DeformedMeshRenderer::SetDeformer(std::shared_ptr<IMeshDeformer> deformer) {
    deformer_ = std::move(deformer);
    // A new deformer may report the very revision already shown, so the revision alone would miss
    // the swap.
    stale_ = true;
}

void DeformedMeshRenderer::LateUpdate() { Refresh(); }

void DeformedMeshRenderer::Refresh() {
    if (!rest_) return;
    const std::uint64_t revision = deformer_ ? deformer_->PoseRevision() : 0;
    if (!stale_ && revision == shownRevision_) {
        // The first Refresh of a pose deforms, and the next one at the same revision sorts;
        // sorted_ then stops further sorts until the pose changes.
        if (!sorted_ && DrawOrderAxis != glm::vec3(0.0f)) SortTriangles();
        return;
    }
    stale_ = false;
    sorted_ = false;
    shownRevision_ = revision;
    if (deformer_) {
        positions_.resize(rest_->VertexCount());
        deformer_->Deform(*rest_, positions_);
    } else {
        positions_.assign(rest_->Positions().begin(), rest_->Positions().end());
    }
    deformed_->SetPositions(positions_);
    if (RecalculateNormals) {
        ComputeNormals();
        deformed_->SetNormals(normals_);
    }
}

void DeformedMeshRenderer::ComputeNormals() {
    normals_.assign(positions_.size(), glm::vec3(0.0f));
    const std::vector<std::uint32_t>& indices = rest_->Indices();
    // Without indices, each three consecutive vertices form a triangle.
    const std::size_t corners = indices.empty() ? positions_.size() : indices.size();
    const auto corner = [&](std::size_t i) { return indices.empty() ? static_cast<std::uint32_t>(i) : indices[i]; };
    // Leftover corners are ignored: with 7 corners, i takes 0 and 3, and 6 fails because 8 is not
    // below 7.
    for (std::size_t i = 0; i + 2 < corners; i += 3) {
        const std::uint32_t a = corner(i);
        const std::uint32_t b = corner(i + 1);
        const std::uint32_t c = corner(i + 2);
        if (std::max({a, b, c}) >= positions_.size()) continue;
        // Unnormalised, so larger triangles weigh more.
        const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (glm::vec3& normal : normals_) {
        const float length = glm::length(normal);
        // A vertex with no triangle, or only degenerate ones, has a zero sum; up stands in for it
        // and avoids a division by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

void DeformedMeshRenderer::SortTriangles() {
    // Set before the early returns, so a mesh that cannot be sorted is not tried again until the
    // pose changes.
    sorted_ = true;
    const std::vector<std::uint32_t>& indices = rest_->Indices();
    if (indices.size() < 3 || indices.size() % 3 != 0) return;
    order_.clear();
    for (std::uint32_t start = 0; start < indices.size(); start += 3) {
        const std::uint32_t a = indices[start];
        const std::uint32_t b = indices[start + 1];
        const std::uint32_t c = indices[start + 2];
        if (std::max({a, b, c}) >= positions_.size()) return;
        // The corner sum is three times the centroid, which ranks the same. Negating it puts the
        // furthest first in an ascending sort: along +z, triangles at z 0 and z 2 get keys 0 and
        // -6, so the second leads.
        order_.emplace_back(-glm::dot(positions_[a] + positions_[b] + positions_[c], DrawOrderAxis), start);
    }
    // Equal keys keep the rest order, so a pose always gets the same order.
    std::sort(order_.begin(), order_.end());
    sortedIndices_.clear();
    for (const auto& [key, start] : order_) sortedIndices_.insert(sortedIndices_.end(), &indices[start], &indices[start] + 3);
    deformed_->SetIndices(sortedIndices_);
}

void DeformedMeshRenderer::BakeMesh(Mesh& out) {
    Refresh();
    const glm::vec3 scale = GetTransform().LossyScale();
    std::vector<glm::vec3> positions = deformed_->Positions();
    for (glm::vec3& position : positions) position *= scale;
    std::vector<glm::vec3> normals = deformed_->Normals();
    for (glm::vec3& normal : normals) {
        // Normals scale inversely; a zero scale axis leaves them as they were.
        const glm::vec3 scaled = glm::vec3(scale.x != 0.0f ? normal.x / scale.x : normal.x,
                                           scale.y != 0.0f ? normal.y / scale.y : normal.y,
                                           scale.z != 0.0f ? normal.z / scale.z : normal.z);
        const float length = glm::length(scaled);
        if (length > 0.0f) normal = scaled / length;
    }
    out.Clear();
    out.SetPositions(positions);
    out.SetNormals(normals);
    out.SetUv0(deformed_->Uv0());
    out.SetColors(deformed_->Colors());
    // The rest mesh's order, whatever order the triangles are drawn in.
    if (rest_) out.SetIndices(rest_->Indices());
}

}  // namespace eng
