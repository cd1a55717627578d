#pragma once

class btCollisionObject;

namespace eng {

// Whether the shapes of two colliders' bodies overlap, decided exactly rather than by Bullet's
// narrowphase, which builds whole contact manifolds triangle by triangle. Touching counts as
// overlapping, with kTouch of slack for rounding. Boxes have sharp corners and spheres their
// radius; a mesh is its triangles, which have no thickness.
class ShapeOverlap {
public:
    // Metres: shapes this close count as touching.
    static constexpr float kTouch = 1e-5f;

    // For the shapes of box, sphere and mesh colliders, placed where their bodies are. Two meshes
    // never overlap: the triangles of two surfaces say nothing about the volumes they bound.
    static bool Touching(const btCollisionObject& a, const btCollisionObject& b);
};

}  // namespace eng
