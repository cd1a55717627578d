#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class MusicTrack;

// The process's one sound output: SDL_mixer over SDL's audio driver, with a fixed number of
// mixing channels handed out to channel pools. When the driver cannot be opened the device logs
// one error and falls back to SDL's dummy driver, so clips still decode and everything still
// reports what it would play; nothing is heard. Clips, pools and tracks hold the device, so the
// mixer stays open until the last of them is gone.
class AudioDevice {
public:
    struct Options {
        // SDL audio driver to ask for ("dummy" in headless runs); empty leaves the choice to SDL.
        std::string driver;
        // Mixing channels shared by every channel pool.
        int channelCapacity = 32;
    };

    static constexpr int kSampleRate = 44100;

    // Only one device may be alive at a time.
    static std::shared_ptr<AudioDevice> Open(const Options& options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Clips decode and channels mix (into the dummy driver when silent).
    bool IsMixerOpen() const { return mixerOpen_; }
    // A real driver plays what is mixed.
    bool IsAudible() const { return mixerOpen_ && driver_ != "dummy"; }
    const std::string& Driver() const { return driver_; }
    int SampleRate() const { return sampleRate_; }
    int OutputChannels() const { return outputChannels_; }
    // Bytes of one mixed frame (all output channels), for turning a chunk length into seconds.
    int FrameBytes() const { return frameBytes_; }

    int ChannelCapacity() const { return static_cast<int>(reserved_.size()); }
    // A free mixing channel, or -1 when the capacity is used up.
    int AcquireChannel();
    void ReleaseChannel(int channel);

    // SDL_mixer plays one music stream at a time; the track that started last owns it.
    const MusicTrack* CurrentMusic() const { return currentMusic_; }
    void SetCurrentMusic(const MusicTrack* track) { currentMusic_ = track; }

private:
    AudioDevice() = default;
    bool OpenMixer();

    bool subsystemStarted_ = false;
    bool mixerOpen_ = false;
    std::string driver_;
    int sampleRate_ = 0;
    int outputChannels_ = 0;
    int frameBytes_ = 0;
    std::vector<bool> reserved_;
    const MusicTrack* currentMusic_ = nullptr;
};

}  // namespace eng
