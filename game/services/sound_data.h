#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace dye {

// One sound as the game's objects hold it.
struct SoundData {
    std::shared_ptr<const eng::AudioClip> Clip;
    // Relative to the master volume; 0 means the sound is not played.
    float Volume = 1.0f;
    // Plays until stopped.
    bool Loop = false;
};

}  // namespace dye
