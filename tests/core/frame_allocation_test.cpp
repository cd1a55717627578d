// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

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

namespace {

struct Spinner : eng::Component {
    float angle = 0.0f;
    void Update() override { angle += GetScene().GetTime().DeltaTime(); }
};

eng::Routine Pulse(int& beats) {
    for (;;) {
        co_await eng::WaitSeconds(0.05f);
        co_await eng::NextFrame();
        ++beats;
    }
}

TEST(FrameAllocationTest, WarmFrameAllocatesNothing) {
    eng::Scene scene(7);
    float value = 0.0f;
    int beats = 0;
    for (int i = 0; i < 50; ++i) {
        eng::Object* object = scene.CreateObject("spinner", i > 0 ? scene.Find("spinner") : nullptr);
        auto* spinner = object->AddComponent<Spinner>();
        if (i % 10 == 0) spinner->StartRoutine(Pulse(beats));
    }
    scene.Tweens()
        .To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.3f)
        ->SetLoops(-1, eng::LoopType::Yoyo);
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0f / 60.0f);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 300; ++i) scene.RunFrame(1.0f / 60.0f);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(beats, 50);
}

}  // namespace
