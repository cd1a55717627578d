/*
 * Checks that a scene with nested objects, running routines and an endless tween makes no heap
 * allocation per frame once it has warmed up.
 */
#include <gtest/gtest.h>


#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/counting_allocator.h"


namespace {

struct Spinner : eng::Component {
    float angle = 0.0f;
    void Update() override { angle += GetScene().GetTime().DeltaTime(); }
};

// Each beat takes the 0.05 second wait plus one more frame. The counter is held by reference, so
// it must outlive the routine.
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
        // Indices 0, 10, 20, 30 and 40 start a routine, which makes five running at once.
        if (i % 10 == 0) spinner->StartRoutine(Pulse(beats));
    }
    scene.Tweens()
        .To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.3f)
        ->SetLoops(-1, eng::LoopType::Yoyo);
    // Warm-up takes the one-time work, such as the first Start calls, out of the count. Ten frames
    // are about 0.17 seconds, so the tween's first turn at 0.3 still falls in the measured part.
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0f / 60.0f);

    long counted = 0;
    {
        dye::testing::AllocationCounter counter;
        for (int i = 0; i < 300; ++i) scene.RunFrame(1.0f / 60.0f);
        // The count is copied out before the counter's scope ends, so that the assertions below
        // are not measured.
        counted = counter.Count();
    }
    EXPECT_EQ(counted, 0);
    EXPECT_GT(beats, 50);
}

}  // namespace
