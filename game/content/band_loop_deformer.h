#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/i_mesh_deformer.h"

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

// A rubber band: a round cord along a rounded-rectangle loop in the x-y plane, wrapping a
// bundle that runs along z. Its pose has three parameters: Slack (0 fitted, 1 stretched wide
// and wavy, as it is slipped on or flies off), Squeeze (0 resting, 1 cinched tight round the
// stack) and Rise (height above its place).
class BandLoopDeformer : public eng::IMeshDeformer {
public:
    // Chunky enough to read as a band on a phone from the workshop view.
    static constexpr float kCordRadius = 0.028f;
    static constexpr int kAlong = 96;
    static constexpr int kAround = 8;

    // halfSize: the loop's inner half width and half height.
    explicit BandLoopDeformer(glm::vec2 halfSize);

    // The loop at rest (no slack, no squeeze): the mesh to deform. Its texture coordinates are
    // (fraction along the loop, fraction around the cord), which is all the deformer reads.
    std::shared_ptr<eng::Mesh> BuildRestMesh() const;

    void SetSlack(float slack) { Set(slack_, slack); }
    void SetSqueeze(float squeeze) { Set(squeeze_, squeeze); }
    void SetRise(float rise) { Set(rise_, rise); }
    float Slack() const { return slack_; }
    float Squeeze() const { return squeeze_; }
    float Rise() const { return rise_; }

    std::uint64_t PoseRevision() const override { return revision_; }
    void Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const override;

private:
    // What a point of the rest mesh's grid needs of the loop's shape, whatever the pose: the
    // loop's unit superellipse at the ring and a step either side, and the wave's phase.
    struct Ring {
        glm::vec2 point;
        glm::vec2 ahead;
        glm::vec2 behind;
        float wave;
    };
    struct Pose {
        glm::vec2 half;
        float slack;
        float cord;
        float rise;
    };

    void Set(float& parameter, float value);
    Pose PoseOf(float slack, float squeeze, float rise) const;
    glm::vec3 PointAt(glm::vec2 uv, float slack, float squeeze, float rise) const;
    glm::vec3 PointAt(const Ring& ring, float cosAround, float sinAround, const Pose& pose) const;

    glm::vec2 halfSize_;
    // By grid index along the loop (kAlong + 1) and around the cord (kAround + 1): the powers
    // and sines a pose would otherwise take at every vertex of every frame.
    std::array<Ring, kAlong + 1> rings_{};
    std::array<glm::vec2, kAround + 1> around_{};
    float slack_ = 0.0f;
    float squeeze_ = 0.0f;
    float rise_ = 0.0f;
    std::uint64_t revision_ = 1;
};

}  // namespace dye
