/*
 * Hands out clips by name, loading each on first request and keeping it in clips_ for the
 * library's lifetime.
 */
#include "engine/audio/audio_clip_library.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Accepts "tap_2" but not "Tap", "a/b" or an empty name. The explicit ranges do not depend on the
// locale.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::shared_ptr<AudioDevice> device, std::filesystem::path directory)
    : device_(std::move(device)), directory_(std::move(directory)) {}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) return found->second;
    std::shared_ptr<const AudioClip> clip;
    if (IsPlainName(name)) {
        clip = AudioClip::Load(device_, directory_ / (std::string(name) + ".wav"));
    } else {
        // Never turned into a path: the name could point outside the folder.
        Log::Error("Audio clip name '" + std::string(name) + "' is not a plain clip name; it plays nothing");
        clip = AudioClip::Empty(std::string(name));
    }
    // Empty clips are kept too, so a bad name or missing file is logged once and not on every
    // request.
    clips_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace eng

