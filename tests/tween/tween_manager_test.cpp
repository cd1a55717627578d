/*
 * Checks how the manager treats its set of tweens: what happens when callbacks create or kill
 * tweens in the middle of an update, which tweens a kill reaches, and when finished ones are
 * released. Many tweens here are made without keeping the returned pointer, since the manager
 * keeps them alive while they play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, TweenMadeDuringUpdateFirstMovesInTheNextUpdate) {
    std::shared_ptr<ValueTween<float>> late;
    std::shared_ptr<ValueTween<float>> instant;
    TweenX(1.0f, 1.0f)->OnUpdate([&] {
        if (!late) late = TweenY(1.0f, 1.0f);
    });
    auto first = TweenX(1.0f, 0.0f);
    first->OnComplete([&] { instant = TweenOf(v.x, 5.0f, 0.0f); });

    manager.Update(0.5f);
    ASSERT_TRUE(late && instant);
    // The new tweens wait even though the running update had half a second to give, and the
    // zero-length one waits as well.
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_TRUE(instant->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 3u);

    manager.Update(0.5f);
    // Only the second step counts for the late tween: half its length, which the default ease
    // turns into 0.75.
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(v.x, 5.0f);
    EXPECT_FALSE(instant->IsActive());
}

TEST_F(TweenManagerTest, KillingFromCallbacksDuringUpdateIsSafe) {
    float z = 0.0f;
    auto before = TweenOf(z, 1.0f, 1.0f);
    auto killer = TweenX(1.0f, 1.0f);
    auto after = TweenY(1.0f, 1.0f);
    // Tweens update in the order they were made, so this callback runs after before has moved and
    // ahead of after. It also completes and kills its own tween while that tween is being updated.
    killer->OnUpdate([&] {
        before->Kill();
        after->Kill();
        killer->Kill(true);
    });
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(z, 0.75f);  // moved before the kill
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);  // killed before its turn
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillAllAndNewTweensFromOnCompleteDuringUpdate) {
    int kills = 0;
    // Five tweens are made ahead of the ending one and five behind it, so KillAll is called with
    // some already updated and some still to come.
    for (int i = 0; i < 5; ++i) TweenY(1.0f, 2.0f)->OnKill([&] { ++kills; });
    std::shared_ptr<ValueTween<float>> replacement;
    auto ending = TweenX(1.0f, 0.25f);
    ending->OnComplete([&] {
        manager.KillAll();
        // Made after KillAll in the same callback, so it must survive and be the one tween left.
        replacement = TweenX(2.0f, 1.0f);
    });
    for (int i = 0; i < 5; ++i) TweenY(1.0f, 2.0f)->OnKill([&] { ++kills; });

    manager.Update(0.5f);
    EXPECT_EQ(kills, 10);
    EXPECT_EQ(manager.ActiveCount(), 1u);
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(replacement->IsActive());
    manager.Update(1.0f);
    EXPECT_EQ(x, 2.0f);
}

TEST_F(TweenManagerTest, KillTargetKillsOnlyThatTargetsPlayingTweens) {
    int a = 0;
    int b = 0;
    TweenX(1.0f, 1.0f)->SetTarget(&a);
    TweenX(1.0f, 1.0f)->SetTarget(&a);
    TweenY(3.0f, 1.0f)->SetTarget(&b);
    TweenY(3.0f, 1.0f);
    auto sequence = manager.CreateSequence();
    sequence->SetTarget(&a);
    sequence->Append(TweenOf(v.z, 1.0f, 1.0f));

    // A null target matches nothing, although one of the tweens above has no target set.
    EXPECT_EQ(manager.KillTarget(nullptr), 0);
    // Two tweens and the sequence make 3. The tween inside the sequence is not counted separately.
    EXPECT_EQ(manager.KillTarget(&a), 3);
    EXPECT_EQ(manager.KillTarget(&a), 0);
    EXPECT_EQ(manager.ActiveCount(), 2u);
    EXPECT_EQ(manager.KillTarget(&b, true), 1);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST_F(TweenManagerTest, KillAllWithCompletingPutsEveryTweenAtItsEnd) {
    TweenX(4.0f, 1.0f);
    TweenY(-1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    auto sequence = manager.CreateSequence();
    sequence->Append(TweenOf(v.x, 1.0f, 1.0f)).Append(TweenOf(v.y, 2.0f, 1.0f));
    manager.Update(0.5f);
    manager.KillAll(true);
    EXPECT_EQ(x, 4.0f);
    // An endless loop has no last end, so completing it finishes the loop in progress. At 0.5 s
    // that is the first, forward one, which ends at -1.
    EXPECT_EQ(y, -1.0f);
    EXPECT_EQ(v, glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, BadStepsDoNotMoveTweens) {
    TweenX(1.0f, 1.0f);
    manager.Update(-1.0f);
    manager.Update(NAN);
    // An infinite step is ignored like the other two and does not finish the tween.
    manager.Update(INFINITY);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST_F(TweenManagerTest, FinishedTweensAreLetGoEvenWhenTheirCallbacksHoldThem) {
    std::weak_ptr<Tween> watched;
    {
        auto tween = TweenX(1.0f, 0.5f);
        // Each callback holds the very object that stores it, a cycle that shared pointers cannot
        // free by themselves. The weak pointer expires only if the callbacks are dropped once the
        // tweens are done.
        tween->OnComplete([tween] { tween->Elapsed(); });
        auto sequence = manager.CreateSequence();
        sequence->Append(tween).AppendCallback([sequence] { sequence->Duration(); });
        watched = sequence;
    }
    manager.Update(1.0f);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace eng::testing
