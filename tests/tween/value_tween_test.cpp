/*
 * Checks a single tween of a value from creation to its end: start value, delay, easing, snapping,
 * loops, completing and killing, for numbers, vectors and rotations. Each test makes a tween, sets
 * its options before the first update, and then moves time by hand. Unless a test sets another
 * ease, the quadratic ease-out applies, so half the time gives 0.75 of the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "tests/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using ValueTweenTest = TweenFixture;

TEST_F(ValueTweenTest, PlaysFromCreationButMovesOnlyInUpdateWithQuadraticEaseOut) {
    auto tween = TweenX(1.0f, 1.0f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1u);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(tween->Elapsed(), 0.0f);

    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tween->Duration(), 1.0f);
}

TEST_F(ValueTweenTest, ReadsItsStartValueWhenItFirstMoves) {
    auto tween = TweenX(10.0f, 1.0f);
    // Changed between creation and first update, so a start value read too early would show up as
    // 0.
    x = 4.0f;
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(tween->StartValue(), 4.0f);
    EXPECT_FLOAT_EQ(x, 4.0f + 6.0f * 0.75f);
}

TEST_F(ValueTweenTest, DelayPostponesTheStartAndTheStartValue) {
    auto tween = TweenX(10.0f, 1.0f);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    manager.Update(0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(tween->Elapsed(), 0.0f);
    // Changed during the delay, so the tween must begin from 2. After 0.75 s in all, 0.25 s lies
    // beyond the delay, giving 2 + 8 * 0.25 = 4.
    x = 2.0f;
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 2.0f + 8.0f * 0.25f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
}

TEST_F(ValueTweenTest, ZeroLengthTweenCompletesAtTheNextUpdateNotWhenMade) {
    int completions = 0;
    int kills = 0;
    auto tween = TweenX(3.0f, 0.0f);
    tween->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(x, 0.0f);

    // Even a step of zero finishes a tween without length, and its kill callback follows in the
    // same update.
    manager.Update(0.0f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, OvershootingStepLandsExactlyOnTheEndValue) {
    x = 0.1f;
    int completions = 0;
    auto tween = TweenX(0.7f, 0.3f);
    tween->SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    manager.Update(0.1f);
    manager.Update(100.0f);
    // Compared exactly: adding the rounded difference 0.7 - 0.1 back to 0.1 need not give 0.7, so
    // the end value itself has to be written.
    EXPECT_EQ(x, 0.7f);
    EXPECT_EQ(completions, 1);
    manager.Update(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, SnappingGivesWholeNumbersAtEveryUpdate) {
    std::vector<float> seen;
    auto tween = TweenX(7.6f, 1.0f);
    tween->SetSnapping(true).OnUpdate([&] { seen.push_back(x); });
    // Steps of 1/37 s give about 37 updates within the tween's second, few of them near a whole
    // value of x unless snapping rounds them.
    Play(1.2f, 1.0f / 37.0f);
    ASSERT_GT(seen.size(), 30u);
    for (const float value : seen) EXPECT_EQ(value, std::round(value));
    // Snapping also applies to the end value, so 7.6 ends as 8.
    EXPECT_EQ(x, 8.0f);

    auto unsnapped = TweenY(1.0f, 1.0f);
    manager.Update(0.3f);
    // The counterpart: without snapping, 0.3 s gives 1 - 0.7^2 = 0.51.
    EXPECT_NE(y, std::round(y));
}

TEST_F(ValueTweenTest, EasingIsTheOneSet) {
    TweenX(1.0f, 1.0f)->SetEase(Ease::InQuad);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(ValueTweenTest, VectorsAndColoursTweenPerComponent) {
    glm::vec2 position{0.0f, 10.0f};
    glm::vec4 colour{1.0f, 0.0f, 0.0f, 1.0f};
    TweenOf(position, glm::vec2(4.0f, 0.0f), 1.0f)->SetEase(Ease::Linear);
    TweenOf(v, glm::vec3(2.0f, -2.0f, 8.0f), 1.0f)->SetEase(Ease::Linear);
    TweenOf(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f)->SetEase(Ease::Linear);
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    // Each component runs from its own start to its own end, so y falls from 10 to 0 while x
    // rises.
    EXPECT_FLOAT_EQ(position.y, 7.5f);
    EXPECT_FLOAT_EQ(v.z, 2.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.75f);
    EXPECT_FLOAT_EQ(colour.b, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    manager.Update(1.0f);
    EXPECT_EQ(v, glm::vec3(2.0f, -2.0f, 8.0f));
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST_F(ValueTweenTest, RotationsTurnTheShortestWay) {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    const glm::quat end = glm::angleAxis(glm::radians(270.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    TweenOf(rotation, end, 1.0f)->SetEase(Ease::Linear);
    manager.Update(0.5f);
    // 270 degrees one way is 90 the other: halfway is -45 degrees.
    const glm::vec3 turned = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    // The x axis turned by -45 degrees is (cos 45, -sin 45). Going the long way would give 135
    // degrees and a negative x.
    EXPECT_NEAR(turned.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(turned.y, -std::sqrt(0.5f), 1e-5f);
    manager.Update(1.0f);
    // The negated quaternion describes the same rotation, but this comparison wants the components
    // exactly as they were given.
    EXPECT_EQ(rotation, end);
}

TEST_F(ValueTweenTest, IncrementalRotationKeepsTurning) {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    TweenOf(rotation, glm::angleAxis(glm::radians(60.0f), glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    manager.Update(2.5f);
    // Each loop adds another 60 degrees to the last, so 2.5 loops make 150, beyond the end value
    // the tween was given.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 150.0f, 1e-3f);
    manager.Update(1.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 180.0f, 1e-3f);
}

// One row of the loop table: a tween from 0 to 1 lasting one second gets these loops and a single
// step of time.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float time;
    float expected;
    bool activeAfter;
};

TEST_F(ValueTweenTest, Loops) {
    // The whole part of the time picks the loop and the rest the place within it. At 101.25 the
    // endless yoyo is in loop 101 counted from 0, an odd one that runs backwards, so x is 1 - 0.25
    // = 0.75.
    const LoopCase cases[] = {
        {"restart mid second loop", LoopType::Restart, 3, 1.5f, 0.5f, true},
        {"restart mid third loop", LoopType::Restart, 3, 2.25f, 0.25f, true},
        {"restart end", LoopType::Restart, 3, 9.0f, 1.0f, false},
        {"yoyo going back", LoopType::Yoyo, 2, 1.25f, 0.75f, true},
        {"yoyo even count ends at start", LoopType::Yoyo, 2, 9.0f, 0.0f, false},
        {"yoyo odd count ends at end", LoopType::Yoyo, 3, 9.0f, 1.0f, false},
        {"incremental climbs", LoopType::Incremental, 3, 2.5f, 2.5f, true},
        {"incremental end", LoopType::Incremental, 3, 9.0f, 3.0f, false},
        {"forever restart", LoopType::Restart, -1, 100.25f, 0.25f, true},
        {"forever yoyo", LoopType::Yoyo, -1, 101.25f, 0.75f, true},
        {"zero counts as one", LoopType::Restart, 0, 1.5f, 1.0f, false},
    };
    for (const LoopCase& loop : cases) {
        SCOPED_TRACE(loop.name);
        x = 0.0f;
        auto tween = TweenX(1.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(loop.loops, loop.type);
        manager.Update(loop.time);
        EXPECT_NEAR(x, loop.expected, 1e-4f);
        EXPECT_EQ(tween->IsActive(), loop.activeAfter);
        // Rows share x, so an endless tween left alive would go on writing into the next row's
        // result. The kill does nothing for rows that have already finished.
        tween->Kill();
        manager.Update(0.0f);
    }
}

TEST_F(ValueTweenTest, LoopsPlayedInSmallStepsMatchOneBigStep) {
    TweenX(1.0f, 0.5f)->SetLoops(4, LoopType::Yoyo).SetEase(Ease::InOutSine);
    // 90 steps of 1/64 s make 1.40625 s, which is 2.8125 loops of half a second. The comparison is
    // thus made inside the third loop, not at an end where both would agree anyway.
    for (int i = 0; i < 90; ++i) manager.Update(1.0f / 64.0f);

    TweenManager other(random);
    other.To<float>([this] { return y; }, [this](const float& value) { y = value; }, 1.0f, 0.5f)
        ->SetLoops(4, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    other.Update(90.0f / 64.0f);
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    EXPECT_NEAR(x, y, 1e-5f);
}

TEST_F(ValueTweenTest, KillWithoutCompletingLeavesTheValue) {
    int completions = 0;
    int kills = 0;
    auto tween = TweenX(1.0f, 1.0f);
    tween->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    manager.Update(0.5f);
    tween->Kill();
    // A second kill has no effect, so the kill callback still runs only once.
    tween->Kill();
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, KillWithCompletingJumpsToTheEndThenKills) {
    std::vector<int> order;
    auto tween = TweenX(5.0f, 1.0f);
    tween->OnComplete([&] { order.push_back(1); }).OnKill([&] { order.push_back(2); });
    // No update has run yet, so completing has to work for a tween that has not moved. Completion
    // is reported before the kill.
    tween->Kill(true);
    EXPECT_EQ(x, 5.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ValueTweenTest, CompletingAForeverLoopEndsTheLoopInProgress) {
    auto restart = TweenX(1.0f, 1.0f);
    restart->SetLoops(-1).SetEase(Ease::Linear);
    auto yoyo = TweenY(1.0f, 1.0f);
    yoyo->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    manager.Update(3.25f);
    restart->Complete();
    yoyo->Complete();
    EXPECT_EQ(x, 1.0f);
    // At 3.25 s both tweens are in their fourth loop. For the yoyo that one runs backwards, so
    // finishing it leads to the start value 0, while the restarting tween ends at 1.
    EXPECT_EQ(y, 0.0f);
    EXPECT_TRUE(restart->IsComplete());
    EXPECT_TRUE(yoyo->IsComplete());
}

}  // namespace
}  // namespace eng::testing
