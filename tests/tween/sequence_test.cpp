/*
 * Plays sequences, timelines that own tweens, callbacks, pauses and other sequences, and checks
 * values, order and lifetime. Most tests build the timeline first, then step the manager by chosen
 * amounts and compare the fixture's properties with positions worked out from the timeline.
 * Callbacks write names into a shared log, so the order of events can be compared as a list.
 * Appending takes a tween away from the manager's own list, and from then on the sequence drives
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tween/tween_fixture.h"

namespace eng::testing {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // The returned callback keeps its own copy of the text but points back at this fixture, so it
    // must not run after the test ends.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendedTweensChainOnTheSameProperty) {
    auto sequence = manager.CreateSequence();
    auto up = TweenX(1.0f, 1.0f);
    auto down = TweenX(0.0f, 0.5f);
    sequence->Append(up).Append(down);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    // Three objects were made, but the two appended tweens now count as part of the sequence.
    EXPECT_EQ(manager.ActiveCount(), 1u);

    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    manager.Update(0.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(up->IsComplete());
    manager.Update(0.25f);
    // The second tween reads its start when its turn comes, so it begins at the 1 left by the
    // first. At 1.25 s it is halfway through its 0.5 s, the default ease gives 0.75, and x is 1 -
    // 0.75 = 0.25.
    EXPECT_FLOAT_EQ(down->StartValue(), 1.0f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    manager.Update(0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(SequenceTest, JoinStartsWithThePreviousTweenAndInsertAtItsTime) {
    float z = 0.0f;
    auto xs = LinearX(1.0f, 1.0f);
    auto ys = LinearY(2.0f, 2.0f);
    auto zs = TweenOf(z, 1.0f, 0.25f);
    xs->OnComplete(Note("x"));
    ys->OnComplete(Note("y"));
    zs->SetEase(Ease::Linear).OnComplete(Note("z"));
    auto sequence = manager.CreateSequence();
    sequence->Append(xs).Join(ys).Insert(0.5f, zs);
    // The spans are 0..1 for xs, 0..2 for ys and 0.5..0.75 for zs, and the longest reach sets the
    // duration.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);

    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    z = 5.0f;  // read when the insert point is reached, not before
    manager.Update(0.375f);
    // At 0.625 s zs has played 0.125 of its 0.25 s, so z is halfway from 5 to its end value 1.
    EXPECT_FLOAT_EQ(z, 5.0f - 4.0f * 0.5f);
    manager.Update(0.375f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    manager.Update(1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"z", "x", "y"}));
}

TEST_F(SequenceTest, AFinishedTweenStopsWritingWhileTheSequencePlaysOn) {
    int shortUpdates = 0;
    auto longer = LinearX(2.0f, 2.0f);
    auto shorter = LinearX(-5.0f, 1.0f);
    shorter->OnUpdate([&] { ++shortUpdates; });
    auto sequence = manager.CreateSequence();
    sequence->Append(longer).Join(shorter);
    manager.Update(1.0f);
    // Both tweens write x in this step. The joined one comes second, so its -5 is what remains.
    EXPECT_EQ(x, -5.0f);
    const int updatesWhilePlaying = shortUpdates;
    manager.Update(0.5f);
    // If the finished tween kept writing, x would still be -5 here. Instead the longer one has it
    // alone and stands at 1.5 of 2.
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_EQ(shortUpdates, updatesWhilePlaying);
}

TEST_F(SequenceTest, OneHugeStepFinishesEveryChildInTimeOrder) {
    const auto build = [this](TweenManager& owner, float& a, float& b) {
        auto sequence = owner.CreateSequence();
        const auto tween = [&owner](float& value, float end, std::function<void()> done) {
            auto made = owner.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                        1.0f);
            made->OnComplete(std::move(done));
            return made;
        };
        // The first tween fills 0..1 and the inserted one 0.5..1.5. The interval is added after
        // the latest end, 1.5, not after the previous append, which puts the last callback at 2.
        sequence->Append(tween(a, 1.0f, Note("a")))
            .AppendCallback(Note("at 1"))
            .Insert(0.5f, tween(b, 2.0f, Note("b")))
            .AppendInterval(0.5f)
            .AppendCallback(Note("at 2"))
            .OnComplete(Note("sequence"));
        return sequence;
    };
    const std::vector<std::string> expected = {"a", "at 1", "b", "at 2", "sequence"};

    build(manager, x, y);
    // A single step across the whole timeline must still report events by their time, with a
    // tween's completion ahead of a callback placed at the same moment.
    manager.Update(1000.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(log, expected);

    log.clear();
    float a = 0.0f;
    float b = 0.0f;
    TweenManager stepped(random);
    build(stepped, a, b);
    // The same timeline in 200 small steps covers about 3.3 s, enough to finish, and must give the
    // same log as the huge step.
    for (int i = 0; i < 200; ++i) stepped.Update(1.0f / 60.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, CallbackAtTheStartRunsAtTheFirstUpdateAndAnEmptySequenceCompletesThen) {
    auto sequence = manager.CreateSequence();
    sequence->AppendCallback(Note("first")).OnComplete(Note("done"));
    EXPECT_TRUE(log.empty());
    // A step of zero is enough: the callback sits at time 0 and the timeline has no length, so
    // both it and the completion run now, but not earlier while building.
    manager.Update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "done"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInside) {
    auto inner = manager.CreateSequence();
    inner->Append(LinearX(1.0f, 1.0f)).Append(LinearX(2.0f, 1.0f));
    auto outer = manager.CreateSequence();
    // The inner sequence occupies 0.5..2.5 of the outer timeline and the y tween 2.5..3.5. At 2.0
    // s the inner one is therefore at 1.5, halfway through its second tween.
    outer->AppendInterval(0.5f).Append(inner).Append(LinearY(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer->Duration(), 3.5f);
    EXPECT_EQ(manager.ActiveCount(), 1u);

    manager.Update(2.0f);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_EQ(y, 0.0f);
    manager.Update(1.0f);
    EXPECT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_TRUE(inner->IsComplete());
    manager.Update(1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_TRUE(outer->IsComplete());
}

TEST_F(SequenceTest, RestartLoopsPutEveryTweenBackToItsStart) {
    auto sequence = manager.CreateSequence();
    sequence->Append(LinearX(1.0f, 1.0f))
        .Append(LinearY(1.0f, 1.0f))
        .AppendCallback(Note("loop"))
        .SetLoops(3);
    manager.Update(1.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    manager.Update(1.0f);
    // At 2.5 s the second loop is 0.5 s in. The y tween has not had its turn in this loop, yet y
    // must already be back at 0.
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    manager.Update(100.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    // The last step spans the rest of loop two and all of loop three, and the callback still runs
    // once per loop.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto sequence = manager.CreateSequence();
    sequence->Append(LinearX(1.0f, 1.0f))
        .Append(LinearY(1.0f, 1.0f))
        .AppendCallback(Note("end reached"))
        .SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 s long, so 2.5 s means 0.5 s into the way back, at position 1.5: x still
    // at its end and y halfway.
    manager.Update(2.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    manager.Update(1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
    // The callback sits at the turning point and runs on the way there, not a second time when
    // playback leaves it backwards.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, YoyoBackwardsThroughALoopingInnerSequenceMirrorsTheWayThere) {
    // Outer timeline: an inner sequence looping twice over 0..1, then y over 1..2; two yoyo loops.
    const auto stateAt = [this](LoopType innerLoops, float time) {
        // The tweens read their start from x and y, so both must be reset before each run or the
        // previous run would shift the result.
        x = 0.0f;
        y = 0.0f;
        TweenManager owner(random);
        const auto tween = [&owner](float& value, float end, float duration) {
            auto made = owner.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                        duration);
            made->SetEase(Ease::Linear);
            return made;
        };
        auto inner = owner.CreateSequence();
        inner->Append(tween(x, 1.0f, 0.5f)).SetLoops(2, innerLoops);
        auto outer = owner.CreateSequence();
        outer->Append(inner).Append(tween(y, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
        // 0.125 is exact in binary, so the sum has no drift and playback stops exactly at the
        // asked time, for example after 30 steps for 3.75.
        for (float played = 0.0f; played + 0.125f <= time; played += 0.125f) owner.Update(0.125f);
        return std::pair{x, y};
    };
    for (const LoopType innerLoops : {LoopType::Restart, LoopType::Incremental}) {
        for (const float time : {0.25f, 0.75f, 1.25f, 1.75f}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(innerLoops) << " at " << time);
            const auto there = stateAt(innerLoops, time);
            // The outer sequence takes 2 s each way, so the moment mirrored to time is 4 - time:
            // 0.75 on the way there matches 3.25 on the way back.
            const auto back = stateAt(innerLoops, 4.0f - time);
            EXPECT_NEAR(back.first, there.first, 1e-5f);
            EXPECT_NEAR(back.second, there.second, 1e-5f);
        }
    }
    // Comparing there with back would also pass if both were wrong alike, so two absolute values
    // are checked. At 0.75 the inner sequence is halfway through its second loop: 0.5 when it
    // restarts, 1.5 when it adds up.
    EXPECT_NEAR(stateAt(LoopType::Restart, 0.75f).first, 0.5f, 1e-5f);
    EXPECT_NEAR(stateAt(LoopType::Incremental, 0.75f).first, 1.5f, 1e-5f);
}

TEST_F(SequenceTest, IncrementalLoopsContinueFromWhereTheLastEnded) {
    auto climb = manager.CreateSequence();
    climb->Append(LinearX(1.0f, 1.0f)).SetLoops(3, LoopType::Incremental);
    // Up and down again: no net change, so every loop starts from 0 again.
    auto jump = manager.CreateSequence();
    jump->Append(LinearY(1.0f, 1.0f))
        .Append(LinearY(0.0f, 1.0f))
        .SetLoops(3, LoopType::Incremental);
    // The first sequence gains 1 per loop and stands at 2.5. The second has 2 s loops, so it is
    // 0.5 s into its second one, rising from 0 again.
    manager.Update(2.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    manager.Update(100.0f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, ForeverLoopBreathesUntilKilled) {
    int kills = 0;
    auto sequence = manager.CreateSequence();
    auto grow = TweenOf(v, glm::vec3(1.2f), 1.0f);
    auto shrink = TweenOf(v, glm::vec3(1.0f), 1.0f);
    shrink->SetEase(Ease::InQuad).OnKill([&] { ++kills; });
    // Set after the tweens are made but before the first update, so the breathing starts from 1
    // and not from the fixture's 0.
    v = glm::vec3(1.0f);
    sequence->Append(grow).Append(shrink).SetLoops(-1);
    Play(10.5f);
    EXPECT_TRUE(sequence->IsActive());
    // Loops last 2 s, so 10.5 s is halfway through a growing phase, where the default ease gives
    // 0.75 of the 0.2 growth.
    EXPECT_NEAR(v.x, 1.0f + 0.2f * 0.75f, 1e-4f);
    sequence->Kill();
    // The shrinking tween finished in five earlier loops without its kill callback running. Only
    // killing the sequence ends it for good, once.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(shrink->IsActive());
    const glm::vec3 left = v;
    manager.Update(0.5f);
    EXPECT_EQ(v, left);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillingWithCompleteRunsTheRestInOrder) {
    auto xs = TweenX(1.0f, 1.0f);
    auto ys = TweenY(1.0f, 1.0f);
    xs->OnComplete(Note("x"));
    ys->OnComplete(Note("y")).OnKill(Note("y gone"));
    auto sequence = manager.CreateSequence();
    sequence->Append(xs)
        .AppendCallback(Note("between"))
        .Append(ys)
        .OnComplete(Note("sequence"))
        .OnKill(Note("sequence gone"));
    manager.Update(0.5f);
    // Completing first plays what is left of the timeline, with its callbacks, and only then do
    // the kill callbacks run, the child's before the sequence's.
    sequence->Kill(true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "between", "y", "sequence", "y gone", "sequence gone"}));
}

TEST_F(SequenceTest, KillTargetReachesTweensInsideSequences) {
    auto sequence = manager.CreateSequence();
    auto xs = TweenX(1.0f, 1.0f);
    auto ys = TweenY(1.0f, 1.0f);
    ys->SetTarget(&y);
    sequence->Append(xs).Join(ys);
    manager.Update(0.5f);
    // The target is set on the child alone. The sequence keeps playing without it, so y stays at
    // the 0.75 reached after half a second.
    EXPECT_EQ(manager.KillTarget(&y), 1);
    EXPECT_FALSE(ys->IsActive());
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_GT(x, 0.75f);
    EXPECT_TRUE(sequence->IsActive());
    manager.Update(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.75f);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBelongToIt) {
    auto sequence = manager.CreateSequence();
    auto played = TweenX(1.0f, 1.0f);
    manager.Update(0.5f);
    auto taken = TweenY(1.0f, 1.0f);
    auto other = manager.CreateSequence();
    other->Append(taken);
    // A programmer's mistake: debug builds stop at the assertion, release builds leave the
    // sequence as it was.
    EXPECT_DEBUG_DEATH(sequence->Append(played), "Sequence");
    // In debug builds the statement runs and dies in a child process, so this process keeps its
    // state. In release builds it runs here and must change nothing, which is why the same
    // duration checks below hold for both.
    EXPECT_DEBUG_DEATH(sequence->Append(taken), "Sequence");
    EXPECT_DEBUG_DEATH(sequence->Append(sequence), "Sequence");
    EXPECT_DEBUG_DEATH(other->Append(nullptr), "Sequence");
    EXPECT_EQ(sequence->Duration(), 0.0f);
    EXPECT_FLOAT_EQ(other->Duration(), 1.0f);
    manager.Update(0.25f);
    // The refused append must not disturb the tween's real owner: y follows the default ease, t *
    // (2 - t), which is 0.4375 at 0.25.
    EXPECT_FLOAT_EQ(y, 0.25f * (2.0f - 0.25f));
}

}  // namespace
}  // namespace eng::testing
