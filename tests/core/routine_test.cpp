/*
 * Checks when routines start, resume and stop in relation to frames, to their owner and to tweens.
 * Each test starts a coroutine on the fixture's host component and steps the scene by hand, with
 * 0.1 seconds a frame by default. Starting runs the body at once up to its first real wait, and
 * later steps come from the scene's frames. Counters, logs and a sentinel in the coroutine frame
 * show how far a routine got and when its locals were destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

namespace {

using eng::Component;
using eng::NextFrame;
using eng::Routine;
using eng::Scene;
using eng::WaitSeconds;
using eng::WaitUntil;
using eng::WhenAll;

struct Host : Component {};

// Sets a flag when its frame is destroyed, so tests can see locals cleaned up.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

// The label is taken by value so that it lives in the coroutine frame across the wait. The log is
// a reference and must outlive the routine.
Routine WaitThenMark(float seconds, std::vector<std::string>& log, std::string label) {
    co_await WaitSeconds(seconds);
    log.push_back(std::move(label));
}

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // The host is made from the scene in its initializer, so it has to be declared after it.
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }
};

TEST_F(RoutineTest, StartsSynchronouslyAndResumesOncePerFrame) {
    int counter = 0;
    host->StartRoutine(CountFrames(counter));
    // One count comes from the start itself, before any frame has run; three frames then make
    // four.
    EXPECT_EQ(counter, 1);
    Frames(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutineTest, WaitSecondsAddsUpFrameTimes) {
    std::vector<std::string> log;
    host->StartRoutine(WaitThenMark(0.3f, log, "done"));
    // Two frames add up to 0.2 of the 0.3 seconds, and the third completes the wait.
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, WaitUntilIsTestedAtOnceThenEachFrame) {
    bool flag = true;
    int passes = 0;
    // The captures live in the closure and not in the coroutine frame, so the lambda is kept in a
    // named variable that outlives the run. The same holds for the other lambda routines here.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        ++passes;
        // Cleared so that the second wait really has to block; the first one passed straight
        // through.
        flag = false;
        co_await WaitUntil([&] { return flag; });
        ++passes;
    };
    host->StartRoutine(routine());
    EXPECT_EQ(passes, 1) << "a condition that already holds does not wait a frame";
    Frames(2);
    EXPECT_EQ(passes, 1);
    flag = true;
    Frames(1);
    EXPECT_EQ(passes, 2);
}

TEST_F(RoutineTest, AwaitedRoutineResumesItsParentTheMomentItEnds) {
    std::vector<std::string> log;
    auto parent = [&]() -> Routine {
        co_await WaitThenMark(0.2f, log, "child");
        log.push_back("parent");
    };
    host->StartRoutine(parent());
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(1);
    // Both entries appear after the same second frame, so the parent does not lose a frame after
    // its child ends.
    EXPECT_EQ(log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, WhenAllRunsSideBySideAndWaitsForTheLast) {
    std::vector<std::string> log;
    auto parent = [&]() -> Routine {
        co_await WhenAll(WaitThenMark(0.3f, log, "slow"), WaitThenMark(0.1f, log, "fast"));
        log.push_back("after");
    };
    host->StartRoutine(parent());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"fast"});
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"fast"});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "slow", "after"}));
}

TEST_F(RoutineTest, WhenAllOfFinishedRoutinesDoesNotWait) {
    bool after = false;
    // The co_return is what makes this lambda a coroutine; it ends without ever waiting.
    auto instant = []() -> Routine { co_return; };
    auto parent = [&]() -> Routine {
        co_await WhenAll(instant(), instant());
        after = true;
    };
    host->StartRoutine(parent());
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndDestroysTheirFramesAtOnce) {
    bool destroyed = false;
    int counter = 0;
    auto routine = [&]() -> Routine {
        Sentinel sentinel{&destroyed};
        // The sentinel sits in the outer routine while the inner one is suspended, so stopping the
        // owner has to destroy the whole chain and not just the innermost frame.
        co_await CountFrames(counter);
    };
    host->StartRoutine(routine());
    Frames(1);
    host->GetObject().SetActive(false);
    EXPECT_TRUE(destroyed);
    // The count is 2 here, one from the start and one from the frame, and must stay there.
    const int stoppedAt = counter;
    host->GetObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(counter, stoppedAt) << "a stopped routine is not resumed by reactivation";
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestructionStopsRoutines) {
    int counter = 0;
    host->StartRoutine(CountFrames(counter));
    scene.Destroy(&host->GetObject());
    Frames(2);
    EXPECT_EQ(counter, 1);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    bool destroyed = false;
    bool ranPastDeactivation = false;
    auto routine = [&]() -> Routine {
        Sentinel sentinel{&destroyed};
        co_await NextFrame();
        host->GetObject().SetActive(false);
        // A running coroutine cannot be destroyed under its own feet, so the body goes on to its
        // next wait; it must not be resumed after that.
        ranPastDeactivation = true;
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its owner was deactivated";
    };
    host->StartRoutine(routine());
    Frames(3);
    EXPECT_TRUE(ranPastDeactivation);
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    int a = 0;
    int b = 0;
    eng::RoutineHandle first = host->StartRoutine(CountFrames(a));
    host->StartRoutine(CountFrames(b));
    host->StopRoutine(first);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    int counter = 0;
    host->GetObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(CountFrames(counter)).Valid());
    // Zero also shows that calling the coroutine function does not run its body; that begins when
    // StartRoutine accepts it.
    EXPECT_EQ(counter, 0);
}

TEST_F(RoutineTest, AwaitingATweenResumesAfterItCompletes) {
    float value = 0.0f;
    bool resumed = false;
    auto routine = [&]() -> Routine {
        co_await scene.Tweens().To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.2f);
        resumed = true;
    };
    host->StartRoutine(routine());
    // The tween reaches 0.2 seconds in the second frame, but the routine was already stepped in
    // that frame, so it sees the end in the third.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(resumed) << "tweens update after routines within a frame";
    Frames(1);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, ZeroLengthTweenCompletesAtTheNextUpdate) {
    float value = 0.0f;
    auto tween = scene.Tweens().To<float>([&] { return value; }, [&](const float& v) { value = v; }, 5.0f, 0.0f);
    // Even with no duration the value is not written on creation; it jumps to 5 in the next
    // frame's update.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(tween->IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween->IsActive());
}

}  // namespace
