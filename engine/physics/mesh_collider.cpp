#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/raycast_hit.h"

namespace eng {
namespace {

// The point of triangle abc nearest to p, with its barycentric weights.
glm::vec3 NearestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3& weights) {
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        weights = {1.0f, 0.0f, 0.0f};
        return a;
    }
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        weights = {0.0f, 1.0f, 0.0f};
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        const float v = d1 / (d1 - d3);
        weights = {1.0f - v, v, 0.0f};
        return a + v * ab;
    }
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        weights = {0.0f, 0.0f, 1.0f};
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        const float w = d2 / (d2 - d6);
        weights = {1.0f - w, 0.0f, w};
        return a + w * ac;
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) {
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        weights = {0.0f, 1.0f - w, w};
        return b + w * (c - b);
    }
    const float denominator = va + vb + vc;
    if (denominator == 0.0f) {
        weights = {1.0f, 0.0f, 0.0f};
        return a;
    }
    const float v = vb / denominator;
    const float w = vc / denominator;
    weights = {1.0f - v - w, v, w};
    return a + ab * v + ac * w;
}

// Bullet accepts crossings a hair outside an edge; their weights are pulled back onto the triangle.
glm::vec3 OntoTriangle(float u, float v) {
    u = std::max(u, 0.0f);
    v = std::max(v, 0.0f);
    const float sum = u + v;
    if (sum > 1.0f) {
        u /= sum;
        v /= sum;
    }
    return {1.0f - u - v, u, v};
}

std::string NonFinitePosition(const std::vector<glm::vec3>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 p = positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return "position " + std::to_string(i) + " is not finite";
        }
    }
    return {};
}

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetMesh(const Mesh& mesh) {
    std::string fault = mesh.Fault();
    if (fault.empty()) fault = NonFinitePosition(mesh.Positions());
    if (!fault.empty()) {
        Log::Error("Mesh collider on '" + Name() + "' cannot use mesh \"" + mesh.Name() + "\": " + fault);
    }
    {
        // The old shape leaves the world before it and the arrays it reads go.
        const std::unique_ptr<btScaledBvhTriangleMeshShape> old = std::move(shape_);
        ShapeChanged();
    }
    Clear();
    if (!fault.empty() || mesh.Positions().empty()) return false;

    positions_ = mesh.Positions();
    uv0_ = mesh.Uv0();
    if (mesh.Indices().empty()) {
        indices_.resize(positions_.size());
        std::iota(indices_.begin(), indices_.end(), 0);
    } else {
        indices_.assign(mesh.Indices().begin(), mesh.Indices().end());
    }
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(TriangleCount()), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(positions_.size()), &positions_.front().x, static_cast<int>(sizeof(glm::vec3)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(tree_.get(), btVector3(1.0f, 1.0f, 1.0f));
    ShapeChanged();
    return true;
}

void MeshCollider::Clear() {
    tree_.reset();
    triangles_.reset();
    positions_.clear();
    uv0_.clear();
    indices_.clear();
}

btCollisionShape* MeshCollider::Shape() { return shape_.get(); }

void MeshCollider::ApplyScale(glm::vec3 scale) {
    if (shape_) shape_->setLocalScaling(ToBullet(scale));
}

void MeshCollider::CompleteHit(glm::vec3 origin, glm::vec3 direction, bool sphere, int triangleIndex,
                               RaycastHit& hit) const {
    if (triangleIndex < 0 || static_cast<std::size_t>(triangleIndex) >= TriangleCount()) return;
    hit.triangleIndex = triangleIndex;
    const int* corner = &indices_[3 * static_cast<std::size_t>(triangleIndex)];
    // Worked in the shape's frame, where the scaled triangle sits as Bullet saw it.
    const glm::quat toShape = glm::conjugate(PlacedRotation());
    const glm::vec3 scale = PlacedScale();
    const glm::vec3 a = scale * positions_[corner[0]];
    const glm::vec3 b = scale * positions_[corner[1]];
    const glm::vec3 c = scale * positions_[corner[2]];
    const glm::vec3 edge1 = b - a;
    const glm::vec3 edge2 = c - a;
    glm::vec3 weights(1.0f, 0.0f, 0.0f);
    if (sphere) {
        const glm::vec3 contact = NearestOnTriangle(toShape * (hit.point - PlacedPosition()), a, b, c, weights);
        hit.point = PlacedRotation() * contact + PlacedPosition();
    } else {
        // The crossing again, exactly, against the one triangle Bullet found.
        const glm::vec3 from = toShape * (origin - PlacedPosition());
        const glm::vec3 along = toShape * direction;
        const glm::vec3 p = glm::cross(along, edge2);
        const float determinant = glm::dot(edge1, p);
        const float area = glm::length(glm::cross(edge1, edge2));
        if (std::abs(determinant) > 1e-6f * area) {
            const glm::vec3 offset = from - a;
            const glm::vec3 q = glm::cross(offset, edge1);
            const float u = glm::dot(offset, p) / determinant;
            const float v = glm::dot(along, q) / determinant;
            hit.distance = glm::dot(edge2, q) / determinant;
            hit.point = origin + direction * hit.distance;
            weights = OntoTriangle(u, v);
        } else {
            NearestOnTriangle(toShape * (hit.point - PlacedPosition()), a, b, c, weights);
        }
        const glm::vec3 face = glm::cross(edge1, edge2);
        if (area > 0.0f) {
            const glm::vec3 normal = glm::dot(face, along) > 0.0f ? -face / area : face / area;
            hit.normal = PlacedRotation() * normal;
        }
    }
    if (!uv0_.empty()) {
        hit.textureCoord = weights.x * uv0_[corner[0]] + weights.y * uv0_[corner[1]] + weights.z * uv0_[corner[2]];
    }
}

}  // namespace eng
