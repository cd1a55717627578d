#pragma once

#include <cstdint>
#include <functional>

#include "tools/soundgen/sample_buffer.h"

namespace dye::soundgen {

// The building blocks the effects and the music are played with. Every voice mixes into one
// channel of a buffer; `wrap` makes a voice that runs past the end come round to the start,
// which is how the music loop stays seamless.
class SynthVoices {
public:
    using Curve = std::function<double(double seconds)>;

    enum class FilterMode { Low, Band, High };

    struct Placement {
        int channel;
        bool wrap;
    };
    static constexpr Placement kOnce{0, false};

    // Smooth rise over `attack`, then an exponential fall with time constant `decay`.
    static double Percussive(double t, double attack, double decay);
    // Smooth rise, hold until `length`, smooth release after it.
    static double Sustained(double t, double attack, double length, double release);

    // A sine whose frequency and level follow curves of the time since its start.
    static void Sweep(SampleBuffer& out, double start, double length, const Curve& frequency, const Curve& level,
                      Placement placement = kOnce);
    // A struck tone: partials 1, 2, 3 and a slightly sharp 4.2, the higher ones fading sooner.
    static void Bell(SampleBuffer& out, double start, double frequency, double gain, double decay,
                     Placement placement = kOnce);
    // A small bubble: a sine rising in pitch while it dies away.
    static void Bubble(SampleBuffer& out, double start, double frequency, double gain, double length,
                       Placement placement = kOnce);
    // Seeded noise through a filter whose cutoff and level follow curves.
    static void FilteredNoise(SampleBuffer& out, double start, double length, std::uint32_t seed, FilterMode mode,
                              const Curve& cutoff, double q, const Curve& level, Placement placement = kOnce);

    // Equal-temperament frequency of a MIDI note (69 is A4 = 440 Hz).
    static double NoteFrequency(double midiNote);
};

}  // namespace dye::soundgen
