#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/sample_buffer.h"

namespace dye::soundgen {

// The game's sound effects, synthesised: short, soft and mono, each ending in silence.
class SoundEffects {
public:
    struct Effect {
        std::string_view name;
        SampleBuffer (*make)();
    };

    // Every effect, by the clip name the game asks for.
    static const std::vector<Effect>& All();
};

}  // namespace dye::soundgen
