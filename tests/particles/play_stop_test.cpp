/*
 * Checks the play state of particle systems: how Play, Stop and Clear travel down the object tree,
 * when emission ends, and when the Stopped event and stop actions fire. The fixture builds a small
 * family of emitters, and most tests compare their play flags and particle counts after a number
 * of frames. Rates and lifetimes are chosen so that one frame emits one particle, which lets
 * counts be read as frames. Tests about finished cycles and stop actions make their own systems,
 * since they need bursts and no looping.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "tests/particles/particle_fixture.h"

namespace {

// A stream with a splash child, a grandchild, and a child whose object is inactive.
class PlayStopTest : public ParticleTest {
protected:
    PlayStopTest() {
        // A rate of 8 per second on steps of 1/8 s emits one particle per frame, and a lifetime of
        // 1 s spans eight frames.
        const auto steady = [](eng::ParticleSystem& s) {
            s.PlayOnAwake = false;
            s.RateOverTime = 8.0f;
            s.StartLifetime = 1.0f;
        };
        stream = MakeSystem("stream", steady);
        splash = MakeSystem("splash", steady, &stream->GetObject());
        mist = MakeSystem("mist", steady, &splash->GetObject());
        hidden = MakeSystem("hidden", steady, &stream->GetObject());
        // MakeSystem activates what it builds, so the object has to be switched off afterwards.
        hidden->GetObject().SetActive(false);
    }

    // Both lists use the order stream, splash, mist, hidden, which is how the expected values
    // below are to be read.
    std::vector<bool> Playing() const {
        return {stream->IsPlaying(), splash->IsPlaying(), mist->IsPlaying(), hidden->IsPlaying()};
    }
    std::vector<std::size_t> Counts() const {
        return {stream->ParticleCount(), splash->ParticleCount(), mist->ParticleCount(), hidden->ParticleCount()};
    }

    eng::ParticleSystem* stream = nullptr;
    eng::ParticleSystem* splash = nullptr;
    eng::ParticleSystem* mist = nullptr;
    eng::ParticleSystem* hidden = nullptr;
};

TEST_F(PlayStopTest, PlayWithChildrenReachesEveryActiveSystemBelow) {
    stream->Play(true);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true, false}));
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{2, 2, 2, 0}));
}

TEST_F(PlayStopTest, PlayWithoutChildrenStartsOnlyThisSystem) {
    stream->Play(false);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(PlayStopTest, StoppingAloneWithClearingLeavesTheChildrenRunning) {
    stream->Play(true);
    Frames(2);
    // The first argument includes the children, the second clears the living particles. Here the
    // stream loses its two while the systems below keep emitting.
    stream->Stop(false, true);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{0, 2, 2, 0}));
    Frames(1);
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{0, 3, 3, 0}));
}

TEST_F(PlayStopTest, StoppingWithChildrenWithoutClearingLetsTheParticlesLiveOut) {
    stream->Play(true);
    Frames(4);
    stream->Stop(true, false);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{4, 4, 4, 0}));
    // Ages 3/8 down to 0 with a lifetime of 1: six frames later the two oldest are gone.
    Frames(6);
    // The ages are now 9/8, 8/8, 7/8 and 6/8. The second particle is exactly 1 s old and already
    // gone, so a particle dies on reaching its lifetime, not after passing it.
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{2, 2, 2, 0})) << "no new ones, the oldest die";
    Frames(2);
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{0, 0, 0, 0}));
}

TEST_F(PlayStopTest, ClearWithChildrenEmptiesThemButKeepsThemPlaying) {
    stream->Play(true);
    Frames(2);
    stream->Clear(true);
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{0, 0, 0, 0}));
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true, false}));
    // Splash is already playing, so this call should change nothing. After one frame each active
    // system has one new particle, and clearing splash alone must leave mist's in place although
    // it is a child.
    splash->Play(false);
    Frames(1);
    splash->Clear(false);
    EXPECT_EQ(Counts(), (std::vector<std::size_t>{1, 0, 1, 0}));
}

TEST_F(PlayStopTest, PlayingEveryFrameGoesOnWithoutRestartingTheCycle) {
    // The burst at time 0 gives a restart away. One continuous cycle yields 5 from the burst and 4
    // from the rate; restarting on each Play would fire it four times and hold CycleTime at 0.125.
    stream->Bursts = {{0.0f, 5}};
    stream->Duration = 1.0f;
    for (int i = 0; i < 4; ++i) {
        stream->Play(true);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(stream->CycleTime(), 0.5f);
    EXPECT_EQ(stream->ParticleCount(), 5U + 4U);
}

TEST_F(PlayStopTest, StoppingEveryFrameRaisesStoppedOnce) {
    int stopped = 0;
    stream->Stopped.AddListener([&] { ++stopped; });
    stream->Play(true);
    Frames(2);
    // The first Stop ends the run and clears the particles; the other five find a system that is
    // already stopped and must stay silent. Playing again arms the event once more, which the
    // second half checks.
    for (int i = 0; i < 6; ++i) {
        stream->Stop(false, true);
        Frames(1);
    }
    EXPECT_EQ(stopped, 1);
    stream->Play(true);
    Frames(1);
    stream->Stop(false, true);
    Frames(1);
    EXPECT_EQ(stopped, 2);
}

TEST_F(PlayStopTest, PlayAfterAFinishedCycleStartsANewOne) {
    auto* once = MakeSystem("splash once", [](eng::ParticleSystem& s) {
        s.Looping = false;
        s.Duration = 0.25f;
        s.StartLifetime = 2.0f;
        s.Bursts = {{0.0f, 6}};
    });
    // The cycle lasts two frames, so by the third emission is over, but the six particles live for
    // 2 s. The system therefore still counts as playing while it no longer emits.
    Frames(3);
    EXPECT_FALSE(once->IsEmitting());
    EXPECT_TRUE(once->IsPlaying());
    once->Play();
    EXPECT_TRUE(once->IsEmitting());
    Frames(1);
    EXPECT_EQ(once->ParticleCount(), 12U) << "a second splash while the first is still falling";
}

TEST_F(PlayStopTest, AnInactiveSystemNeitherPlaysNorEmits) {
    hidden->Play(true);
    hidden->Emit(3);
    EXPECT_FALSE(hidden->IsPlaying());
    EXPECT_EQ(hidden->ParticleCount(), 0U);
    // Neither request made while inactive may be remembered: waking up does not carry out the
    // earlier Play.
    hidden->GetObject().SetActive(true);
    EXPECT_FALSE(hidden->IsPlaying()) << "PlayOnAwake is off";
}

TEST_F(PlayStopTest, ActivationPlaysOnAwakeAndDeactivationClears) {
    auto* drip = MakeSystem("drip", [](eng::ParticleSystem& s) { s.RateOverTime = 8.0f; });
    EXPECT_TRUE(drip->IsPlaying());
    Frames(3);
    int stopped = 0;
    drip->Stopped.AddListener([&] { ++stopped; });
    drip->GetObject().SetActive(false);
    EXPECT_FALSE(drip->IsPlaying());
    EXPECT_EQ(drip->ParticleCount(), 0U);
    // Gives a delayed Stopped event the chance to appear, so the zero at the end means something.
    Frames(2);
    drip->GetObject().SetActive(true);
    EXPECT_TRUE(drip->IsPlaying());
    // Activation begins a new cycle instead of resuming the old one, which had run for three
    // frames.
    EXPECT_FLOAT_EQ(drip->CycleTime(), 0.0f);
    Frames(1);
    EXPECT_EQ(drip->ParticleCount(), 1U);
    EXPECT_EQ(stopped, 0) << "deactivating is not stopping";
}

TEST_F(PlayStopTest, StopActionsApplyOnceTheLastParticleHasDied) {
    struct Case {
        eng::ParticleSystem::StopAction action;
        bool activeAfter;
        bool existsAfter;
    };
    using Action = eng::ParticleSystem::StopAction;
    for (const Case c : std::vector<Case>{{Action::None, true, true}, {Action::Disable, false, true},
                                          {Action::Destroy, false, false}}) {
        int stopped = 0;
        auto* confetti = MakeSystem("confetti", [&](eng::ParticleSystem& s) {
            s.Looping = false;
            s.Duration = 0.25f;
            s.StartLifetime = 0.5f;
            s.Bursts = {{0.0f, 3}};
            s.OnStop = c.action;
            s.Stopped.AddListener([&] { ++stopped; });
        });
        // Holds the object through a Ref because one case destroys it. The Ref then tests false,
        // while the raw confetti pointer could no longer be used.
        const eng::Ref<eng::Object> object = &confetti->GetObject();
        // The burst is emitted in the first frame at age 0, so after four frames it is 3/8 s old
        // and alive, though the cycle ended at 0.25 s. The fifth frame brings it to its lifetime
        // of 0.5 s, and the event and the action follow in that same frame.
        Frames(4);
        EXPECT_EQ(stopped, 0) << "the burst is still in the air";
        EXPECT_TRUE(object->ActiveSelf());
        Frames(1);
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(static_cast<bool>(object), c.existsAfter);
        if (object) {
            EXPECT_EQ(object->ActiveSelf(), c.activeAfter);
        }
        // More frames show that the event is not raised again while the system, if it still
        // exists, sits idle.
        Frames(2);
        EXPECT_EQ(stopped, 1);
    }
}

}  // namespace
