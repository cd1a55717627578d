#include "engine/physics/shape_overlap.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/bullet_math.h"

namespace eng {
namespace {

// A box (half extents) or a sphere (radius) in its own frame, centred on the origin.
struct Solid {
    bool box = false;
    glm::vec3 half{0.0f};
    float radius = 0.0f;
};

bool IsMesh(const btCollisionObject& body) {
    return body.getCollisionShape()->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

Solid SolidOf(const btCollisionObject& body) {
    const btCollisionShape* shape = body.getCollisionShape();
    Solid solid;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        solid.box = true;
        // The box collider folds its margin into the extents: with it they are the box's size.
        solid.half = ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
    } else {
        solid.radius = static_cast<const btSphereShape*>(shape)->getRadius();
    }
    return solid;
}

// Whether [low, high] lies more than kTouch clear of [-reach, reach]. Both were projected onto
// an axis that need not be a unit one, so the slack is scaled by its length as they are.
bool Apart(float low, float high, float reach, glm::vec3 axis) {
    const float gap = std::max(low - reach, -reach - high);
    if (gap <= 0.0f) return false;
    return gap * gap > ShapeOverlap::kTouch * ShapeOverlap::kTouch * glm::dot(axis, axis);
}

bool TriangleApartFromBox(glm::vec3 half, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 axis) {
    const float pa = glm::dot(a, axis);
    const float pb = glm::dot(b, axis);
    const float pc = glm::dot(c, axis);
    return Apart(std::min({pa, pb, pc}), std::max({pa, pb, pc}), glm::dot(half, glm::abs(axis)), axis);
}

// Separating axes, the triangle given in the box's frame: the box's faces, the triangle's face,
// and each box axis crossed with each triangle edge. A parallel pair crosses to a zero axis,
// which separates nothing; the faces already cover it.
bool BoxTouchesTriangle(glm::vec3 half, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    for (int k = 0; k < 3; ++k) {
        if (std::min({a[k], b[k], c[k]}) > half[k] + ShapeOverlap::kTouch) return false;
        if (std::max({a[k], b[k], c[k]}) < -half[k] - ShapeOverlap::kTouch) return false;
    }
    const glm::vec3 edges[3] = {b - a, c - b, a - c};
    if (TriangleApartFromBox(half, a, b, c, glm::cross(edges[0], edges[1]))) return false;
    for (int k = 0; k < 3; ++k) {
        glm::vec3 boxAxis(0.0f);
        boxAxis[k] = 1.0f;
        for (const glm::vec3& edge : edges) {
            if (TriangleApartFromBox(half, a, b, c, glm::cross(boxAxis, edge))) return false;
        }
    }
    return true;
}

// The point of triangle abc nearest to p, by the region of the triangle p projects into.
glm::vec3 NearestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float denominator = va + vb + vc;
    // Only a triangle with no area is left here with nothing to divide by; its corner is on it.
    if (denominator == 0.0f) return a;
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

bool Within(glm::vec3 offset, float distance) {
    const float reach = distance + ShapeOverlap::kTouch;
    return glm::dot(offset, offset) <= reach * reach;
}

bool TouchesTriangle(const Solid& solid, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    if (solid.box) return BoxTouchesTriangle(solid.half, a, b, c);
    return Within(NearestOnTriangle(glm::vec3(0.0f), a, b, c), solid.radius);
}

// Box b, its axes and centre given in box a's frame: the faces of both and the crossings of
// their axes.
bool BoxTouchesBox(glm::vec3 halfA, glm::vec3 halfB, const glm::mat3& axesB, glm::vec3 centreB) {
    const auto apart = [&](glm::vec3 axis) {
        const float centre = glm::dot(centreB, axis);
        const float reachB = halfB.x * std::abs(glm::dot(axesB[0], axis)) +
                             halfB.y * std::abs(glm::dot(axesB[1], axis)) +
                             halfB.z * std::abs(glm::dot(axesB[2], axis));
        return Apart(centre - reachB, centre + reachB, glm::dot(halfA, glm::abs(axis)), axis);
    };
    for (int k = 0; k < 3; ++k) {
        glm::vec3 axisA(0.0f);
        axisA[k] = 1.0f;
        if (apart(axisA) || apart(axesB[k])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axisA(0.0f);
        axisA[i] = 1.0f;
        for (int j = 0; j < 3; ++j) {
            if (apart(glm::cross(axisA, axesB[j]))) return false;
        }
    }
    return true;
}

bool SolidsTouch(const btCollisionObject& first, const btCollisionObject& second) {
    Solid a = SolidOf(first);
    Solid b = SolidOf(second);
    // b's frame as seen from a's; a box goes first.
    btTransform relative = first.getWorldTransform().inverseTimes(second.getWorldTransform());
    if (!a.box && b.box) {
        std::swap(a, b);
        relative = relative.inverse();
    }
    const glm::vec3 centre = ToGlm(relative.getOrigin());
    if (!a.box) return Within(centre, a.radius + b.radius);
    if (!b.box) return Within(centre - glm::clamp(centre, -a.half, a.half), b.radius);
    const btMatrix3x3& basis = relative.getBasis();
    const glm::mat3 axes(ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)), ToGlm(basis.getColumn(2)));
    return BoxTouchesBox(a.half, b.half, axes, centre);
}

// Tests the triangles the mesh's tree reports against a solid, until one touches it.
class TriangleProbe final : public btTriangleCallback {
public:
    TriangleProbe(const Solid& solid, const btTransform& meshToSolid) : solid_(solid), meshToSolid_(meshToSolid) {}

    void processTriangle(btVector3* triangle, int, int) override {
        // The tree's walk cannot be cut short; once a triangle touched, the rest are skipped.
        if (touching_) return;
        touching_ = TouchesTriangle(solid_, ToGlm(meshToSolid_(triangle[0])), ToGlm(meshToSolid_(triangle[1])),
                                    ToGlm(meshToSolid_(triangle[2])));
    }

    bool Touching() const { return touching_; }

private:
    const Solid& solid_;
    const btTransform& meshToSolid_;
    bool touching_ = false;
};

bool MeshTouches(const btCollisionObject& mesh, const btCollisionObject& other) {
    const Solid solid = SolidOf(other);
    const btTransform solidInMesh = mesh.getWorldTransform().inverseTimes(other.getWorldTransform());
    // Only triangles in the solid's bounds, taken in the mesh's own scaled frame, are walked.
    const btVector3 reach =
        (solid.box ? solidInMesh.getBasis().absolute() * ToBullet(solid.half) : btVector3(1, 1, 1) * solid.radius) +
        btVector3(1, 1, 1) * ShapeOverlap::kTouch;
    const btTransform meshToSolid = solidInMesh.inverse();
    TriangleProbe probe(solid, meshToSolid);
    static_cast<const btScaledBvhTriangleMeshShape*>(mesh.getCollisionShape())
        ->processAllTriangles(&probe, solidInMesh.getOrigin() - reach, solidInMesh.getOrigin() + reach);
    return probe.Touching();
}

}  // namespace

bool ShapeOverlap::Touching(const btCollisionObject& a, const btCollisionObject& b) {
    const bool meshA = IsMesh(a);
    const bool meshB = IsMesh(b);
    if (meshA && meshB) return false;
    if (meshA) return MeshTouches(a, b);
    if (meshB) return MeshTouches(b, a);
    return SolidsTouch(a, b);
}

}  // namespace eng
