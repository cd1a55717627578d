#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cassert>

#include "engine/core/log.h"

namespace eng {
namespace {

bool deviceAlive = false;

// About 23 ms of latency at 44.1 kHz: short enough for a tap to feel answered.
constexpr int kChunkFrames = 1024;
constexpr int kStereo = 2;

// While SDL probes for a device, the sound libraries below it (ALSA above all) print their own
// diagnostics straight to stderr; what failed is logged on one line by the caller instead.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(const Options& options) {
    assert(!deviceAlive && "AudioDevice: only one device can be open at a time");
    assert(options.channelCapacity > 0 && "AudioDevice: the channel capacity must be positive");
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    deviceAlive = true;
    if (!options.driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (!device->OpenMixer()) {
        Log::Error("Cannot open the audio device (" + std::string(SDL_GetError()) + "); sounds play silently");
        // The real driver failed once; later opens in this process go straight to the silent one.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!device->OpenMixer()) {
            Log::Error("Cannot open the silent audio driver either (" + std::string(SDL_GetError()) +
                       "); no clip can be loaded");
        }
    }
    device->reserved_.assign(static_cast<std::size_t>(options.channelCapacity), false);
    if (device->mixerOpen_) Mix_AllocateChannels(options.channelCapacity);
    return device;
}

bool AudioDevice::OpenMixer() {
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kChunkFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    subsystemStarted_ = true;
    mixerOpen_ = true;
    // Only WAV is made by our tools; OGG support is loaded when the platform has it.
    Mix_Init(MIX_INIT_OGG);
    Uint16 format = 0;
    Mix_QuerySpec(&sampleRate_, &format, &outputChannels_);
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels_;
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current != nullptr ? current : "";
    return true;
}

AudioDevice::~AudioDevice() {
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceAlive = false;
}

int AudioDevice::AcquireChannel() {
    for (std::size_t channel = 0; channel < reserved_.size(); ++channel) {
        if (reserved_[channel]) continue;
        reserved_[channel] = true;
        return static_cast<int>(channel);
    }
    return -1;
}

void AudioDevice::ReleaseChannel(int channel) {
    assert(channel >= 0 && channel < ChannelCapacity() && reserved_[channel] && "AudioDevice: not an acquired channel");
    if (mixerOpen_) Mix_HaltChannel(channel);
    reserved_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace eng
