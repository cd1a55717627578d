// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/app.h"

// Counts heap allocations while armed, to show that a warm frame allocates nothing.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// Under AddressSanitizer, the JIT inside llvmpipe allocates through the sanitizer's own
// operator new and frees through ours. Both draw on the sanitizer's one heap, so only its
// pairing check objects.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }

namespace {

// Pours and stops every quarter second the way the bottle does: Play with children each
// frame while pouring, Stop alone with clearing each frame while not.
class Pourer : public eng::Component {
public:
    explicit Pourer(eng::ParticleSystem& stream) : stream_(stream) {}

protected:
    void Update() override {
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

eng::ParticleSystem* AddSystem(eng::Scene& scene, const char* name, eng::Object* parent = nullptr) {
    auto* system = scene.CreateObject(name, parent)->AddComponent<eng::ParticleSystem>();
    system->StartLifetime = {0.3f, 0.6f};
    system->MaxParticles = 200;
    return system;
}

TEST(ParticleFrameAllocationTest, AWarmFrameOfPlayingSystemsAllocatesNothing) {
    const char* source = std::getenv("DYE_SOURCE_DIR");
    if (source == nullptr) throw std::runtime_error("DYE_SOURCE_DIR is not set: run the particle tests through ctest");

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
    app.AddCaptureHook([&] {
        // Two confetti cycles and several pours to warm up.
        if (++frame == 120) counting = true;
        drawn += pass.LastDrawCalls();
    });
    allocations = 0;
    ASSERT_EQ(app.Run(scene), 0);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(drawn, 240U * 2U);
    app.GetRenderer().RemoveOverlayPass(pass);
}

}  // namespace
