/*
 * Measures the generated effects and music in memory, then checks that the sound files on disk
 * match a fresh rendering and load as clips. The measuring functions of SoundCheck are themselves
 * tried first on sine waves with known answers. Effects run as one parameterised test per entry of
 * SoundEffects::All(), so a new entry is covered without a change here. The rendered music is
 * shared by the tests that need it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "tests/audio/sound_check.h"
#include "tools/soundgen/music_loop.h"
#include "tools/soundgen/sample_buffer.h"
#include "tools/soundgen/sound_effects.h"
#include "tools/soundgen/wav_file.h"

namespace dye::testing {
namespace {

using soundgen::MusicLoop;
using soundgen::SampleBuffer;
using soundgen::SoundEffects;

// One rendering of the music for the whole program: it takes a few seconds.
const SampleBuffer& Music() {
    // Rendered on the first call, so a run filtered to other tests does not pay for it. The
    // reference stays valid until the program ends.
    static const SampleBuffer music = MusicLoop::Render();
    return music;
}

std::filesystem::path BuiltSounds() { return DYE_SOUNDS_DIR; }

SampleBuffer Sine(double hz, double seconds, int channels = 1) {
    // The cast drops a part frame: at 44100 frames a second, 0.1013 s is 4467.33 frames and
    // becomes 4467.
    SampleBuffer sound(channels, static_cast<std::size_t>(seconds * SampleBuffer::kSampleRate));
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
        const double value = 0.5 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(frame) / sound.SampleRate());
        for (int channel = 0; channel < channels; ++channel) sound.Set(frame, channel, static_cast<float>(value));
    }
    return sound;
}

// The checks must fail on what they are meant to catch, or passing them says nothing.
TEST(SoundCheckTest, CatchesClicksSeamsAndHarshness) {
    // 440 Hz for 0.1013 s is about 44.6 cycles, so the tone stops mid-wave with its last sample
    // near -0.18, well over the 0.05 limit below.
    SampleBuffer cut = Sine(440.0, 0.1013);
    EXPECT_GT(SoundCheck::EdgeLevel(cut, true), 0.05f) << "a tone stopped mid-wave ends in a click";
    cut.FadeIn(0.002);
    cut.FadeOut(0.01);
    EXPECT_EQ(SoundCheck::EdgeLevel(cut, false), 0.0f);
    // Exact zero is meant: the fade has to scale the very last sample by 0, not merely by
    // something small.
    EXPECT_EQ(SoundCheck::EdgeLevel(cut, true), 0.0f);

    // The end heads for about -0.21 while the first sample is 0; with a typical step near 0.022
    // that is a jump of some nine steps.
    EXPECT_GT(SoundCheck::SeamJump(Sine(440.0, 0.1013), 0), 5.0) << "a loop cut off mid-cycle jumps at the seam";
    // 441 Hz takes exactly 100 frames a cycle, so the frame after the last would equal the first.
    EXPECT_LT(SoundCheck::SeamJump(Sine(441.0, 1.0), 0), 0.2) << "a whole number of cycles joins smoothly";

    EXPECT_NEAR(SoundCheck::RmsFrequency(Sine(440.0, 0.1)), 440.0, 5.0);
    // A high tone tests the arcsine in RmsFrequency: reading frequency straight from the step size
    // would give about 8400 Hz here, far outside the tolerance.
    EXPECT_NEAR(SoundCheck::RmsFrequency(Sine(9000.0, 0.1)), 9000.0, 50.0);
}

class EffectTest : public ::testing::TestWithParam<SoundEffects::Effect> {};

TEST_P(EffectTest, IsShortSoftCleanAndRepeatable) {
    const SampleBuffer sound = GetParam().make();
    EXPECT_EQ(sound.Channels(), 1);
    EXPECT_EQ(sound.SampleRate(), 44100);
    EXPECT_GE(sound.Seconds(), 0.1);
    EXPECT_LE(sound.Seconds(), 2.5);

    EXPECT_LT(sound.Peak(), 0.95f) << "no clipping";
    EXPECT_GT(sound.Peak(), 0.3f) << "loud enough to be heard";
    EXPECT_LT(std::abs(sound.Mean(0)), 0.002) << "no DC offset";
    // Starts and ends at silence, through a fade rather than a step.
    EXPECT_LT(SoundCheck::EdgeLevel(sound, false), 1e-4f);
    EXPECT_LT(SoundCheck::EdgeLevel(sound, true), 1e-4f);
    // Five samples are about 0.1 ms. This catches a sound whose outermost sample is silent but
    // which leaps up right after it.
    EXPECT_LT(SoundCheck::EdgeLevel(sound, false, 5), 0.01f);
    EXPECT_LT(SoundCheck::EdgeLevel(sound, true, 5), 0.01f);
    EXPECT_LT(SoundCheck::RmsFrequency(sound), 4000.0) << "soft, not shrill";

    // Calls the generator a second time and compares every sample. The comparison with the built
    // files below relies on this repeatability.
    EXPECT_EQ(GetParam().make().Samples(), sound.Samples()) << "fixed seeds: the same sound every build";
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectTest, ::testing::ValuesIn(SoundEffects::All()),
                         [](const ::testing::TestParamInfo<SoundEffects::Effect>& info) {
                             // Puts the effect's name into the test name. GoogleTest accepts only
                             // letters, digits and underscores there, and the names must be
                             // unique.
                             return std::string(info.param.name);
                         });

TEST(MusicLoopTest, IsACalmStereoLoopWithoutASeam) {
    const SampleBuffer& music = Music();
    EXPECT_EQ(music.Channels(), 2);
    EXPECT_EQ(music.SampleRate(), 44100);
    EXPECT_GE(music.Seconds(), 30.0);
    EXPECT_LE(music.Seconds(), 60.0);
    EXPECT_NEAR(music.Seconds(), MusicLoop::Seconds(), 1e-3);

    EXPECT_LT(music.Peak(), 0.95f);
    EXPECT_GT(music.Peak(), 0.3f);
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_LT(std::abs(music.Mean(channel)), 1e-3) << "channel " << channel;
        // Less than one typical step, so the join is no rougher than the movement inside the
        // music. Each channel is judged by its own step size.
        EXPECT_LT(SoundCheck::SeamJump(music, channel), 1.0) << "channel " << channel;
    }
    EXPECT_LT(SoundCheck::RmsFrequency(music), 1200.0) << "mellow enough to leave on";

    // Never silent for long and never one loud burst: a bed to play over.
    const std::size_t second = static_cast<std::size_t>(music.SampleRate());
    // Takes whole seconds only, so the division below always matches the number of frames added
    // up; a shorter remainder is left out.
    for (std::size_t start = 0; start + second <= music.Frames(); start += second) {
        double energy = 0.0;
        for (std::size_t frame = start; frame < start + second; ++frame) energy += music.Get(frame, 0) * music.Get(frame, 0);
        const double rms = std::sqrt(energy / static_cast<double>(second));
        EXPECT_GT(rms, 0.02) << "second " << start / second;
        // For scale, a steady sine of amplitude 0.5 has an RMS of about 0.35 and would be too
        // loud.
        EXPECT_LT(rms, 0.3) << "second " << start / second;
    }
}

TEST(BuiltSoundsTest, AreTheGeneratorsOutputAndLoadAsClips) {
    const std::filesystem::path folder = BuiltSounds();
    std::vector<std::string> expected;
    for (const auto& effect : SoundEffects::All()) expected.push_back(std::string(effect.name) + ".wav");
    expected.push_back(std::string(MusicLoop::kName) + ".wav");
    std::vector<std::string> listed;
    std::ifstream index(folder / "index.txt");
    for (std::string line; std::getline(index, line);) listed.push_back(line);
    // Order counts: effects as All() lists them, then the music. A missing index reads as an empty
    // list and stops the test before any sound is opened.
    ASSERT_EQ(listed, expected) << "the build writes " << folder;

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opened after the dummy driver is put in the environment, since SDL reads that variable when
    // it picks a driver.
    const auto device = eng::AudioDevice::Open({});
    for (const auto& effect : SoundEffects::All()) {
        const std::string name(effect.name);
        SCOPED_TRACE(name);
        std::string error;
        const auto file = soundgen::WavFile::Read(folder / (name + ".wav"), error);
        ASSERT_TRUE(file.has_value()) << error;
        const SampleBuffer fresh = effect.make();
        // Must hold before the loop, which indexes both buffers by the same frame.
        ASSERT_EQ(file->Frames(), fresh.Frames());
        for (std::size_t frame = 0; frame < fresh.Frames(); ++frame) {
            // The tolerance is one part in 32767, the largest 16-bit sample value, which leaves
            // room for rounding in the file.
            ASSERT_NEAR(file->Get(frame), fresh.Get(frame), 1.0 / 32767.0) << "frame " << frame;
        }
        const auto clip = eng::AudioClip::Load(device, folder / (name + ".wav"));
        EXPECT_FALSE(clip->IsEmpty());
        EXPECT_EQ(clip->Name(), name);
        EXPECT_NEAR(clip->Duration(), fresh.Seconds(), 1e-3);
    }
    std::string error;
    const auto music = soundgen::WavFile::Read(folder / (std::string(MusicLoop::kName) + ".wav"), error);
    ASSERT_TRUE(music.has_value()) << error;
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_EQ(music->Frames(), Music().Frames());
}

}  // namespace
}  // namespace dye::testing
