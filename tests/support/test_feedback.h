#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/preference_store.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {

// What sound and haptics need to be heard by the trace: a silent audio device, short clips made
// on the spot, and a preference store, all in a temporary folder removed afterwards.
class TestFeedback {
public:
    TestFeedback()
        : device_(eng::AudioDevice::Open({.driver = "dummy", .channelCapacity = 8})),
          preferences_(std::make_unique<eng::PreferenceStore>(folder_ / "preferences.json")) {}
    // The store writes into the folder, so it goes first.
    ~TestFeedback() { preferences_.reset(); }
    TestFeedback(const TestFeedback&) = delete;
    TestFeedback& operator=(const TestFeedback&) = delete;

    const std::shared_ptr<eng::AudioDevice>& Device() const { return device_; }
    eng::PreferenceStore& Preferences() { return *preferences_; }

    // A tenth of a second of a quiet tone; the clip is named after `name`.
    std::shared_ptr<const eng::AudioClip> Clip(const std::string& name) {
        const std::filesystem::path file = folder_ / (name + ".wav");
        std::ofstream out(file, std::ios::binary);
        const std::uint32_t samples = 4410;
        const std::uint32_t dataBytes = samples * 2;
        auto u32 = [&out](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
        auto u16 = [&out](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(44100);
        u32(44100 * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 800 : -800));
        out.close();
        return eng::AudioClip::Load(device_, file);
    }

private:
    TempDir folder_;
    std::shared_ptr<eng::AudioDevice> device_;
    std::unique_ptr<eng::PreferenceStore> preferences_;
};

}  // namespace dye::testing
