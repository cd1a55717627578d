#pragma once

#include "tools/soundgen/sample_buffer.h"

namespace dye::soundgen {

// The background music: a calm, cheerful 16-bar piece in C major for pad, bass, kalimba, a
// soft flute-like lead and light percussion, in stereo. Its last sample runs straight into its
// first, so it loops without a seam.
class MusicLoop {
public:
    // The clip name the game asks for.
    static constexpr const char* kName = "music_loop";
    static constexpr double kBeatsPerMinute = 96.0;
    static constexpr int kBars = 16;
    static constexpr int kBeatsPerBar = 4;

    static double Seconds() { return kBars * kBeatsPerBar * 60.0 / kBeatsPerMinute; }
    // Exactly one pass of the loop.
    static SampleBuffer Render();
};

}  // namespace dye::soundgen
