#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClip::Load(std::shared_ptr<AudioDevice> device,
                                                 const std::filesystem::path& path) {
    std::shared_ptr<AudioClip> clip(new AudioClip(device, path.stem().string()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Audio clip '" + path.string() + "' is missing; it plays nothing");
        return clip;
    }
    // The device has already said why nothing can be decoded.
    if (!device || !device->IsMixerOpen()) return clip;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file != nullptr) {
        // Closed here rather than by the loader, which leaks it on some failures; a chunk is
        // fully decoded by then.
        clip->chunk_ = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (clip->chunk_ == nullptr) {
        Log::Error("Audio clip '" + path.string() + "' cannot be decoded (" + std::string(Mix_GetError()) +
                   "); it plays nothing");
        return clip;
    }
    clip->duration_ = static_cast<double>(clip->chunk_->alen) / device->FrameBytes() / device->SampleRate();
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Empty(std::string name) {
    return std::shared_ptr<const AudioClip>(new AudioClip(nullptr, std::move(name)));
}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace eng
