/*
 * Checks the quads the particle pass builds on the CPU and the two sprites it generates. The
 * geometry tests place still particles, call Collect, then read the batches back by index:
 * BatchSystem tells which system a batch came from and BatchMesh holds its corners. Batch contents
 * belong to the latest Collect, so particles and camera have to be in place before that call. The
 * sprite test needs no particles and reads pixel alpha directly.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "tests/particles/particle_fixture.h"
#include "tests/support/source_dir.h"

namespace {

std::filesystem::path ShaderDir() { return dye::testing::SourceDir() / "assets" / "shaders"; }

// The quads the pass builds, without a GL context: a main camera above the table looking
// down at 50 degrees, as the workshop camera does.
class ParticleGeometryTest : public ParticleTest {
protected:
    // The renderer is built from the base class's scene before the camera exists, so the camera
    // has to be found later, when Collect runs. The tag is what marks it as the main camera.
    ParticleGeometryTest() : renderer(scene, ShaderDir()) {
        eng::Object* object = scene.CreateObject("camera");
        object->SetTag(eng::Camera::kMainCameraTag);
        object->GetTransform().SetPosition({0.0f, 4.0f, -3.0f});
        object->GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        camera = object->AddComponent<eng::Camera>();
    }

    // A still system that holds what Emit puts at the given places.
    template <class Configure>
    eng::ParticleSystem* Still(const std::string& name, const std::vector<glm::vec3>& places, Configure configure) {
        auto* system = MakeSystem(name, [&](eng::ParticleSystem& s) {
            s.PlayOnAwake = false;
            s.Shape.Type = eng::ParticleShape::Kind::Point;
            configure(s);
        });
        // Moves the emitter and emits one particle at each stop, so emission order equals the
        // order of places. This relies on particles staying in the world where they were emitted.
        // An empty list gives a system without particles.
        for (const glm::vec3 place : places) {
            system->GetTransform().SetPosition(place);
            system->Emit(1);
        }
        return system;
    }
    eng::ParticleSystem* Still(const std::string& name, const std::vector<glm::vec3>& places) {
        return Still(name, places, [](eng::ParticleSystem&) {});
    }

    // The view direction: a vector lying in the plane of a billboard has a dot product of 0 with
    // it.
    glm::vec3 Forward() const { return camera->GetTransform().Forward(); }

    eng::ParticleRenderer renderer;
    eng::Camera* camera = nullptr;
};

TEST_F(ParticleGeometryTest, BillboardsFaceTheCameraWithTheirSizeAspectAndRotation) {
    Still("flakes", {{0.5f, 0.0f, 1.0f}}, [](eng::ParticleSystem& s) {
        s.StartSize = 0.2f;
        s.Aspect = 2.0f;
    });
    ASSERT_EQ(renderer.Collect({90, 160}), 1U);
    ASSERT_EQ(renderer.BatchCount(), 1U);
    // Corners run around the quad: 0 to 1 is the width, 0 to 3 the height, and 2 lies opposite 0.
    // The midpoint of 0 and 2 is therefore the centre. Six indices make two triangles from the
    // four corners.
    const std::vector<glm::vec3>& p = renderer.BatchMesh(0).Positions();
    ASSERT_EQ(p.size(), 4U);
    EXPECT_EQ(renderer.BatchMesh(0).Indices().size(), 6U);
    const glm::vec3 across = p[1] - p[0];
    const glm::vec3 along = p[3] - p[0];
    // 0.2 high times an aspect of 2 gives a width of 0.4.
    EXPECT_NEAR(glm::length(across), 0.4f, 1e-5f) << "start size is the height, aspect widens it";
    EXPECT_NEAR(glm::length(along), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::dot(across, Forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(along, Forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance((p[0] + p[2]) * 0.5f, glm::vec3(0.5f, 0.0f, 1.0f)), 0.0f, 1e-5f);
    // Upright on screen: the height runs along the camera's up.
    EXPECT_NEAR(glm::dot(glm::normalize(along), camera->GetTransform().Up()), 1.0f, 1e-5f);
}

TEST_F(ParticleGeometryTest, AQuarterTurnLaysTheQuadOnItsSide) {
    Still("flake", {{0.0f, 0.0f, 0.0f}}, [](eng::ParticleSystem& s) {
        s.StartSize = 0.2f;
        s.Aspect = 3.0f;
        s.StartRotation = 90.0f;
    });
    renderer.Collect({90, 160});
    const std::vector<glm::vec3>& p = renderer.BatchMesh(0).Positions();
    const glm::vec3 across = p[1] - p[0];
    // The turn leaves the lengths alone: the width is still 0.2 * 3 = 0.6, but it now runs along
    // the camera's up. The absolute value below accepts either sense of rotation.
    EXPECT_NEAR(glm::length(across), 0.6f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(across), camera->GetTransform().Up())), 1.0f, 1e-5f);
}

TEST_F(ParticleGeometryTest, StretchedQuadsRunAlongTheVelocity) {
    auto* system = MakeSystem("stream", [](eng::ParticleSystem& s) {
        s.PlayOnAwake = false;
        s.Shape.Type = eng::ParticleShape::Kind::Point;
        s.Shape.Direction = {1.0f, 0.0f, 0.0f};
        s.Shape.Angle = 0.0f;
        s.StartSpeed = 3.0f;
        s.StartSize = 0.2f;
        // Length is size * LengthScale plus speed * VelocityScale, here 0.2 * 1 + 3 * 0.1 = 0.5,
        // while the width stays at the size. The camera is pitched about x only, so a velocity
        // along x lies square to the view and the quad can follow it exactly.
        s.Rendering = eng::ParticleSystem::RenderMode::Stretched;
        s.LengthScale = 1.0f;
        s.VelocityScale = 0.1f;
    });
    system->Emit(1);
    renderer.Collect({90, 160});
    const std::vector<glm::vec3>& p = renderer.BatchMesh(0).Positions();
    const glm::vec3 across = p[1] - p[0];
    const glm::vec3 along = p[3] - p[0];
    EXPECT_NEAR(glm::length(along), 0.2f + 3.0f * 0.1f, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(along), glm::vec3(1, 0, 0)), 1.0f, 1e-5f) << "x is across the view";
    EXPECT_NEAR(glm::length(across), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::dot(across, Forward()), 0.0f, 1e-5f);
}

TEST_F(ParticleGeometryTest, AlphaBlendedParticlesDrawFarthestFirstAndAddedOnesAsTheyAre) {
    // Deliberately not in depth order. The camera stands at z = -3 and looks towards +z, so the
    // distances are 5, 7.2 and 4.5, and sorting must give z = 3, 0, -1. Additive blending sums to
    // the same result in any order, so those quads keep their emission order.
    const std::vector<glm::vec3> places{{0, 0, 0}, {0, 0, 3}, {0, 0, -1}};
    for (const auto blend : {eng::ParticleSystem::Blend::Alpha, eng::ParticleSystem::Blend::Additive}) {
        auto* system = Still("drops", places, [&](eng::ParticleSystem& s) { s.Blending = blend; });
        renderer.Collect({90, 160});
        const std::vector<glm::vec3>& p = renderer.BatchMesh(0).Positions();
        std::vector<float> centres;
        // Four corners per quad; averaging two opposite ones gives the particle's centre.
        for (std::size_t quad = 0; quad < 3; ++quad) centres.push_back(((p[quad * 4] + p[quad * 4 + 2]) * 0.5f).z);
        if (blend == eng::ParticleSystem::Blend::Alpha) {
            EXPECT_NEAR(centres[0], 3.0f, 1e-5f);
            EXPECT_NEAR(centres[1], 0.0f, 1e-5f);
            EXPECT_NEAR(centres[2], -1.0f, 1e-5f);
        } else {
            EXPECT_NEAR(centres[0], 0.0f, 1e-5f);
            EXPECT_NEAR(centres[1], 3.0f, 1e-5f);
            EXPECT_NEAR(centres[2], -1.0f, 1e-5f);
        }
        // Clears the way for the next blend mode: with the old system still there, batch 0 might
        // not be the new one. The frame lets the destruction take effect.
        scene.Destroy(&system->GetObject());
        Frames(1);
    }
}

TEST_F(ParticleGeometryTest, SystemsDrawFarthestFirstAndEmptyOrHiddenOnesNotAtAll) {
    auto* near = Still("near", {{0, 0, -2}});
    auto* far = Still("far", {{0, 0, 4}});
    // The three systems that should be left out stand at z = 10, 8 and 6, beyond the far one at 4.
    // If one of them were drawn it would sort to the front and show up as batch 0.
    Still("empty", {})->GetTransform().SetPosition({0, 0, 10});
    auto* hidden = Still("hidden", {{0, 0, 8}});
    hidden->GetObject().SetActive(false);
    // Deactivating dropped the particle, and with PlayOnAwake off nothing replaces it, so this
    // system is active but empty.
    hidden->GetObject().SetActive(true);  // woken again, with its particles cleared
    auto* off = Still("off", {{0, 0, 6}});
    off->GetObject().SetActive(false);
    EXPECT_EQ(renderer.Collect({90, 160}), 2U);
    ASSERT_EQ(renderer.BatchCount(), 2U);
    EXPECT_EQ(&renderer.BatchSystem(0), far);
    EXPECT_EQ(&renderer.BatchSystem(1), near);
}

TEST_F(ParticleGeometryTest, WithoutAMainCameraNothingIsBuiltAndTheFaultIsLoggedOnce) {
    Still("drops", {{0, 0, 0}});
    camera->GetObject().SetActive(false);
    // Capture starts after the setup, so the single line counted below comes from the two Collect
    // calls.
    eng::LogCapture log;
    EXPECT_EQ(renderer.Collect({90, 160}), 0U);
    EXPECT_EQ(renderer.Collect({90, 160}), 0U);
    EXPECT_EQ(renderer.BatchCount(), 0U);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Warning, "no active main camera"));
    // Once the camera is back the same renderer must build again; a failed Collect may not leave
    // it stuck.
    camera->GetObject().SetActive(true);
    EXPECT_EQ(renderer.Collect({90, 160}), 1U);
}

TEST(ParticleSpriteTest, TheSoftSpriteFadesFromAFullCoreToAnEmptyRimAndTheFlakeFillsItsQuad) {
    eng::Scene scene;
    const eng::ParticleRenderer renderer(scene, ShaderDir());
    const auto alpha = [](const eng::Texture& texture, int x, int y) {
        // Pixels are stored row by row with four bytes each, and the fourth byte is alpha.
        return texture.GetImage().pixels[static_cast<std::size_t>(y * texture.Width() + x) * 4U + 3U];
    };
    const eng::Texture& soft = *renderer.SoftRoundSprite();
    const int n = eng::ParticleRenderer::kSpriteSize;
    EXPECT_EQ(alpha(soft, n / 2, n / 2), 255);
    EXPECT_EQ(alpha(soft, 0, 0), 0);
    EXPECT_EQ(alpha(soft, n / 2, 0), 0);
    // Three eighths of the width out from the centre is three quarters of the way to the rim: for
    // a width of 64, x = 32 + 24 = 56. The wide bounds ask for a partial alpha there without
    // fixing the fade curve.
    const int halfway = alpha(soft, n / 2 + n * 3 / 8, n / 2);
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 200);
    const eng::Texture& flake = *renderer.FlakeSprite();
    EXPECT_EQ(alpha(flake, n / 2, n / 2), 255);
    // The third row in from the edge is still opaque on the flake, whereas the soft sprite has
    // already faded to 0 at the middle of its top edge.
    EXPECT_EQ(alpha(flake, n / 2, 3), 255) << "reaches close to the edge";
    EXPECT_EQ(alpha(flake, 0, 0), 0) << "rounded corners";
}

}  // namespace
