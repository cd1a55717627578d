/*
 * Draws particle scenes into a headless window, reads the picture back and checks its colours at
 * points projected from the world. The window is shared by the whole suite, while each test has
 * its own scene, renderer and particle pass. A test adds a camera, solids and particle systems,
 * calls Draw, and then looks up pixels with PixelOf and At, which both count rows from the bottom.
 * Draw has to come before At and Save, since these use the picture it last read. The two larger
 * scenes also save theirs for a person to look at.
 */
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/window.h"
#include "tests/particles/particle_fixture.h"
#include "tests/support/source_dir.h"

namespace {

using dye::testing::SourceDir;

using Rgb = std::array<int, 3>;

// Draws scenes on llvmpipe through the real renderer with the particle pass added, into
// the headless window's framebuffer, and reads them back.
class GpuParticlesTest : public ParticleTest {
protected:
    // Window, render target and pixel arithmetic all take this size, so a change here carries
    // through, but pixel counts expected in the tests depend on it.
    static constexpr glm::ivec2 kSize{270, 480};
    static constexpr glm::vec4 kBackground{0.16f, 0.18f, 0.30f, 1.0f};

    // The window is made once, before the first fixture is constructed, because the constructor
    // already loads a shader and needs the window's graphics context.
    static void SetUpTestSuite() {
        eng::Window::Options options;
        options.width = kSize.x;
        options.height = kSize.y;
        options.headless = true;
        window = std::make_unique<eng::Window>(options);
    }
    // Runs after the last fixture is gone, so no renderer or shader outlives the window it was
    // made with.
    static void TearDownTestSuite() { window.reset(); }

    GpuParticlesTest()
        : particles(scene, SourceDir() / "assets" / "shaders"),
          unlit(eng::Shader::Load(SourceDir() / "assets" / "shaders" / "unlit.glsl")) {
        // Anything in the scene that asks the input for the screen size now gets the size Draw
        // renders at.
        scene.GetInput().SetScreenSize(glm::vec2(kSize));
        renderer.AddOverlayPass(particles, eng::Renderer::kParticlesPassOrder);
    }
    // Members are destroyed in reverse order, the particle pass before the renderer, so the pass
    // is taken off the renderer's list while both still exist.
    ~GpuParticlesTest() override { renderer.RemoveOverlayPass(particles); }

    eng::Camera* AddCamera(glm::vec3 position, glm::vec3 euler) {
        eng::Object* object = scene.CreateObject("camera");
        // Draw hands the renderer no camera, so the tag is what marks this one as the scene's main
        // view.
        object->SetTag(eng::Camera::kMainCameraTag);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        auto* camera = object->AddComponent<eng::Camera>();
        camera->ClearColor = kBackground;
        return camera;
    }

    eng::MeshRenderer* AddSolid(const std::string& name, std::shared_ptr<eng::Mesh> mesh, glm::vec3 position,
                                glm::vec4 color) {
        eng::Object* object = scene.CreateObject(name);
        object->GetTransform().SetPosition(position);
        auto material = std::make_shared<eng::Material>(unlit);
        material->SetColor("_Color", color);
        // With culling off, both sides of a surface are drawn, so the winding of a mesh cannot
        // make a solid vanish.
        material->SetCull(eng::CullMode::Off);
        auto* solid = object->AddComponent<eng::MeshRenderer>();
        solid->SetMesh(std::move(mesh));
        solid->SetSharedMaterial(std::move(material));
        return solid;
    }

    // A still puff of count particles at one place.
    eng::ParticleSystem* Puff(const std::string& name, glm::vec3 position, glm::vec4 color, int count,
                              eng::ParticleSystem::Blend blend = eng::ParticleSystem::Blend::Alpha) {
        // The system does not play by itself, so Emit is the one source of particles and the count
        // is exact. With a point shape, and no frame run before Draw in the tests that use it,
        // they stay in one spot.
        auto* system = MakeSystem(name, [&](eng::ParticleSystem& s) {
            s.PlayOnAwake = false;
            s.Shape.Type = eng::ParticleShape::Kind::Point;
            s.StartSize = 0.5f;
            s.StartColor = eng::ParticleColor::Single(color);
            s.Blending = blend;
        });
        // Moved before Emit, so the particles are born at the given place.
        system->GetTransform().SetPosition(position);
        system->Emit(count);
        return system;
    }

    void Draw() {
        renderer.Render(scene, kSize);
        ASSERT_TRUE(window->ReadPixels(picture));
    }

    // Screen pixel (from the lower-left corner) of a world point.
    glm::ivec2 PixelOf(const eng::Camera& camera, glm::vec3 world) const {
        const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1.0f);
        // Dividing by w gives -1 to 1 across the view, which is then scaled to pixels: a point in
        // the centre of the view lands on (135, 240). The point must be in front of the camera,
        // where w is positive.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.x), static_cast<int>((ndc.y * 0.5f + 0.5f) * kSize.y)};
    }

    Rgb At(glm::ivec2 pixel) const {
        // The picture stores its top row first, so y is flipped: pixel (5, 5) is in row 480 - 1 -
        // 5 = 474. Each pixel takes four bytes, and the fourth, alpha, is left out. The pixel must
        // lie inside the picture.
        const auto index =
            (static_cast<std::size_t>(kSize.y - 1 - pixel.y) * kSize.x + static_cast<std::size_t>(pixel.x)) * 4U;
        return {picture.pixels[index], picture.pixels[index + 1], picture.pixels[index + 2]};
    }

    // Adding 0.5 before the cast rounds to the nearest byte: 0.45 * 255 = 114.75 becomes 115, not
    // 114. Channels are expected within 0 to 1.
    static Rgb Bytes(glm::vec4 color) {
        return {static_cast<int>(color.r * 255.0f + 0.5f), static_cast<int>(color.g * 255.0f + 0.5f),
                static_cast<int>(color.b * 255.0f + 0.5f)};
    }

    // Each channel has to be within the tolerance by itself, so a large error in one cannot hide
    // behind exact matches in the others.
    static bool Near(Rgb a, Rgb b, int tolerance = 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (std::abs(a[i] - b[i]) > tolerance) return false;
        }
        return true;
    }

    void Save(const std::string& file) const {
        // Without the variable, the picture goes to the test framework's temporary directory. The
        // string from TempDir lives until the end of the statement, long enough for the path to
        // copy it.
        const char* binary = std::getenv("DYE_BINARY_DIR");
        const std::filesystem::path output =
            std::filesystem::path(binary ? binary : testing::TempDir().c_str()) / file;
        eng::ImageCodec::WritePng(output, picture);
        std::cout << "Particle picture: " << output.string() << "\n";
    }

    static inline std::unique_ptr<eng::Window> window;
    // Declared before the pass that is added to it, so it is also destroyed after that pass.
    eng::Renderer renderer;
    eng::ParticleRenderer particles;
    std::shared_ptr<eng::Shader> unlit;
    eng::Image picture;
};

TEST_F(GpuParticlesTest, AParticleDrawsASoftRoundSpotWhereItIs) {
    eng::Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    const glm::vec3 spot{0.6f, 0.4f, 0.0f};
    Puff("drop", spot, {0.95f, 0.1f, 0.1f, 1.0f}, 1);
    Draw();
    ASSERT_EQ(particles.LastDrawCalls(), 1U);

    const glm::ivec2 centre = PixelOf(*camera, spot);
    const Rgb core = At(centre);
    // Red 0.95 is 242 and green 0.1 is 26 as bytes, so the middle of the spot must be almost the
    // pure particle colour.
    EXPECT_GT(core[0], 230);
    EXPECT_LT(core[1], 40);
    EXPECT_TRUE(Near(At({5, 5}), Bytes(kBackground)));
    // +x is to the right on screen: the spot is right of and above the middle.
    EXPECT_GT(centre.x, kSize.x / 2);
    EXPECT_GT(centre.y, kSize.y / 2);

    // 0.5 across at 5 m with a 60 degree field is 0.5 / (10 tan 30) of the height: ~42 px.
    const int expectedWidth = static_cast<int>(0.5f / (10.0f * std::tan(glm::radians(30.0f))) * kSize.y);
    // Counts the pixels of the centre row with red above 100. The background has 41 and the core
    // about 242, so a pixel needs roughly 30 percent coverage. The faint outer edge drops out,
    // which keeps the count below the full width of 41 but above half of it.
    int covered = 0;
    for (int x = 0; x < kSize.x; ++x) covered += At({x, centre.y})[0] > 100 ? 1 : 0;
    EXPECT_GT(covered, expectedWidth / 2);
    EXPECT_LT(covered, expectedWidth);
    // Soft: the edge is between the core and the background.
    const Rgb rim = At({centre.x + expectedWidth * 3 / 8, centre.y});
    EXPECT_GT(rim[0], Bytes(kBackground)[0] + 20);
    EXPECT_LT(rim[0], core[0] - 20);
}

TEST_F(GpuParticlesTest, AdditiveParticlesBrightenWhatIsBehindAndAlphaOnesCoverIt) {
    eng::Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    const glm::vec3 left{-0.7f, 0.0f, 0.0f};
    const glm::vec3 right{0.7f, 0.0f, 0.0f};
    const glm::vec4 green{0.1f, 0.6f, 0.1f, 1.0f};
    Puff("glow", left, green, 1, eng::ParticleSystem::Blend::Additive);
    Puff("cover", right, green, 1, eng::ParticleSystem::Blend::Alpha);
    Draw();
    const Rgb background = Bytes(kBackground);
    const Rgb glow = At(PixelOf(*camera, left));
    const Rgb cover = At(PixelOf(*camera, right));
    // Additive blending sums the two colours: 0.1 and 0.6 add 26 and 153 to the background bytes,
    // so red goes from 41 to 67. The alpha puff is opaque at its centre and replaces the
    // background.
    EXPECT_TRUE(Near(glow, {background[0] + 26, background[1] + 153, background[2] + 26}, 4));
    EXPECT_TRUE(Near(cover, Bytes(green), 4));
}

TEST_F(GpuParticlesTest, SolidsInFrontHideParticlesAndSolidsBehindDoNot) {
    eng::Camera* camera = AddCamera({0, 0, -5}, {0, 0, 0});
    const glm::vec4 white{0.95f, 0.95f, 0.92f, 1.0f};
    // The camera looks along +z from z = -5, so the box at z = -1 is nearer than the drops at 0
    // and the one at z = 1 is behind them. Both boxes are wide enough to cross the line of sight
    // to their drops.
    AddSolid("near box", eng::PrimitiveMeshes::Box({1.0f, 1.0f, 0.2f}), {-0.8f, 0.0f, -1.0f}, white);
    AddSolid("far box", eng::PrimitiveMeshes::Box({1.0f, 1.0f, 0.2f}), {0.8f, 0.0f, 1.0f}, white);
    const glm::vec4 blue{0.1f, 0.3f, 0.95f, 1.0f};
    Puff("hidden drops", {-0.8f, 0.0f, 0.0f}, blue, 5);
    Puff("seen drops", {0.8f, 0.0f, 0.0f}, blue, 5);
    Draw();
    EXPECT_TRUE(Near(At(PixelOf(*camera, {-0.8f, 0.0f, 0.0f})), Bytes(white)));
    EXPECT_TRUE(Near(At(PixelOf(*camera, {0.8f, 0.0f, 0.0f})), Bytes(blue), 6));
}

// The wash drips: drops of the shirt's two dyes fall from under it onto the table, where
// they bounce a little.
TEST_F(GpuParticlesTest, WashDripsFallFromTheShirtOntoTheTable) {
    eng::Camera* camera = AddCamera({0.0f, 3.2f, -3.4f}, {38.0f, 0.0f, 0.0f});
    const glm::vec4 table{0.93f, 0.80f, 0.62f, 1.0f};
    AddSolid("table", eng::PrimitiveMeshes::Plane(6.0f, 6.0f), {0.0f, 0.0f, 0.0f}, table);
    AddSolid("shirt", eng::PrimitiveMeshes::Box({1.4f, 0.08f, 1.0f}), {0.0f, 1.3f, 0.0f}, {0.97f, 0.95f, 0.96f, 1.0f});
    // The drops collide with this object, not with the drawn table. It stays at the origin, which
    // puts it at the table's height, and the two must move together.
    eng::Object* plane = scene.CreateObject("DripPlane");

    const glm::vec4 dyeA{0.13f, 0.45f, 0.95f, 0.95f};
    const glm::vec4 dyeB{0.95f, 0.22f, 0.55f, 0.85f};
    auto* drip = MakeSystem("wash drip", [&](eng::ParticleSystem& s) {
        s.RateOverTime = 40.0f;
        s.StartLifetime = {1.2f, 1.6f};
        s.StartSpeed = {0.1f, 0.4f};
        s.StartSize = {0.05f, 0.09f};
        s.StartColor = eng::ParticleColor::Between(dyeA, dyeB);
        s.GravityModifier = 1.0f;
        s.Shape.Type = eng::ParticleShape::Kind::Box;
        s.Shape.Size = {1.3f, 0.0f, 0.9f};
        s.Shape.Direction = {0.0f, -1.0f, 0.0f};
        s.Shape.Angle = 5.0f;
        s.Collision.Plane = plane;
        s.Collision.OnHit = eng::ParticleCollision::Response::Bounce;
        s.Collision.Bounce = 0.25f;
        s.Collision.Dampen = 0.6f;
        s.SizeOverLifetime = {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.4f}};
        s.Rendering = eng::ParticleSystem::RenderMode::Stretched;
        s.VelocityScale = 0.03f;
    });
    // The shirt's underside is at 1.3 - 0.04 = 1.26, so drops start just below it and its body
    // does not cover their birth.
    drip->GetTransform().SetPosition({0.0f, 1.24f, 0.0f});
    Frames(12);  // 1.5 s: the first drops have landed, more are falling
    Draw();
    Save("particles_wash_drips.png");

    // Drops are on screen, in the dyes' colours, and none is above the shirt.
    int dyed = 0;
    int aboveShirt = 0;
    // The far top edge of the shirt, at z = 0.5, is its highest line on screen, because the camera
    // looks down from above. The count below allows two more pixels for rounding.
    const int shirtTop = PixelOf(*camera, {0.0f, 1.34f, 0.5f}).y;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const Rgb c = At({x, y});
            // The margins between channels keep the scenery out: the table, about (237, 204, 158),
            // has too little blue for the first test and too small a gap from red to green for the
            // second. Dye bytes of (33, 115, 242) and (242, 56, 140) pass one each.
            const bool blue = c[2] > c[0] + 60 && c[2] > c[1] + 40;
            const bool pink = c[0] > c[1] + 80 && c[2] > c[1] + 40;
            if (blue || pink) {
                ++dyed;
                if (y > shirtTop + 2) ++aboveShirt;
            }
        }
    }
    EXPECT_GT(dyed, 150);
    EXPECT_EQ(aboveShirt, 0);
    // The bounce must leave a drop on or above the plane, even in the frame in which it lands.
    for (const eng::Particle& particle : drip->Particles()) EXPECT_GE(particle.position.y, 0.0f);
}

// Confetti as the game would set it up: one burst system per pair of colours, the pairs
// as children of one root so a single Play starts them all.
TEST_F(GpuParticlesTest, ConfettiBurstsUpInManyColours) {
    AddCamera({0.0f, 2.6f, -4.6f}, {22.0f, 0.0f, 0.0f});
    AddSolid("table", eng::PrimitiveMeshes::Plane(8.0f, 8.0f), {0.0f, 0.0f, 0.0f}, {0.93f, 0.80f, 0.62f, 1.0f});
    const auto confetti = [](glm::vec4 lower, glm::vec4 upper) {
        // The inner function copies both colours, since the outer call's parameters are gone by
        // the time MakeSystem runs it.
        return [=](eng::ParticleSystem& s) {
            s.PlayOnAwake = false;
            s.Looping = false;
            s.Duration = 1.0f;
            // Each system throws 45 + 25 = 70 pieces, 210 over the three. They live at least 2 s,
            // so all are still there when the picture is taken at 0.75 s.
            s.Bursts = {{0.0f, 45}, {0.35f, 25}};
            s.StartLifetime = {2.0f, 3.0f};
            s.StartSpeed = {3.5f, 6.0f};
            s.StartSize = {0.09f, 0.15f};
            s.Aspect = 0.6f;
            s.StartRotation = {0.0f, 360.0f};
            s.AngularVelocity = {-400.0f, 400.0f};
            s.StartColor = eng::ParticleColor::Between(lower, upper);
            s.GravityModifier = 0.35f;
            s.Drag = 1.4f;
            s.Shape.Type = eng::ParticleShape::Kind::Cone;
            s.Shape.Angle = 32.0f;
            s.Shape.Radius = 0.15f;
            s.SpriteType = eng::ParticleSystem::Sprite::Flake;
            // The fade begins at 85 percent of a life. At 0.75 s the oldest piece has used at most
            // 0.75 / 2 = 37.5 percent, so the picture shows them at full alpha.
            s.ColorOverLifetime = {{0.0f, glm::vec4(1.0f)}, {0.85f, glm::vec4(1.0f)},
                                   {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
        };
    };
    auto* root = MakeSystem("EndLevelConfetti", confetti({1.0f, 0.30f, 0.55f, 1.0f}, {1.0f, 0.80f, 0.15f, 1.0f}));
    root->GetTransform().SetPosition({0.0f, 0.4f, 0.0f});
    MakeSystem("cool", confetti({0.15f, 0.75f, 0.95f, 1.0f}, {0.35f, 0.90f, 0.45f, 1.0f}), &root->GetObject());
    MakeSystem("violet", confetti({0.60f, 0.35f, 0.95f, 1.0f}, {1.0f, 0.55f, 0.25f, 1.0f}), &root->GetObject());
    root->Play(true);
    Frames(6);  // 0.75 s: both bursts are out and spreading
    Draw();
    Save("particles_confetti.png");
    // One draw call for each system, which shows that Play on the root reached both children.
    EXPECT_EQ(particles.LastDrawCalls(), 3U);

    // Many pieces, in warm, cool and violet colours.
    int warm = 0;
    int cool = 0;
    int violet = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const Rgb c = At({x, y});
            // The table, about (237, 204, 158), falls into none of the three groups: too much blue
            // for warm, too much red for cool and too little blue for violet. The background's red
            // of 41 and low blue keep it out as well.
            if (c[0] > 220 && c[2] < 150 && (c[1] < 120 || c[1] > 150)) ++warm;
            if (c[2] > 150 && c[0] < 120) ++cool;
            if (c[2] > 200 && c[0] > 130 && c[1] < 120) ++violet;
        }
    }
    EXPECT_GT(warm, 200);
    EXPECT_GT(cool, 200);
    EXPECT_GT(violet, 100);
}

}  // namespace
