/*
 * Checks how the sound manager shares a fixed set of channels, when it refuses a sound and how its
 * on/off switch is stored. The tests build a manager with MakeSound, play clips on it directly or
 * through a SoundPlay component, and compare the channel pool, the trace of played clips and the
 * log. Free channels are handed out from index 0 upwards, and tests that name a channel rely on
 * that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/services/sound.h"
#include "game/services/sound_play.h"
#include "tests/audio/audio_test_scene.h"

namespace dye::testing {
namespace {

using eng::LogSeverity;
using Names = std::vector<std::string>;

class SoundTest : public AudioTestScene {
protected:
    // The build scope holds back Awake until it closes on return, so the channel count, device and
    // preferences are set before the manager wakes.
    Sound* MakeSound(int channels = 10) {
        eng::Scene::BuildScope scope(scene);
        Sound* sound = scene.CreateObject("Sound")->AddComponent<Sound>();
        sound->SoundChannelCount = channels;
        sound->Device = Device();
        sound->Preferences = &Preferences();
        return sound;
    }

    std::size_t Warnings() const { return CountLogged(LogSeverity::Warning, std::string(Sound::kAllChannelsBusyWarning)); }
};

TEST_F(SoundTest, AFullPoolDropsEachNewSoundWithOneWarningAndCutsNothing) {
    Sound* sound = MakeSound();
    const auto clip = Clip("coin", 1.0);
    for (int i = 0; i < 10; ++i) sound->Play(clip, 1.0f, false);
    EXPECT_EQ(Warnings(), 0u);
    sound->Play(clip, 1.0f, false);
    EXPECT_EQ(Warnings(), 1u);
    // A looping sound gets no priority over the ten one-shots: this twelfth call is dropped with a
    // warning of its own, which leaves ten traced plays.
    sound->Play(clip, 1.0f, true);
    EXPECT_EQ(Warnings(), 2u) << "once per dropped sound";
    EXPECT_EQ(Traced("sound", "clip").size(), 10u) << "dropped sounds are not traced as played";
    for (int channel = 0; channel < 10; ++channel) EXPECT_TRUE(sound->SoundChannels()->IsPlaying(channel));

    // The clips do not loop, so they have ended by now and the thirteenth call finds a channel
    // without a third warning.
    Run(61);
    sound->Play(clip, 1.0f, false);
    EXPECT_EQ(Warnings(), 2u) << "finished channels are free again";
}

TEST_F(SoundTest, StoppingAClipOnTwoChannelsStopsOnlyTheFirst) {
    Sound* sound = MakeSound();
    const auto pour = Clip("pour");
    const auto drip = Clip("drip");
    // Drip takes channel 0 and the two pours take 1 and 2, so the first Stop ends channel 1 and
    // the second ends channel 2.
    sound->Play(drip, 1.0f, true);
    sound->Play(pour, 1.0f, true);
    sound->Play(pour, 1.0f, true);
    sound->Stop(pour.get());
    const eng::ChannelPool& pool = *sound->SoundChannels();
    EXPECT_TRUE(pool.IsPlaying(0));
    EXPECT_FALSE(pool.IsPlaying(1));
    EXPECT_TRUE(pool.IsPlaying(2));
    EXPECT_TRUE(sound->IsPlaying(pour.get()));
    sound->Stop(pour.get());
    EXPECT_FALSE(sound->IsPlaying(pour.get()));
    EXPECT_TRUE(sound->IsPlaying(drip.get()));
}

TEST_F(SoundTest, PlaysAtMasterTimesOwnVolumeAndSkipsWhatCannotPlay) {
    Sound* sound = MakeSound();
    sound->MasterVolume = 0.5f;
    const auto tap = Clip("tap");
    sound->Play(SoundData{tap, 0.6f, false});
    // Master 0.5 times the sound's own 0.6 gives 0.3.
    EXPECT_FLOAT_EQ(sound->SoundChannels()->VolumeOf(0), 0.3f);
    EXPECT_FALSE(sound->SoundChannels()->IsLooping(0));

    // This empties the log but not the trace, which is why the earlier "tap" is still expected
    // there, once.
    log.Clear();
    sound->Play(SoundData{tap, 0.0f, false});
    sound->Play(SoundData{nullptr, 1.0f, false});
    sound->Play(SoundData{eng::AudioClip::Empty("lost"), 1.0f, false});
    EXPECT_EQ(Traced("sound", "clip"), Names{"tap"});
    EXPECT_TRUE(log.Lines().empty()) << "silently not played";
    EXPECT_FALSE(sound->SoundChannels()->IsPlaying(1));
}

TEST_F(SoundTest, SwitchedOffNothingPlaysNothingIsTracedAndNothingWaits) {
    Sound* sound = MakeSound();
    const auto wash = Clip("wash");
    sound->Play(wash, 1.0f, true);
    sound->SetSoundEnabled(false);
    EXPECT_FALSE(sound->IsPlaying(wash.get())) << "switching off stops every channel";
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Preferences().GetInt("sounds", -1), 0);

    sound->Play(wash, 1.0f, false);
    EXPECT_FALSE(sound->IsPlaying(wash.get()));
    sound->SetSoundEnabled(true);
    EXPECT_EQ(Preferences().GetInt("sounds", -1), 1);
    // Frames are run so that a sound held back for later would have the chance to start.
    Run();
    EXPECT_FALSE(sound->IsPlaying(wash.get())) << "neither the loop nor the sound played while off comes back";
    EXPECT_EQ(Traced("sound", "clip"), Names{"wash"});
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(SoundTest, TheStoredSwitchReadsOnOnlyWhenItIsOne) {
    struct Case {
        const char* label;
        int stored;
        bool on;
    };
    for (const Case& c : {Case{"missing", -1, true}, Case{"one", 1, true}, Case{"zero", 0, false},
                          Case{"two", 2, false}, Case{"negative", -3, false}}) {
        SCOPED_TRACE(c.label);
        // Here -1 marks a case with no stored key, so the negative case has to use another value,
        // -3.
        if (c.stored == -1) {
            Preferences().DeleteKey("sounds");
        } else {
            Preferences().SetInt("sounds", c.stored);
        }
        Sound* sound = MakeSound(1);
        EXPECT_EQ(sound->IsSoundEnabled(), c.on);
        EXPECT_EQ(Preferences().HasKey("sounds"), c.stored != -1) << "reading never writes";
        // The manager must go before the next case builds its own, or the new one would be the
        // duplicate that gives way.
        scene.Destroy(&sound->GetObject());
    }
}

TEST_F(SoundTest, SoundPlayForwardsItsSoundAndPlaysNothingWithoutTheManager) {
    const auto splash = Clip("splash");
    // The player exists before any manager does and still plays once one is made, so it cannot
    // depend on a manager found when it woke.
    SoundPlay* player = scene.CreateObject("Splash")->AddComponent<SoundPlay>();
    player->SoundData = {splash, 1.0f, true};
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(Traced("sound", "clip").empty());

    MakeSound();
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(Sound::Instance(scene)->SoundChannels()->IsLooping(0));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Traced("sound", "clip"), Names{"splash"});
}

TEST_F(SoundTest, ASecondManagerGivesWayAndAMissingServiceIsReported) {
    Sound* first = MakeSound();
    Sound* second = MakeSound();
    EXPECT_EQ(Sound::Instance(scene), first);
    EXPECT_TRUE(second->IsDestroyed());

    scene.Destroy(&first->GetObject());
    // Without a build scope Awake runs inside AddComponent, before Device or Preferences can be
    // assigned. The first manager is destroyed beforehand so that this one is not turned away as a
    // duplicate.
    scene.CreateObject("Bare Sound")->AddComponent<Sound>();
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "Sound on 'Bare Sound' is missing Device"));
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "Preferences"));
}

}  // namespace
}  // namespace dye::testing
