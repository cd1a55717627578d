// Replacing the global allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/anim/animator.h"
#include "tests/shirts/shirt_scene.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* CountedMalloc(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void CountedFree(void* memory) { std::free(memory); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = CountedMalloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { CountedFree(memory); }
void operator delete(void* memory, std::size_t) noexcept { CountedFree(memory); }

namespace shirts_test {
namespace {

// Folding and unfolding moves every vertex of the cloth every frame, and the bands tie and
// tighten: none of it may allocate once warm.
TEST(ShirtFrameAllocationTest, AFoldingShirtWithItsBandsAllocatesNothingPerFrame) {
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    ShirtScene shirt("dress", "spiral");
    eng::Animator& animator = *shirt.shirt->TShirtAnimator;
    const auto cycle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            animator.SetFloat("Progress", 0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.05f));
            if (i % 40 == 0) animator.SetTrigger("Wobble");
            for (const eng::Ref<eng::Animator>& band : shirt.shirt->RubberBandsAnimators) {
                band->SetTrigger(i % 90 == 0 ? "Tie" : "Tighten");
            }
            shirt.Frames(1);
        }
    };
    cycle(200);
    allocations = 0;
    counting = true;
    cycle(200);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_TRUE(shirt.shirt->RubberBandsAnimators[0]->IsInState("Tight"));
}

}  // namespace
}  // namespace shirts_test
