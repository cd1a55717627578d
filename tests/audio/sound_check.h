#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/soundgen/sample_buffer.h"

namespace dye::testing {

// Listening by numbers: what an ear would notice as a click, a hum or a seam.
class SoundCheck {
public:
    // Largest magnitude among the first (or last) `count` samples of any channel.
    static float EdgeLevel(const soundgen::SampleBuffer& sound, bool atEnd, std::size_t count = 1) {
        float level = 0.0f;
        for (std::size_t i = 0; i < std::min(count, sound.Frames()); ++i) {
            const std::size_t frame = atEnd ? sound.Frames() - 1 - i : i;
            for (int channel = 0; channel < sound.Channels(); ++channel) {
                level = std::max(level, std::abs(sound.Get(frame, channel)));
            }
        }
        return level;
    }

    // Root-mean-square step between neighbouring samples of one channel.
    static double RmsStep(const soundgen::SampleBuffer& sound, int channel) {
        double sum = 0.0;
        for (std::size_t frame = 1; frame < sound.Frames(); ++frame) {
            const double step = sound.Get(frame, channel) - sound.Get(frame - 1, channel);
            sum += step * step;
        }
        return std::sqrt(sum / static_cast<double>(sound.Frames() - 1));
    }

    // How far the jump from the last sample round to the first departs from a straight
    // continuation of the end, in units of the sound's typical step: a seamless loop is near 0,
    // a hard cut is many steps.
    static double SeamJump(const soundgen::SampleBuffer& sound, int channel) {
        const std::size_t last = sound.Frames() - 1;
        const double predicted = 2.0 * sound.Get(last, channel) - sound.Get(last - 1, channel);
        return std::abs(sound.Get(0, channel) - predicted) / RmsStep(sound, channel);
    }

    // Power-weighted mean frequency, from how fast the signal moves against how large it is (a
    // sine gives its own frequency): harshness, whatever the pitch.
    static double RmsFrequency(const soundgen::SampleBuffer& sound) {
        double energy = 0.0;
        double moves = 0.0;
        for (int channel = 0; channel < sound.Channels(); ++channel) {
            for (std::size_t frame = 1; frame < sound.Frames(); ++frame) {
                const double value = sound.Get(frame, channel);
                const double step = value - sound.Get(frame - 1, channel);
                energy += value * value;
                moves += step * step;
            }
        }
        const double ratio = std::min(1.0, std::sqrt(moves / energy) / 2.0);
        return std::asin(ratio) * sound.SampleRate() / 3.14159265358979;
    }
};

}  // namespace dye::testing
