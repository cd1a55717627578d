/*
 * Checks the device, clip, clip library, channel pool and music track against wave files that the
 * fixture writes to its temporary folder. Failure tests look at both sides of the contract: the
 * caller still gets a usable object that reports itself empty or silent, and the captured log
 * holds an error naming the cause. Pools take the scene's time, so a sound ends only after Run has
 * advanced enough frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/channel_pool.h"
#include "engine/audio/music_track.h"
#include "tests/audio/audio_test_scene.h"

namespace dye::testing {
namespace {

using eng::ChannelPool;
using eng::LogSeverity;
using AudioDeviceTest = AudioTestScene;
using ChannelPoolTest = AudioTestScene;
using MusicTrackTest = AudioTestScene;

TEST_F(AudioDeviceTest, ADriverThatWillNotOpenLeavesASilentDeviceThatStillReports) {
    std::shared_ptr<const eng::AudioClip> clip;
    {
        const auto device = eng::AudioDevice::Open({.driver = "no_such_driver"});
        // ASSERT stops the test here when the log is empty, because the next lines index its first
        // entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Error);
        EXPECT_NE(log.Lines()[0].text.find("Cannot open the audio device"), std::string::npos) << log.Lines()[0].text;
        EXPECT_TRUE(device->IsMixerOpen());
        EXPECT_FALSE(device->IsAudible());

        // The fixture's Clip() would not do here: it loads through Device(), which opens a second
        // device that would live on past this block and blur the last check.
        soundgen::SampleBuffer tone = soundgen::SampleBuffer::Mono(0.5);
        std::string error;
        ASSERT_TRUE(soundgen::WavFile::Write(Folder() / "beep.wav", tone, error)) << error;
        clip = eng::AudioClip::Load(device, Folder() / "beep.wav");
        ASSERT_FALSE(clip->IsEmpty());
        EXPECT_NEAR(clip->Duration(), 0.5, 1e-3);

        ChannelPool pool(device, scene.GetTime(), 2);
        // Channels are handed out and counted as playing even though the device is silent, so game
        // code needs no special case for a machine without sound.
        EXPECT_EQ(pool.Play(clip, 1.0f, false), 0);
        EXPECT_TRUE(pool.IsPlaying(0));
    }
    // The local device pointer and the pool are gone by now, which leaves the clip as the only
    // holder in this test.
    EXPECT_EQ(clip->Name(), "beep") << "a clip outlives its device's other users and keeps the mixer open";
}

TEST_F(AudioDeviceTest, AMissingClipIsNamedAndPlaysNothing) {
    const auto clip = eng::AudioClip::Load(Device(), Folder() / "nowhere" / "splash.wav");
    EXPECT_TRUE(clip->IsEmpty());
    EXPECT_EQ(clip->Name(), "splash");
    EXPECT_EQ(clip->Duration(), 0.0);
    EXPECT_TRUE(log.Contains(LogSeverity::Error, (Folder() / "nowhere" / "splash.wav").string()));

    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(Folder() / "noise.wav") << "not a sound";
    EXPECT_TRUE(eng::AudioClip::Load(Device(), Folder() / "noise.wav")->IsEmpty());
    EXPECT_TRUE(log.Contains(LogSeverity::Error, (Folder() / "noise.wav").string() + "' cannot be decoded"));
}

TEST_F(AudioDeviceTest, TheLibraryLoadsEachNameOnceAndRefusesPathsInNames) {
    // Called only to write tap.wav; the returned clip is dropped and the library loads the file
    // for itself.
    Clip("tap");
    eng::AudioClipLibrary library(Device(), Folder());
    const auto tap = library.Get("tap");
    EXPECT_FALSE(tap->IsEmpty());
    // Compares the shared pointers, so a second load with equal samples would fail.
    EXPECT_EQ(library.Get("tap"), tap) << "one name, one clip: stopping by clip finds it";

    for (const std::string name : {"../tap", "sub/tap", "Tap", ""}) {
        SCOPED_TRACE(name);
        // Cleared on each pass so that every name has to produce its own error, not lean on the
        // one before.
        log.Clear();
        EXPECT_TRUE(library.Get(name)->IsEmpty());
        EXPECT_TRUE(log.Contains(LogSeverity::Error, "is not a plain clip name"));
    }
    log.Clear();
    EXPECT_TRUE(library.Get("missing")->IsEmpty());
    EXPECT_TRUE(library.Get("missing")->IsEmpty());
    EXPECT_EQ(log.Lines().size(), 1u) << "a missing clip is reported once";
}

TEST_F(ChannelPoolTest, PlaysOnTheFirstFreeChannelAndSaysWhenAllAreBusy) {
    const auto shortClip = Clip("short", 0.1);
    const auto loop = Clip("loop", 0.1);
    ChannelPool pool(Device(), scene.GetTime(), 3);
    ASSERT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.Play(shortClip, 0.5f, false), 0);
    EXPECT_EQ(pool.Play(loop, 2.0f, true), 1);
    EXPECT_EQ(pool.Play(shortClip, 1.0f, false), 2);
    // All three channels are taken, so the request is turned down and no running sound is
    // replaced.
    EXPECT_EQ(pool.Play(loop, 1.0f, false), ChannelPool::kNoChannel);
    for (int channel = 0; channel < 3; ++channel) EXPECT_TRUE(pool.IsPlaying(channel)) << "nothing was cut short";
    EXPECT_FLOAT_EQ(pool.VolumeOf(0), 0.5f);
    EXPECT_FLOAT_EQ(pool.VolumeOf(1), 1.0f) << "clamped";
    // The clip plays on channels 0 and 2; the lower one is returned.
    EXPECT_EQ(pool.FindPlaying(shortClip.get()), 0);

    // A one-shot lasts its clip's length of game time; a loop lasts until stopped.
    Run(5);
    EXPECT_TRUE(pool.IsPlaying(0));
    // Makes seven frames, about 0.117 s, against a clip of 0.1 s; after five (0.083 s) it was
    // still playing. Frame six would fall right on the boundary, where rounding decides, so it is
    // not checked.
    Run(2);
    EXPECT_FALSE(pool.IsPlaying(0));
    EXPECT_FALSE(pool.IsPlaying(2));
    EXPECT_EQ(pool.ClipOf(0), shortClip.get()) << "a finished channel still knows its clip";
    EXPECT_EQ(pool.FindPlaying(shortClip.get()), ChannelPool::kNoChannel);
    Run(60);
    EXPECT_TRUE(pool.IsPlaying(1));
    // Channels 0 and 2 are both free. From here on channel 0 holds the loop clip, as a one-shot.
    EXPECT_EQ(pool.Play(loop, 1.0f, false), 0) << "the first finished channel is reused";

    pool.Stop(1);
    EXPECT_FALSE(pool.IsPlaying(1));
    // Stop(1) ended only one of the two channels playing this clip; channel 0 is still going, so
    // the next check depends on StopAll.
    pool.StopAll();
    EXPECT_EQ(pool.FindPlaying(loop.get()), ChannelPool::kNoChannel);
}

TEST_F(ChannelPoolTest, PoolsShareTheDevicesChannelsAndGiveThemBack) {
    const int capacity = Device()->ChannelCapacity();
    {
        // Leaves exactly two channels on the device, so the request for five is cut down to two
        // rather than refused.
        ChannelPool big(Device(), scene.GetTime(), capacity - 2);
        ChannelPool overflowing(Device(), scene.GetTime(), 5);
        EXPECT_EQ(overflowing.Count(), 2);
        EXPECT_TRUE(log.Contains(LogSeverity::Error, "the pool has 2 of 5 channels"));
    }
    // Full capacity can be had only if both pools above returned their channels on destruction.
    ChannelPool again(Device(), scene.GetTime(), capacity);
    EXPECT_EQ(again.Count(), capacity);
}

TEST_F(MusicTrackTest, PlaysPausesResumesAndHandsOverTheStream) {
    Clip("calm", 2.0);
    Clip("bright", 2.0);
    const auto calm = eng::MusicTrack::Load(Device(), Folder() / "calm.wav");
    const auto bright = eng::MusicTrack::Load(Device(), Folder() / "bright.wav");
    ASSERT_FALSE(calm->IsEmpty());
    EXPECT_EQ(calm->Name(), "calm");

    calm->Pause();
    EXPECT_FALSE(calm->IsPaused()) << "a stopped track has nothing to pause";
    calm->Play();
    EXPECT_TRUE(calm->IsPlaying());
    // Paused and playing exclude each other, and Play on a paused track clears the pause.
    calm->Pause();
    EXPECT_TRUE(calm->IsPaused());
    EXPECT_FALSE(calm->IsPlaying());
    calm->Play();
    EXPECT_TRUE(calm->IsPlaying());

    bright->Play();
    EXPECT_TRUE(bright->IsPlaying());
    EXPECT_FALSE(calm->IsPlaying()) << "one music stream";
    // Volume belongs to the track: it is clamped and kept even while another track has the stream.
    calm->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(calm->Volume(), 1.0f);
    bright->Stop();
    EXPECT_FALSE(bright->IsPlaying());
}

TEST_F(MusicTrackTest, AMissingFileIsNamedAndTheTrackStillKeepsItsState) {
    const auto track = eng::MusicTrack::Load(Device(), Folder() / "theme.ogg");
    EXPECT_TRUE(track->IsEmpty());
    EXPECT_TRUE(log.Contains(LogSeverity::Error, (Folder() / "theme.ogg").string()));
    // An empty track still follows Play and Pause, so callers can read its state without first
    // testing for a missing file.
    track->Play();
    EXPECT_TRUE(track->IsPlaying());
    track->Pause();
    EXPECT_TRUE(track->IsPaused());
}

}  // namespace
}  // namespace dye::testing
