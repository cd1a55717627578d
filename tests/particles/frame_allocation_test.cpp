/*
 * Runs several playing particle systems in a headless app and checks that a warmed-up frame makes
 * no allocation the counter sees. The scene is set up first, then a capture hook follows the run:
 * it starts the counter halfway through and sums the draw calls, so a run that drew too little
 * cannot pass. The count is read as soon as the run ends, before anything else can add to it.
 */
#include <optional>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/app.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/source_dir.h"



namespace {

// Pours and stops every quarter second the way the bottle does: Play with children each
// frame while pouring, Stop alone with clearing each frame while not.
class Pourer : public eng::Component {
public:
    // Keeps a reference and owns nothing: the stream must live as long as this component, which
    // holds here because both belong to one scene.
    explicit Pourer(eng::ParticleSystem& stream) : stream_(stream) {}

protected:
    void Update() override {
        // Integer division splits the run into blocks of 15 frames: counts 0 to 14 give 0 and
        // pour, 15 to 29 give 1 and stop, 30 to 44 give 2 and pour again.
        const bool pouring = (GetScene().GetTime().FrameCount() / 15) % 2 == 0;
        if (pouring) {
            stream_.Play(true);
        } else {
            stream_.Stop(false, true);
        }
    }

private:
    eng::ParticleSystem& stream_;
};

// Lives of at most 0.6 s let the particle counts settle early. At 80 a second, about 48 are alive
// at once, well under the cap of 200.
eng::ParticleSystem* AddSystem(eng::Scene& scene, const char* name, eng::Object* parent = nullptr) {
    auto* system = scene.CreateObject(name, parent)->AddComponent<eng::ParticleSystem>();
    system->StartLifetime = {0.3f, 0.6f};
    system->MaxParticles = 200;
    return system;
}

TEST(ParticleFrameAllocationTest, AWarmFrameOfPlayingSystemsAllocatesNothing) {
    const std::filesystem::path source = dye::testing::SourceDir();

    eng::RunOptions options;
    options.headless = true;
    options.frames = 240;
    options.fixedDeltaTime = 1.0f / 60.0f;
    eng::App app(options, {48, 80});
    eng::Scene scene(9);
    ASSERT_TRUE(app.Open(scene));

    eng::Object* eye = scene.CreateObject("camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0.0f, 1.0f, -4.0f});
    eye->AddComponent<eng::Camera>();
    eng::Object* table = scene.CreateObject("table");

    auto* confetti = AddSystem(scene, "confetti");
    confetti->Duration = 1.0f;
    confetti->RateOverTime = 0.0f;
    confetti->Bursts = {{0.0f, 60}, {0.4f, 30}};
    confetti->SpriteType = eng::ParticleSystem::Sprite::Flake;
    confetti->AngularVelocity = {-300.0f, 300.0f};
    confetti->StartColor = eng::ParticleColor::Between({1, 0, 0, 1}, {0, 0, 1, 1});

    auto* drips = AddSystem(scene, "drips");
    drips->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    drips->RateOverTime = 80.0f;
    drips->GravityModifier = 1.0f;
    drips->Shape.Type = eng::ParticleShape::Kind::Box;
    drips->Collision.Plane = table;
    drips->Collision.OnHit = eng::ParticleCollision::Response::Bounce;
    drips->Rendering = eng::ParticleSystem::RenderMode::Stretched;
    drips->VelocityScale = 0.05f;

    auto* stream = AddSystem(scene, "stream");
    stream->RateOverTime = 60.0f;
    stream->Blending = eng::ParticleSystem::Blend::Additive;
    AddSystem(scene, "stream splash", &stream->GetObject())->Shape.Type = eng::ParticleShape::Kind::Sphere;
    scene.CreateObject("bottle")->AddComponent<Pourer>(*stream);

    eng::ParticleRenderer pass(scene, std::filesystem::path(source) / "assets" / "shaders");
    app.GetRenderer().AddOverlayPass(pass, eng::Renderer::kParticlesPassOrder);
    long frame = 0;
    std::size_t drawn = 0;
    std::optional<dye::testing::AllocationCounter> counter;
    app.AddCaptureHook([&] {
        // Two confetti cycles and several pours to warm up.
        if (++frame == 120) counter.emplace();
        drawn += pass.LastDrawCalls();
    });
    ASSERT_EQ(app.Run(scene), 0);
    // A counter that never started gives -1, which fails the check for zero instead of passing as
    // a run without allocations.
    const long counted = counter ? counter->Count() : -1;
    counter.reset();
    EXPECT_EQ(counted, 0);
    // More than 480 calls over 240 frames is more than two a frame on average.
    EXPECT_GT(drawn, 240U * 2U);
    // The pass is declared after the app and so is destroyed first, which is why it leaves the
    // renderer's list here.
    app.GetRenderer().RemoveOverlayPass(pass);
}

}  // namespace
