/*
 * Each voice walks its frames from a start time, works out a level from the time since that start,
 * and mixes the result into one channel through Put. Sweep and FilteredNoise own the two frame
 * loops; Bell and Bubble only build curves and hand them to Sweep. Both loops multiply by Taper,
 * so a level curve need not reach zero by itself.
 */
#include "tools/soundgen/synth_voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundgen/noise.h"
#include "tools/soundgen/state_variable_filter.h"

namespace dye::soundgen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

double SmoothStep(double x) { return x <= 0.0 ? 0.0 : x >= 1.0 ? 1.0 : x * x * (3.0 - 2.0 * x); }

// A voice cut off mid-decay would click: every voice ramps to zero over its last few milliseconds.
double Taper(std::size_t index, std::size_t count, double rate) {
    // The ramp lasts 5 ms, or a quarter of the voice if that is shorter: at 48000 Hz, 4800 frames
    // get a 240-frame ramp, while 400 frames get 100. Callers pass the index plus one, which makes
    // the last frame exactly zero.
    const double ramp = std::min(0.005 * rate, count / 4.0);
    const double left = static_cast<double>(count - index);
    return left >= ramp ? 1.0 : left / ramp;
}

void Put(SampleBuffer& out, std::size_t frame, SynthVoices::Placement placement, float value) {
    if (placement.wrap) {
        out.AddWrapped(frame, placement.channel, value);
    } else {
        out.Add(frame, placement.channel, value);
    }
}

struct Partial {
    double ratio;
    double gain;
    double decayScale;
};

// Soft rather than metallic: the overtones are quiet and short.
constexpr std::array<Partial, 4> kBellPartials = {{{1.0, 1.0, 1.0}, {2.0, 0.28, 0.55}, {3.0, 0.1, 0.35}, {4.2, 0.05, 0.2}}};

}  // namespace

double SynthVoices::Percussive(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return SmoothStep(t / attack);
    // Both pieces equal 1 at the end of the attack, so the level has no jump there; one `decay`
    // later it is about 0.37.
    return std::exp(-(t - attack) / decay);
}

double SynthVoices::Sustained(double t, double attack, double length, double release) {
    if (t < 0.0) return 0.0;
    const double rise = SmoothStep(t / attack);
    // The release scales the rise instead of replacing it, so a note shorter than its attack fades
    // from the level it had reached rather than leaping to full.
    return t <= length ? rise : rise * (1.0 - SmoothStep((t - length) / release));
}

void SynthVoices::Sweep(SampleBuffer& out, double start, double length, const Curve& frequency, const Curve& level,
                        Placement placement) {
    const double rate = out.SampleRate();
    const std::size_t first = out.FrameAt(start);
    const auto count = static_cast<std::size_t>(std::lround(length * rate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        Put(out, first + i, placement, static_cast<float>(Taper(i + 1, count, rate) * level(t) * std::sin(phase)));
        // Phase is summed step by step because frequency changes: the sine of frequency times time
        // would jump in pitch on a sweep. Wrapping at a full turn keeps the number small over long
        // voices.
        phase = std::fmod(phase + kTau * frequency(t) / rate, kTau);
    }
}

void SynthVoices::Bell(SampleBuffer& out, double start, double frequency, double gain, double decay,
                       Placement placement) {
    for (const Partial& partial : kBellPartials) {
        const double partialDecay = decay * partial.decayScale;
        // Seven time constants: below -60 dB.
        Sweep(
            out, start, 0.003 + 7.0 * partialDecay, [&](double) { return frequency * partial.ratio; },
            [&](double t) { return gain * partial.gain * Percussive(t, 0.003, partialDecay); }, placement);
    }
}

void SynthVoices::Bubble(SampleBuffer& out, double start, double frequency, double gain, double length,
                         Placement placement) {
    // Pitch climbs in a straight line to 2.5 times its start: 400 Hz ends near 1000 Hz.
    Sweep(
        out, start, length, [&](double t) { return frequency * (1.0 + 1.5 * t / length); },
        [&](double t) { return gain * Percussive(t, 0.002, length * 0.3); }, placement);
}

void SynthVoices::FilteredNoise(SampleBuffer& out, double start, double length, std::uint32_t seed, FilterMode mode,
                                const Curve& cutoff, double q, const Curve& level, Placement placement) {
    Noise noise(seed);
    StateVariableFilter filter(out.SampleRate());
    const double rate = out.SampleRate();
    const std::size_t first = out.FrameAt(start);
    const auto count = static_cast<std::size_t>(std::lround(length * rate));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Coefficients are renewed each frame, but the filter's states live on across the loop, so
        // a moving cutoff doesn't restart the sound.
        filter.Set(cutoff(t), q);
        const StateVariableFilter::Output filtered = filter.Process(noise.Next());
        const float picked = mode == FilterMode::Low ? filtered.low : mode == FilterMode::Band ? filtered.band : filtered.high;
        Put(out, first + i, placement, static_cast<float>(Taper(i + 1, count, rate) * level(t)) * picked);
    }
}

// Twelve notes double the frequency: 81 gives 880 Hz, 57 gives 220 Hz. Fractions give pitches
// between the keys.
double SynthVoices::NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace dye::soundgen
