/*
 * Fills one manager with looping, shaking, finishing and nested tweens, then counts heap
 * allocations over ten simulated seconds of updates and expects none.
 */
#include <gtest/gtest.h>

#include "tests/support/counting_allocator.h"
#include "tests/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using AllocationTest = TweenFixture;

TEST_F(AllocationTest, UpdateAllocatesNothingOnceTweensExist) {
    int ticks = 0;
    TweenX(1.0f, 0.3f)->SetLoops(-1, LoopType::Yoyo).OnUpdate([&ticks] { ++ticks; });
    TweenY(1.0f, 0.2f)->SetLoops(-1, LoopType::Incremental).SetSnapping(true);
    for (int i = 0; i < 20; ++i) TweenOf(v.z, static_cast<float>(i), 0.05f * static_cast<float>(i + 1));
    manager.ShakeVector3([this] { return v; }, [this](const glm::vec3& value) { v = value; }, 0.5f,
                         glm::vec3(0.2f))
        ->SetLoops(-1);
    auto inner = manager.CreateSequence();
    inner->Append(TweenOf(v.x, 2.0f, 0.1f)).AppendCallback([&ticks] { ++ticks; });
    auto breathe = manager.CreateSequence();
    breathe->Append(inner).Append(TweenOf(v.y, 1.0f, 0.1f)).Join(TweenOf(v.x, 0.0f, 0.15f)).SetLoops(-1);
    // This zero-length step comes before counting, so whatever a first update has to set up stays
    // out of the measured frames.
    manager.Update(0.0f);

    // Over these frames tweens complete, are let go, and the loops wrap many times.
    long during = 0;
    {
        dye::testing::AllocationCounter counter;
        for (int frame = 0; frame < 600; ++frame) manager.Update(1.0f / 60.0f);
        during = counter.Count();
    }

    EXPECT_EQ(during, 0);
    // The two endless tweens, the shake and breathe remain. The twenty z tweens last at most 1
    // second, and inner counts as part of breathe.
    EXPECT_EQ(manager.ActiveCount(), 4u);
    EXPECT_GT(ticks, 600);
}

}  // namespace
}  // namespace eng::testing
