#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "tools/soundgen/sample_buffer.h"
#include "tools/soundgen/wav_file.h"

namespace dye::testing {

// A scene with a silent audio device, a preference store and a trace, all in a temporary folder
// removed afterwards; clips are made on the spot. Time only moves when a test runs frames, so no
// test ever waits for a sound in real time.
class AudioTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    AudioTestScene()
        : folder_(std::filesystem::temp_directory_path() /
                  ("dye_audio_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_))) {
        // CI machines have no sound card.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(folder_);
        scene.GetTime().SetFixedStep(kFrame);
        scene.GetTrace().Open(folder_ / "trace.jsonl");
    }

    ~AudioTestScene() override {
        scene.GetTrace().Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& Folder() const { return folder_; }

    std::shared_ptr<eng::AudioDevice> Device() {
        if (!device_) device_ = eng::AudioDevice::Open({});
        return device_;
    }

    eng::PreferenceStore& Preferences() {
        if (!preferences_) preferences_ = std::make_unique<eng::PreferenceStore>(folder_ / "preferences.json");
        return *preferences_;
    }

    // A quiet tone of that length, saved as "<name>.wav" and loaded.
    std::shared_ptr<const eng::AudioClip> Clip(const std::string& name, double seconds = 0.1) {
        soundgen::SampleBuffer tone = soundgen::SampleBuffer::Mono(seconds);
        for (std::size_t frame = 0; frame < tone.Frames(); ++frame) tone.Set(frame, 0, (frame / 50) % 2 ? 0.02f : -0.02f);
        const std::filesystem::path file = folder_ / (name + ".wav");
        std::string error;
        EXPECT_TRUE(soundgen::WavFile::Write(file, tone, error)) << error;
        return eng::AudioClip::Load(Device(), file);
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.RunFrame(kFrame);
    }

    // One field of every trace event of that name, in order, as text.
    std::vector<std::string> Traced(const std::string& event, const std::string& field) const {
        std::vector<std::string> values;
        std::ifstream file(folder_ / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json parsed = nlohmann::json::parse(line);
            if (parsed["event"] != event) continue;
            const nlohmann::json& value = parsed[field];
            values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
        return values;
    }

    std::size_t CountLogged(eng::LogSeverity severity, const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : log.Lines()) count += line.severity == severity && line.text == text ? 1 : 0;
        return count;
    }

    eng::LogCapture log;

private:
    static inline int counter_ = 0;
    std::filesystem::path folder_;
    std::shared_ptr<eng::AudioDevice> device_;
    std::unique_ptr<eng::PreferenceStore> preferences_;

protected:
    // Last, so that the scene and what its components hold go before the device and the store.
    eng::Scene scene;
};

}  // namespace dye::testing
