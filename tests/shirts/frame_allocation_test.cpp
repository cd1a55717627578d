#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/anim/animator.h"
#include "tests/shirts/shirt_scene.h"
#include "tests/support/counting_allocator.h"

namespace {
// Bullet allocates through its own hooks; they are counted with the global operator new.
void* CountedMalloc(std::size_t size) {
    dye::testing::AllocationCounter::Note();
    return std::malloc(size == 0 ? 1 : size);
}
void CountedFree(void* memory) { std::free(memory); }
}  // namespace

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
    long allocations = 0;
    {
        const dye::testing::AllocationCounter counter;
        cycle(200);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(shirt.shirt->RubberBandsAnimators[0]->IsInState("Tight"));
}

}  // namespace
}  // namespace shirts_test
