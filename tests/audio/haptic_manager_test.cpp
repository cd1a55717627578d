/*
 * Tests the haptic manager through what it writes to the scene's trace: each pulse appears as a
 * "haptic" event with a type and a frame number. The trace is one file for the whole test and is
 * read again from the start on every query, so results build up and tests compare with an earlier
 * count where that matters. The on/off switch is read from and written to the fixture's preference
 * store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/haptic_manager.h"
#include "game/services/haptic_play.h"
#include "tests/audio/audio_test_scene.h"

namespace dye::testing {
namespace {

using Names = std::vector<std::string>;

class HapticManagerTest : public AudioTestScene {
protected:
    HapticManager* MakeManager() {
        // Fields are assigned while the scope is open, and it closes on return. The scene owns the
        // manager; the pointer is good until its object is destroyed.
        eng::Scene::BuildScope scope(scene);
        HapticManager* manager = scene.CreateObject("Haptics")->AddComponent<HapticManager>();
        manager->ContinuousHapticType = HapticType::SoftImpact;
        manager->Preferences = &Preferences();
        return manager;
    }

    // Frames on which a pulse was traced, from the trace's own frame numbers.
    std::vector<long> PulseFrames() const {
        std::vector<long> frames;
        for (const std::string& frame : Traced("haptic", "frame")) frames.push_back(std::stol(frame));
        return frames;
    }
};

TEST_F(HapticManagerTest, TheContinuousHapticPulsesOncePerInterval) {
    struct Case {
        float delay;
        long gap;
    };
    // At 60 frames a second a pulse needs strictly more than the interval: 200 ms (12 frames
    // exactly) pulses every 13th frame, 100 ms every 7th.
    for (const Case& c : {Case{200.0f, 13}, Case{100.0f, 7}}) {
        SCOPED_TRACE(c.delay);
        HapticManager* manager = MakeManager();
        // The second pass finds the first pass's pulses still in the trace; this count is used to
        // cut them off.
        const std::size_t before = PulseFrames().size();
        manager->PlayingContinuous(c.delay);
        EXPECT_TRUE(manager->IsPlayingContinuous());
        Run(120);
        manager->StopContinuous();
        Run(60);
        std::vector<long> frames = PulseFrames();
        frames.erase(frames.begin(), frames.begin() + static_cast<long>(before));
        ASSERT_GE(frames.size(), 2u);
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], c.gap) << "pulse " << i;
        // The last 60 frames ran after StopContinuous, so no pulse may carry a number from them.
        EXPECT_LE(frames.back(), scene.GetTime().FrameCount() - 60) << "stopping ends the pulses";
        // Removes this manager so that the next pass has only its own.
        scene.Destroy(&manager->GetObject());
    }
    for (const std::string& type : Traced("haptic", "type")) EXPECT_EQ(type, "SoftImpact");
}

TEST_F(HapticManagerTest, TheLastStartSetsTheIntervalAndAnyStopEndsItForAll) {
    HapticManager* manager = MakeManager();
    manager->PlayingContinuous(200.0f);
    manager->PlayingContinuous(100.0f);
    EXPECT_FLOAT_EQ(manager->ContinuousDelay(), 100.0f);
    Run(30);
    const std::size_t pulses = PulseFrames().size();
    // Thirty frames hold at least four pulses at one every 7 frames, but at most three at one
    // every 13, so this shows that the 100 ms interval won.
    EXPECT_GE(pulses, 4u);
    // Two starts, one stop: starts are not counted.
    manager->StopContinuous();
    Run(30);
    EXPECT_EQ(PulseFrames().size(), pulses);
}

TEST_F(HapticManagerTest, SwitchedOffNothingIsFeltOrTraced) {
    // Set before the manager exists, so it meets the switch already off.
    Preferences().SetInt("haptic", 0);
    HapticManager* manager = MakeManager();
    EXPECT_FALSE(manager->IsHapticEnabled());
    manager->Play(HapticType::HeavyImpact);
    manager->PlayingContinuous(100.0f);
    Run(30);
    manager->PlayAdvance({{0, 40, 60}, {0, 200, 0}});
    EXPECT_TRUE(Traced("haptic", "type").empty());

    manager->SetHapticEnabled(true);
    // The fallback of -1 tells a stored value from a missing key.
    EXPECT_EQ(Preferences().GetInt("haptic", -1), 1);
    // Ends the request made while switched off, leaving only the direct plays below to be traced.
    manager->StopContinuous();
    manager->Play(HapticType::HeavyImpact);
    manager->Play(HapticType::None);
    manager->PlayAdvance({{0, 40, 60}, {0, 200, 0}});
    EXPECT_EQ(Traced("haptic", "type"), (Names{"HeavyImpact", "Selection"}))
        << "None is felt as nothing; a pattern falls back to Selection on a desktop";
    manager->SetHapticEnabled(false);
    EXPECT_EQ(Preferences().GetInt("haptic", -1), 0);
}

TEST_F(HapticManagerTest, HapticPlayPlaysItsTypeThroughTheManager) {
    HapticPlay* tie = scene.CreateObject("Tie")->AddComponent<HapticPlay>();
    tie->Haptic = HapticType::RigidImpact;
    tie->Play();
    EXPECT_TRUE(Traced("haptic", "type").empty()) << "no manager, nothing to play through";
    // The component was created before any manager and has already played once without one, so it
    // must look the manager up when it plays and not remember the failure.
    MakeManager();
    tie->Play();
    EXPECT_EQ(Traced("haptic", "type"), Names{"RigidImpact"});
}

}  // namespace
}  // namespace dye::testing
