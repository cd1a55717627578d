#pragma once

#include "engine/core/component.h"
#include "game/services/sound_data.h"

namespace dye {

// Plays one given sound through the scene's Sound; without one in the scene nothing plays.
class SoundPlay : public eng::Component {
public:
    dye::SoundData SoundData;

    void Play();
    void Stop();
    bool IsPlaying() const;
};

}  // namespace dye
