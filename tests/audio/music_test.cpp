/*
 * Tests how the Music component combines the stored "bg_music" switch with pause requests from an
 * SDK, judged by the state of its track. Each component is built on a one-second wave file and the
 * fixture's preferences. No frames are run, so every effect has to show at once.
 */
#include <gtest/gtest.h>

#include "engine/audio/music_track.h"
#include "game/services/music.h"
#include "tests/audio/audio_test_scene.h"

namespace dye::testing {
namespace {

class MusicTest : public AudioTestScene {
protected:
    Music* MakeMusic() {
        Clip("music_loop", 1.0);
        // Holds the component back until Audio and Preferences are set; the last test builds
        // without a scope and gets its missing-field error straight from AddComponent.
        eng::Scene::BuildScope scope(scene);
        Music* music = scene.CreateObject("Music")->AddComponent<Music>();
        music->Audio = eng::MusicTrack::Load(Device(), Folder() / "music_loop.wav");
        music->Preferences = &Preferences();
        return music;
    }
};

TEST_F(MusicTest, StartsPlayingOrPausedAsTheSwitchSays) {
    Music* on = MakeMusic();
    EXPECT_TRUE(on->IsMusicEnabled());
    EXPECT_TRUE(on->Audio->IsPlaying());
    // With no stored value music is on, and reading that default must not write the key.
    EXPECT_FALSE(Preferences().HasKey("bg_music"));
    // Tracks share one stream, so the first component goes before the next is made.
    scene.Destroy(&on->GetObject());

    // A value the setter never writes: it stores 1 or 0, and 2 reads as off.
    Preferences().SetInt("bg_music", 2);
    Music* off = MakeMusic();
    EXPECT_FALSE(off->IsMusicEnabled());
    EXPECT_FALSE(off->Audio->IsPlaying());

    off->SetMusicEnabled(true);
    EXPECT_EQ(Preferences().GetInt("bg_music", -1), 1);
    EXPECT_TRUE(off->Audio->IsPlaying());
    off->SetMusicEnabled(false);
    EXPECT_EQ(Preferences().GetInt("bg_music", -1), 0);
    EXPECT_TRUE(off->Audio->IsPaused());
}

TEST_F(MusicTest, AnSdkPauseAndResumeNeverStartsMusicThePlayerSwitchedOff) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "music on" : "music off");
        Preferences().SetInt("bg_music", enabled ? 1 : 0);
        Music* music = MakeMusic();
        music->MavroOnPauseGameMusic(true);
        EXPECT_FALSE(music->Audio->IsPlaying());
        music->MavroOnPauseGameMusic(false);
        // Resuming restores what the switch says: playing for 1, still quiet for 0.
        EXPECT_EQ(music->Audio->IsPlaying(), enabled);
        EXPECT_EQ(Preferences().GetInt("bg_music", -1), enabled ? 1 : 0) << "the SDK never changes the switch";
        scene.Destroy(&music->GetObject());
    }
}

TEST_F(MusicTest, WithoutATrackTheSwitchStillWorksAndTheGapIsReported) {
    Music* music = scene.CreateObject("Silent Music")->AddComponent<Music>();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "Music on 'Silent Music' is missing Audio"));
    // Audio was never assigned, so these calls must cope without a track.
    music->MavroOnPauseGameMusic(true);
    music->SetMusicEnabled(false);
    EXPECT_FALSE(music->IsMusicEnabled());
}

}  // namespace
}  // namespace dye::testing
