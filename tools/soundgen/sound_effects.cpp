/*
 * Builds the game's short effects from sweeps, bells, bubbles and filtered noise. Each effect
 * function makes a silent mono buffer, mixes its layers in at their start times and hands the
 * buffer to Finish, which cleans it up and sets its peak. Gains inside an effect therefore only
 * balance its layers against each other. Random detail comes from fixed seeds, so repeated runs
 * draw the same values, and the table at the end pairs each function with the name it is fetched
 * by.
 */
#include "tools/soundgen/sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundgen/noise.h"
#include "tools/soundgen/state_variable_filter.h"
#include "tools/soundgen/synth_voices.h"

namespace dye::soundgen {
namespace {

using Mode = SynthVoices::FilterMode;
using V = SynthVoices;

constexpr double kPi = std::numbers::pi;

double Note(double midi) { return V::NoteFrequency(midi); }

// Every effect ends the same way: no rumble or DC, nothing harsh above 9 kHz, a click-free start
// and end, and its own loudness.
SampleBuffer Finish(SampleBuffer sound, float peak) {
    const double rate = sound.SampleRate();
    // A pole just inside 1, about 0.9957 at 44100 Hz, puts the corner of this high-pass near 30
    // Hz.
    const double blocker = 1.0 - 2.0 * kPi * 30.0 / rate;
    StateVariableFilter soften(sound.SampleRate());
    soften.Set(9000.0, 0.707);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
        const double in = sound.Get(frame);
        // Passes on changes of the input and lets any constant part leak away.
        previousOut = in - previousIn + blocker * previousOut;
        previousIn = in;
        // Reads and writes channel 0 only, so the sound has to be mono.
        sound.Set(frame, 0, soften.Process(static_cast<float>(previousOut)).low);
    }
    // The order matters: the mean goes before the fades, which then bring both ends to zero, and
    // the peak is set last because filtering and fading alter it. Scaling leaves the zeros at
    // zero.
    sound.RemoveDc();
    sound.FadeIn(0.002);
    // A fifth of the length, held between 10 and 60 ms: the 0.16 s tap fades for 32 ms, and
    // anything of 0.3 s or more for 60 ms.
    sound.FadeOut(std::clamp(sound.Seconds() * 0.2, 0.01, 0.06));
    sound.NormalizeTo(peak);
    return sound;
}

// A rounded pop: a sine dropping quickly in pitch, with a faint soft click on top.
void Pop(SampleBuffer& out, double start, double low, double high, double decay, double gain) {
    // The pitch starts at high and closes on low with a 12 ms time constant. For the tap, 820 Hz
    // has fallen to about 491 Hz after 12 ms.
    V::Sweep(
        out, start, decay * 7.0, [=](double t) { return low + (high - low) * std::exp(-t / 0.012); },
        [=](double t) { return gain * V::Percussive(t, 0.002, decay); });
    // The click follows the pop's gain at a quarter of its level, so the two keep their balance
    // for any caller.
    V::FilteredNoise(
        out, start, 0.02, 11, Mode::Low, [](double) { return 3000.0; }, 0.707,
        [=](double t) { return 0.25 * gain * V::Percussive(t, 0.0005, 0.004); });
}

SampleBuffer Tap() {
    SampleBuffer out = SampleBuffer::Mono(0.16);
    Pop(out, 0.0, 300.0, 820.0, 0.026, 1.0);
    return Finish(std::move(out), 0.5f);
}

SampleBuffer Confirm() {
    SampleBuffer out = SampleBuffer::Mono(0.8);
    V::Bell(out, 0.0, Note(74), 0.8, 0.16);   // D5
    // The second note starts 85 ms in, over the ringing first one, and is louder so that the ear
    // lands on it.
    V::Bell(out, 0.085, Note(81), 1.0, 0.2);  // A5, a fifth up
    return Finish(std::move(out), 0.6f);
}

SampleBuffer Coin() {
    SampleBuffer out = SampleBuffer::Mono(0.7);
    V::Bell(out, 0.0, Note(83), 0.7, 0.07);   // B5
    V::Bell(out, 0.065, Note(88), 1.0, 0.16);  // E6
    // Glints at free frequencies, not scale notes. Each takes two draws, time first, so an extra
    // draw would change every glint after it.
    Noise random(301);
    for (int i = 0; i < 7; ++i) {
        // The latest glint starts at 0.42 s and lasts 0.12 s, well inside the 0.7 s buffer.
        const double at = random.Uniform(0.06, 0.42);
        const double pitch = random.Uniform(2400.0, 3800.0);
        V::Sweep(
            out, at, 0.12, [=](double) { return pitch; },
            [=](double t) { return 0.07 * V::Percussive(t, 0.002, 0.02); });
    }
    return Finish(std::move(out), 0.5f);
}

SampleBuffer Fold() {
    constexpr double kLength = 0.45;
    SampleBuffer out = SampleBuffer::Mono(kLength);
    // Cloth drawn over cloth: a breathy band of noise that brightens mid-stroke, with a slight rub.
    V::FilteredNoise(
        out, 0.0, kLength, 401, Mode::Band,
        [](double t) { return 700.0 + 1100.0 * std::sin(kPi * t / kLength); }, 0.9,
        [](double t) {
            // The hump is zero at both ends and 1 in the middle; the power narrows it. The 13 Hz
            // ripple on top is the rub.
            const double hump = std::pow(std::sin(kPi * t / kLength), 1.5);
            return hump * (1.0 + 0.3 * std::sin(2.0 * kPi * 13.0 * t));
        });
    return Finish(std::move(out), 0.42f);
}

SampleBuffer BandSnap() {
    SampleBuffer out = SampleBuffer::Mono(0.32);
    // The snap itself: a burst of bright noise over within 30 ms, under which the tone takes over.
    V::FilteredNoise(
        out, 0.0, 0.03, 501, Mode::Band, [](double) { return 2600.0; }, 0.9,
        [](double t) { return 0.9 * V::Percussive(t, 0.0004, 0.005); });
    // The band's twang: quick to settle in pitch, with a little wobble as it stops.
    auto pitch = [](double t) {
        // Starts at 220 * 1.6 = 352 Hz and is within about 7 Hz of 220 after 60 ms, apart from the
        // 1.5 percent wobble.
        return 220.0 * (1.0 + 0.6 * std::exp(-t / 0.02)) * (1.0 + 0.015 * std::sin(2.0 * kPi * 28.0 * t));
    };
    V::Sweep(
        out, 0.0, 0.3, pitch, [](double t) { return V::Percussive(t, 0.001, 0.055); });
    // The same pitch curve an octave up, so both layers bend together; its shorter decay makes the
    // twang darken as it fades.
    V::Sweep(
        out, 0.0, 0.2, [=](double t) { return 2.0 * pitch(t); },
        [](double t) { return 0.4 * V::Percussive(t, 0.001, 0.03); });
    return Finish(std::move(out), 0.6f);
}

SampleBuffer Squeeze() {
    constexpr double kLength = 0.46;
    SampleBuffer out = SampleBuffer::Mono(kLength);
    // Shared by the noise and the tone below, so that they swell and stop as one sound.
    auto level = [](double t) { return V::Sustained(t, 0.03, 0.26, 0.17); };
    // A resonant band bending upwards is what makes noise sound wet and squeezed.
    V::FilteredNoise(
        out, 0.0, kLength, 601, Mode::Band, [](double t) { return 320.0 * (1.0 + 2.2 * t / kLength); }, 4.0,
        [=](double t) { return 0.8 * level(t) * (1.0 + 0.35 * std::sin(2.0 * kPi * 19.0 * t)); });
    // A quiet tone rising from 170 to 400 Hz gives the noise a sense of pitch.
    V::Sweep(
        out, 0.0, kLength, [](double t) { return 170.0 + 230.0 * std::pow(t / kLength, 0.7); },
        [=](double t) { return 0.35 * level(t); });
    return Finish(std::move(out), 0.55f);
}

SampleBuffer Splash() {
    SampleBuffer out = SampleBuffer::Mono(0.9);
    // The cutoff falls from 5600 Hz towards 600 Hz, so the splash opens bright and ends as a dull
    // wash.
    V::FilteredNoise(
        out, 0.0, 0.9, 701, Mode::Low, [](double t) { return 600.0 + 5000.0 * std::exp(-t / 0.14); }, 0.8,
        [](double t) { return V::Percussive(t, 0.004, 0.17); });
    Noise random(702);
    for (int i = 0; i < 9; ++i) {
        const double at = random.Uniform(0.04, 0.6);
        const double pitch = random.Uniform(600.0, 1400.0);
        const double length = random.Uniform(0.03, 0.07);
        // Later drops are quieter: the gain is 0.24 at 0.04 s and 0.1 at 0.6 s.
        V::Bubble(out, at, pitch, 0.25 * (1.0 - at), length);
    }
    return Finish(std::move(out), 0.6f);
}

SampleBuffer Bubbles() {
    constexpr double kLength = 1.4;
    SampleBuffer out = SampleBuffer::Mono(kLength);
    // A faint low murmur that joins the separate bubbles into one body of water.
    V::FilteredNoise(
        out, 0.0, kLength, 801, Mode::Low, [](double) { return 500.0; }, 0.707,
        [](double t) { return 0.12 * std::sin(kPi * t / kLength); });
    Noise random(802);
    for (int i = 0; i < 15; ++i) {
        // Drawn one by one: argument evaluation order would make the sound compiler-dependent.
        const double at = random.Uniform(0.0, 1.25);
        const double pitch = random.Uniform(400.0, 1100.0);
        const double gain = random.Uniform(0.3, 0.7);
        const double length = random.Uniform(0.04, 0.09);
        V::Bubble(out, at, pitch, gain, length);
    }
    return Finish(std::move(out), 0.5f);
}

SampleBuffer Wash() {
    constexpr double kLength = 1.1;
    SampleBuffer out = SampleBuffer::Mono(kLength);
    // Two sloshes of water round the tub.
    auto slosh = [](double t) {
        // The second factor swings between 0.2 and 1 and peaks near 0.28 s and 0.83 s, which makes
        // the two sloshes; the first brings the whole to zero at both ends.
        return std::sin(kPi * t / kLength) * (0.6 + 0.4 * std::sin(2.0 * kPi * 1.8 * t - kPi / 2.0));
    };
    // The cutoff moves at the same 1.8 Hz but a quarter cycle ahead of the loudness, so each slosh
    // is brightest while it is still swelling.
    V::FilteredNoise(
        out, 0.0, kLength, 901, Mode::Low, [](double t) { return 900.0 + 700.0 * std::sin(2.0 * kPi * 1.8 * t); },
        0.9, slosh);
    // A thinner, higher layer with its own seed, so that its noise does not simply double the
    // first.
    V::FilteredNoise(
        out, 0.0, kLength, 902, Mode::Band, [](double t) { return 1500.0 + 600.0 * std::sin(kPi * t / kLength); },
        1.2, [=](double t) { return 0.35 * slosh(t); });
    return Finish(std::move(out), 0.5f);
}

SampleBuffer Unfold() {
    SampleBuffer out = SampleBuffer::Mono(1.4);
    Pop(out, 0.0, 200.0, 560.0, 0.04, 0.9);
    // Rising C major arpeggio into a soft sparkle.
    const std::array<double, 4> arpeggio = {72, 76, 79, 84};
    // Notes start at 0.08, 0.16, 0.24 and 0.32 s, each a little louder, and the last rings about
    // twice as long.
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        V::Bell(out, 0.08 + 0.08 * static_cast<double>(i), Note(arpeggio[i]), 0.55 + 0.1 * static_cast<double>(i),
                i + 1 == arpeggio.size() ? 0.3 : 0.14);
    }
    // Falls on the next step of the same 0.08 s grid, softly, as an echo above the top note.
    V::Bell(out, 0.4, Note(88), 0.25, 0.25);
    V::FilteredNoise(
        out, 0.3, 0.8, 1001, Mode::Band, [](double) { return 5000.0; }, 1.0,
        [](double t) { return 0.08 * std::sin(kPi * t / 0.8); });
    return Finish(std::move(out), 0.65f);
}

SampleBuffer Confetti() {
    SampleBuffer out = SampleBuffer::Mono(1.2);
    // The popper, then paper fluttering down with a few glints.
    V::FilteredNoise(
        out, 0.0, 0.15, 1101, Mode::Low, [](double) { return 1800.0; }, 0.707,
        [](double t) { return V::Percussive(t, 0.001, 0.02); });
    // Both loops below draw from this one sequence, so changing the number of flakes also changes
    // the glints.
    Noise random(1102);
    for (int i = 0; i < 36; ++i) {
        const double at = random.Uniform(0.03, 1.0);
        const double pitch = random.Uniform(2000.0, 5000.0);
        // Each flake has its own noise seed, 1200 to 1235, and later ones are softer: the factor
        // 1.1 - at goes from 1.07 down to 0.1.
        V::FilteredNoise(
            out, at, 0.02, 1200 + static_cast<std::uint32_t>(i), Mode::Band, [=](double) { return pitch; }, 2.0,
            [=](double t) { return 0.35 * (1.1 - at) * V::Percussive(t, 0.0005, 0.003); });
    }
    for (int i = 0; i < 8; ++i) {
        const double at = random.Uniform(0.05, 0.8);
        const double pitch = random.Uniform(1800.0, 3000.0);
        V::Sweep(
            out, at, 0.15, [=](double) { return pitch; },
            [=](double t) { return 0.12 * V::Percussive(t, 0.002, 0.03); });
    }
    return Finish(std::move(out), 0.55f);
}

SampleBuffer Shutter() {
    SampleBuffer out = SampleBuffer::Mono(0.26);
    // Times are in seconds; brightness is the centre of the noise and body the pitch of the tone
    // below it, both in Hz.
    struct Click {
        double at;
        double brightness;
        double body;
        double gain;
    };
    // Curtain open, curtain shut.
    for (const Click& click : {Click{0.0, 3000.0, 420.0, 1.0}, Click{0.075, 2200.0, 320.0, 0.8}}) {
        // Both clicks use the same noise seed; the lower centre, lower body and smaller gain set
        // the second one apart.
        V::FilteredNoise(
            out, click.at, 0.05, 1301, Mode::Band, [=](double) { return click.brightness; }, 2.0,
            [=](double t) { return click.gain * V::Percussive(t, 0.0005, 0.007); });
        V::Sweep(
            out, click.at, 0.12, [=](double) { return click.body; },
            [=](double t) { return 0.3 * click.gain * V::Percussive(t, 0.001, 0.018); });
    }
    return Finish(std::move(out), 0.55f);
}

SampleBuffer Like() {
    SampleBuffer out = SampleBuffer::Mono(0.65);
    // Starts on the note and rises 3 percent, about half a semitone, most of it within 40 ms.
    V::Sweep(
        out, 0.0, 0.65, [](double t) { return Note(84) * (1.0 + 0.03 * (1.0 - std::exp(-t / 0.02))); },
        [](double t) { return V::Percussive(t, 0.002, 0.11); });
    // The octave follows the same bend, so it stays in tune with the note, and dies sooner.
    V::Sweep(
        out, 0.0, 0.4, [](double t) { return 2.0 * Note(84) * (1.0 + 0.03 * (1.0 - std::exp(-t / 0.02))); },
        [](double t) { return 0.15 * V::Percussive(t, 0.002, 0.05); });
    V::Bell(out, 0.06, Note(79), 0.3, 0.1);
    return Finish(std::move(out), 0.5f);
}

SampleBuffer Error() {
    SampleBuffer out = SampleBuffer::Mono(0.5);
    // Two soft descending boops; a rounded timbre, never a buzzer.
    auto boop = [&](double at, double pitch, double length, double bend) {
        for (int harmonic = 1; harmonic <= 3; ++harmonic) {
            // The overtones carry the boop on a phone's small speaker.
            const double gain = harmonic == 1 ? 1.0 : harmonic == 2 ? 0.35 : 0.1;
            // The bend is linear in time: with 0.15 the pitch is down 2.4 percent after 0.16 s.
            V::Sweep(
                out, at, length + 0.15, [=](double t) { return harmonic * pitch * (1.0 - bend * t); },
                [=](double t) { return gain * V::Sustained(t, 0.012, length, 0.12); });
        }
    };
    boop(0.0, Note(63), 0.1, 0.0);    // E flat 4
    boop(0.17, Note(58), 0.16, 0.15);  // B flat 3, sagging
    return Finish(std::move(out), 0.5f);
}

SampleBuffer LevelComplete() {
    SampleBuffer out = SampleBuffer::Mono(2.3);
    const std::array<double, 4> runUp = {67, 72, 76, 79};
    // The run-up notes are 0.12 s apart and the last starts at 0.36 s, so the chord at 0.55 s
    // comes after a slightly longer wait.
    for (std::size_t i = 0; i < runUp.size(); ++i) V::Bell(out, 0.12 * static_cast<double>(i), Note(runUp[i]), 0.7, 0.12);
    for (double note : {72.0, 76.0, 79.0, 84.0}) V::Bell(out, 0.55, Note(note), 0.45, 0.45);
    // A plain low C under the chord gives it weight; it ends at 2.25 s, just inside the buffer.
    V::Sweep(
        out, 0.55, 1.7, [](double) { return Note(60); }, [](double t) { return 0.35 * V::Percussive(t, 0.01, 0.4); });
    // Quiet sparkles that start after the chord, scattered at free frequencies.
    Noise random(1501);
    for (int i = 0; i < 6; ++i) {
        const double at = random.Uniform(0.6, 1.3);
        const double pitch = random.Uniform(2000.0, 3200.0);
        V::Bell(out, at, pitch, 0.08, 0.04);
    }
    return Finish(std::move(out), 0.7f);
}

}  // namespace

const std::vector<SoundEffects::Effect>& SoundEffects::All() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // It stores functions, so nothing is rendered until make is called. The generator's main uses
    // the names as WAV file names and the order here as the order of the index.
    static const std::vector<Effect> effects = {
        {"tap", Tap},           {"confirm", Confirm}, {"coin", Coin},         {"fold", Fold},
        {"band_snap", BandSnap}, {"squeeze", Squeeze}, {"splash", Splash},     {"bubbles", Bubbles},
        {"wash", Wash},         {"unfold", Unfold},   {"confetti", Confetti}, {"shutter", Shutter},
        {"like", Like},         {"error", Error},     {"level_complete", LevelComplete},
    };
    return effects;
}

}  // namespace dye::soundgen
