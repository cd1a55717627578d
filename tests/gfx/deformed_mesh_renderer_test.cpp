/*
 * Checks when DeformedMeshRenderer recomputes its mesh and what positions, normals, bakes and
 * triangle order it then gives. The fixture puts a flat quad and a TiltDeformer on one object. A
 * test sets a height, lets the renderer catch up through RunFrame, Refresh or BakeMesh, and looks
 * at the deformed or baked mesh. The revision tells the renderer that the pose changed, and the
 * deforms counter tells the test how often it asked for one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/i_mesh_deformer.h"
#include "engine/gfx/mesh.h"

namespace {

// Lifts the rest mesh's vertices by Height times their x: a unit quad tilts about its -x edge.
class TiltDeformer : public eng::IMeshDeformer {
public:
    void SetHeight(float height) {
        // Setting the height already held keeps the revision, so it counts as a still pose.
        if (height == height_) return;
        height_ = height;
        ++revision_;
    }
    std::uint64_t PoseRevision() const override { return revision_; }
    void Deform(const eng::Mesh& rest, std::span<glm::vec3> positions) const override {
        ++deforms;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Starts from the rest mesh, not from what positions holds, so successive poses do not
            // add up.
            const glm::vec3 p = rest.Positions()[i];
            // At height 1 the edge at x = -0.5 rises by 0 and the edge at x = 0.5 by 1, so the
            // slope equals the height.
            positions[i] = {p.x, p.y + height_ * (p.x + 0.5f), p.z};
        }
    }

    // Mutable because Deform is const and still has to count its calls.
    mutable int deforms = 0;

private:
    float height_ = 0.0f;
    std::uint64_t revision_ = 1;
};

std::shared_ptr<eng::Mesh> FlatQuad() {
    auto mesh = std::make_shared<eng::Mesh>("quad");
    const std::array<glm::vec3, 4> positions{{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}};
    const std::array<glm::vec2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Wound to face up: for the first triangle, cross(p2 - p0, p1 - p0) = cross((1, 0, 1), (1, 0,
    // 0)) = (0, 1, 0).
    const std::array<std::uint32_t, 6> indices{0, 2, 1, 0, 3, 2};
    mesh->SetPositions(positions);
    mesh->SetUv0(uv);
    mesh->SetIndices(indices);
    return mesh;
}

class DeformedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = scene.CreateObject("cloth")->AddComponent<eng::DeformedMeshRenderer>();
        renderer->SetRestMesh(FlatQuad());
        renderer->SetDeformer(deformer);
    }

    eng::Scene scene;
    std::shared_ptr<TiltDeformer> deformer = std::make_shared<TiltDeformer>();
    // Not owned: the component belongs to its object in the scene.
    eng::DeformedMeshRenderer* renderer = nullptr;
};

TEST_F(DeformedMeshRendererTest, DeformsOnlyInFramesWhereThePoseChanged) {
    scene.RunFrame(0.1f);
    EXPECT_EQ(deformer->deforms, 1);
    EXPECT_EQ(renderer->GetMesh().get(), &renderer->DeformedMesh()) << "it draws its own mesh";
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(deformer->deforms, 1) << "a still pose costs nothing";
    deformer->SetHeight(1.0f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(deformer->deforms, 2);
    EXPECT_FLOAT_EQ(renderer->DeformedMesh().Positions()[1].y, 1.0f);
    EXPECT_FLOAT_EQ(renderer->DeformedMesh().Positions()[0].y, 0.0f);
    EXPECT_EQ(renderer->DeformedMesh().Uv0()[2], glm::vec2(1.0f, 1.0f)) << "texture coordinates come from the rest mesh";
}

TEST_F(DeformedMeshRendererTest, NormalsFollowThePoseAndTheWinding) {
    deformer->SetHeight(1.0f);
    renderer->Refresh();
    // The tilted surface is y = x + 0.5, whose upward normal runs along (-1, 1, 0).
    const glm::vec3 tilted = glm::normalize(glm::vec3(-1.0f, 1.0f, 0.0f));
    for (const glm::vec3& normal : renderer->DeformedMesh().Normals()) {
        EXPECT_NEAR(glm::dot(normal, tilted), 1.0f, 1e-5f);
    }

    auto flipped = FlatQuad();
    // The last two corners of each triangle are swapped, which turns its normal round.
    const std::array<std::uint32_t, 6> reversed{0, 1, 2, 0, 2, 3};
    flipped->SetIndices(reversed);
    renderer->SetRestMesh(flipped);
    // The height is the same as at the last Refresh, so the new rest mesh alone has to bring new
    // normals.
    renderer->Refresh();
    EXPECT_NEAR(glm::dot(renderer->DeformedMesh().Normals()[0], -tilted), 1.0f, 1e-5f)
        << "a layer folded over faces the other way";
}

TEST_F(DeformedMeshRendererTest, BakeCopiesTheCurrentPoseScaledByTheWorldScale) {
    eng::Object* holder = scene.CreateObject("holder");
    holder->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    renderer->GetObject().SetParent(holder, false);
    renderer->GetTransform().SetLocalScale({1.0f, 0.5f, 1.0f});
    deformer->SetHeight(1.0f);

    eng::Mesh baked("baked");
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.VertexCount(), 4u);
    EXPECT_EQ(baked.Fault(), "");
    // No frame has run since SetHeight, so BakeMesh must fetch the pose itself. Vertex 1 is then
    // (0.5, 1, -0.5), and times (2, 1, 2) that gives (1, 1, -1).
    EXPECT_EQ(baked.Positions()[1], glm::vec3(1.0f, 1.0f, -1.0f)) << "the pose just set, times the world scale (2, 1, 2)";
    EXPECT_EQ(baked.Uv0()[1], glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(baked.Indices().size(), 6u);
    // Scaled, the quad rises 1 over a width of 2, so the normal leans by half. Scaling the old
    // normal like a position would give (-2, 1, 0) and fail.
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.0f));
    EXPECT_NEAR(glm::dot(baked.Normals()[0], expected), 1.0f, 1e-5f);

    deformer->SetHeight(3.0f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(baked.Positions()[1], glm::vec3(1.0f, 1.0f, -1.0f)) << "a bake is a snapshot";
}

TEST_F(DeformedMeshRendererTest, WithoutADeformerTheRestPoseIsDrawn) {
    deformer->SetHeight(1.0f);
    // Tilts the mesh first, so that the flat result below cannot be a leftover from the start.
    renderer->Refresh();
    renderer->SetDeformer(nullptr);
    renderer->Refresh();
    EXPECT_FLOAT_EQ(renderer->DeformedMesh().Positions()[1].y, 0.0f);
    EXPECT_EQ(renderer->DeformedMesh().Normals()[0], glm::vec3(0.0f, 1.0f, 0.0f));

    renderer->SetRestMesh(nullptr);
    eng::Mesh baked("baked");
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.VertexCount(), 0u);
}

}  // namespace

namespace {

std::vector<std::uint32_t> Drawn(const eng::DeformedMeshRenderer& renderer) { return renderer.DeformedMesh().Indices(); }

// Tilted down, the quad's second triangle stands higher than its first.
TEST_F(DeformedMeshRendererTest, AHeldPoseDrawsTheTrianglesFurthestAlongTheAxisFirst) {
    const std::vector<std::uint32_t> rest{0, 2, 1, 0, 3, 2};
    const std::vector<std::uint32_t> secondFirst{0, 3, 2, 0, 2, 1};
    renderer->DrawOrderAxis = {0.0f, 1.0f, 0.0f};
    // Corners 0 to 3 now stand at 0, -1, -1 and 0: the first triangle averages -2/3 along the axis
    // and the second -1/3.
    deformer->SetHeight(-1.0f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(Drawn(*renderer), rest) << "a pose in motion is not sorted";
    scene.RunFrame(0.1f);
    EXPECT_EQ(Drawn(*renderer), secondFirst);
    EXPECT_EQ(deformer->deforms, 1) << "sorting needs no new pose";

    eng::Mesh baked("baked");
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.Indices(), rest) << "a bake keeps the rest order";

    // The corners move to 0, 1, 1 and 0, averages 2/3 and 1/3, so the first triangle leads again
    // once the pose has held for a frame.
    deformer->SetHeight(1.0f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(Drawn(*renderer), secondFirst) << "the last order stands while the pose moves";
    scene.RunFrame(0.1f);
    EXPECT_EQ(Drawn(*renderer), rest);
}

}  // namespace
