/*
 * Lets casts hit a triangle mesh and works out the details of such a hit. The triangles and their
 * tree live in a shared, constant shape, and each collider lays its own scale over it through a
 * Bullet wrapper. When the physics world has found a hit, it calls CompleteHit, which takes the
 * triangle index, recomputes the contact in the shape's frame and interpolates the texture
 * coordinate with the barycentric weights.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>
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
    // Tests the corners and edges in turn and returns at the first region that holds p; what is
    // left projects inside the triangle. The dot products of earlier tests are reused, so the
    // order of the blocks matters.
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
    // Up to a common factor, vc, vb and va are the weights of c, b and a. One that is zero or
    // negative puts p on or beyond the opposite edge, and the two sign checks beside it keep the
    // nearest point between that edge's ends.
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
    // The sum is zero for a triangle without area; corner a then stands in and the division is
    // avoided.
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
    // For example u = 0.8 and v = 0.4 sum to 1.2 and become 0.667 and 0.333, which leaves 0 for
    // the first corner.
    u = std::max(u, 0.0f);
    v = std::max(v, 0.0f);
    const float sum = u + v;
    if (sum > 1.0f) {
        u /= sum;
        v /= sum;
    }
    return {1.0f - u - v, u, v};
}

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetMesh(const Mesh& mesh) {
    std::string fault;
    std::shared_ptr<const TriangleMeshShape> shape = TriangleMeshShape::Build(mesh, fault);
    if (!fault.empty()) {
        Log::Error("Mesh collider on '" + Name() + "' cannot use mesh \"" + mesh.Name() + "\": " + fault);
    }
    // Runs after a fault as well, so the previous mesh does not stay hittable.
    SetShape(std::move(shape));
    return triangles_ != nullptr;
}

void MeshCollider::SetShape(std::shared_ptr<const TriangleMeshShape> shape) {
    {
        // The old scaled shape leaves the world before the tree it reads may go.
        const std::unique_ptr<btScaledBvhTriangleMeshShape> old = std::move(shape_);
        // shape_ is null by now, so the world takes the body out and does not put it back; the old
        // wrapper dies at the end of this block, while triangles_ still holds its tree.
        ShapeChanged();
    }
    triangles_ = std::move(shape);
    if (!triangles_) return;
    shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(&triangles_->Tree(), btVector3(1.0f, 1.0f, 1.0f));
    // Reinserting calls ApplyScale, which replaces the unit scale given above.
    ShapeChanged();
}

btCollisionShape* MeshCollider::Shape() { return shape_.get(); }

void MeshCollider::ApplyScale(glm::vec3 scale) {
    if (shape_) shape_->setLocalScaling(ToBullet(scale));
}

void MeshCollider::CompleteHit(glm::vec3 origin, glm::vec3 direction, bool sphere, int triangleIndex,
                               RaycastHit& hit) const {
    // The world passes -1 when Bullet names no triangle; the hit then stays as the world filled it
    // in.
    if (triangleIndex < 0 || static_cast<std::size_t>(triangleIndex) >= TriangleCount()) return;
    hit.triangleIndex = triangleIndex;
    const std::vector<glm::vec3>& positions = triangles_->Positions();
    const std::vector<glm::vec2>& uv0 = triangles_->Uv0();
    const int* corner = &triangles_->Indices()[3 * static_cast<std::size_t>(triangleIndex)];
    // Worked in the shape's frame, where the scaled triangle sits as Bullet saw it.
    const glm::quat toShape = glm::conjugate(PlacedRotation());
    const glm::vec3 scale = PlacedScale();
    const glm::vec3 a = scale * positions[corner[0]];
    const glm::vec3 b = scale * positions[corner[1]];
    const glm::vec3 c = scale * positions[corner[2]];
    const glm::vec3 edge1 = b - a;
    const glm::vec3 edge2 = c - a;
    glm::vec3 weights(1.0f, 0.0f, 0.0f);
    if (sphere) {
        // The sweep's contact point is moved onto the triangle itself; distance and normal stay
        // those of the sweep.
        const glm::vec3 contact = NearestOnTriangle(toShape * (hit.point - PlacedPosition()), a, b, c, weights);
        hit.point = PlacedRotation() * contact + PlacedPosition();
    } else {
        // The crossing again, exactly, against the one triangle Bullet found.
        const glm::vec3 from = toShape * (origin - PlacedPosition());
        const glm::vec3 along = toShape * direction;
        const glm::vec3 p = glm::cross(along, edge2);
        const float determinant = glm::dot(edge1, p);
        const float area = glm::length(glm::cross(edge1, edge2));
        // The determinant's size is the area times the cosine between ray and face normal, so
        // comparing it with the area makes the limit one of angle, whatever the triangle's size. A
        // triangle without area fails the test too.
        if (std::abs(determinant) > 1e-6f * area) {
            const glm::vec3 offset = from - a;
            const glm::vec3 q = glm::cross(offset, edge1);
            const float u = glm::dot(offset, p) / determinant;
            const float v = glm::dot(along, q) / determinant;
            // Measured from the cast's own origin, not from the clipped start. The change of frame
            // has no scale in it, so this is a world distance.
            hit.distance = glm::dot(edge2, q) / determinant;
            hit.point = origin + direction * hit.distance;
            weights = OntoTriangle(u, v);
        } else {
            // A ray almost in the triangle's plane gives no stable crossing: the world's point and
            // distance stay, and just the weights are taken from here.
            NearestOnTriangle(toShape * (hit.point - PlacedPosition()), a, b, c, weights);
        }
        const glm::vec3 face = glm::cross(edge1, edge2);
        if (area > 0.0f) {
            // Flipped where needed to face against the ray, since triangles are hit from both
            // sides.
            const glm::vec3 normal = glm::dot(face, along) > 0.0f ? -face / area : face / area;
            hit.normal = PlacedRotation() * normal;
        }
    }
    if (!uv0.empty()) {
        hit.textureCoord = weights.x * uv0[corner[0]] + weights.y * uv0[corner[1]] + weights.z * uv0[corner[2]];
    }
}

}  // namespace eng
