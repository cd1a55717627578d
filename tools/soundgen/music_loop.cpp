/*
 * Renders the music from the chord and melody tables into one stereo buffer. Each instrument
 * function walks the bars and mixes its notes into its own mono stems, which are exactly one loop
 * long. Render then spreads the stems over left and right, collects a mono reverb send on the way,
 * and adds the room's output on top. Timing is in seconds derived from the tempo, and bars and
 * beats count from 0 throughout.
 */
#include "tools/soundgen/music_loop.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/soundgen/reverb.h"
#include "tools/soundgen/synth_voices.h"

namespace dye::soundgen {
namespace {

using V = SynthVoices;
using Mode = SynthVoices::FilterMode;

constexpr double kPi = std::numbers::pi;
// At 96 beats a minute a beat lasts 0.625 s, a bar 2.5 s and the 16 bars 40 s.
constexpr double kBeat = 60.0 / MusicLoop::kBeatsPerMinute;
constexpr double kBar = kBeat * MusicLoop::kBeatsPerBar;
// Passed with every voice in this file, because late notes ring past the end: the last pad chord
// starts at 37.5 s and runs 3.5 s, so its final second belongs at the start.
constexpr V::Placement kWrapped{0, true};

// Pitches are MIDI note numbers: root feeds the bass, tones feed the pad and the kalimba.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

// The tones of all five chords stay between 55 and 67, some of them as inversions, so the pad
// moves by small steps when the chord changes.
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kEm{40, {55, 59, 64}};

// Ends on G so that the last bar leans back into the first.
constexpr std::array<Chord, MusicLoop::kBars> kProgression = {kC, kAm, kF, kG, kC, kEm, kF, kG,
                                                              kAm, kF, kC, kG, kF, kG, kAm, kG};

// The lead comes in at bar 5, after four bars of kalimba and pad.
constexpr int kLeadFromBar = 4;

// A note starts at beat within bar and is held for beats; both may be fractions.
struct LeadNote {
    int bar;
    double beat;
    int note;
    double beats;
};

// The notes of each bar add up to four beats, so the melody has no rests from bar 4 to bar 15. An
// edit that lengthens one note has to shorten another, or the two overlap.
constexpr LeadNote kLead[] = {
    {4, 0, 76, 1.5},  {4, 1.5, 74, 0.5}, {4, 2, 72, 1},    {4, 3, 76, 1},    {5, 0, 79, 2},    {5, 2, 76, 1},
    {5, 3, 74, 1},    {6, 0, 72, 1.5},   {6, 1.5, 74, 0.5}, {6, 2, 76, 1},    {6, 3, 77, 1},    {7, 0, 79, 2},
    {7, 2, 74, 2},    {8, 0, 76, 1.5},   {8, 1.5, 72, 0.5}, {8, 2, 69, 1},    {8, 3, 72, 1},    {9, 0, 77, 1.5},
    {9, 1.5, 76, 0.5}, {9, 2, 74, 1},    {9, 3, 72, 1},    {10, 0, 76, 1},   {10, 1, 79, 1},   {10, 2, 81, 1},
    {10, 3, 79, 1},   {11, 0, 74, 3},    {11, 3, 71, 1},   {12, 0, 72, 1},   {12, 1, 77, 1},   {12, 2, 81, 1.5},
    {12, 3.5, 79, 0.5}, {13, 0, 79, 1.5}, {13, 1.5, 77, 0.5}, {13, 2, 74, 2},   {14, 0, 76, 1},   {14, 1, 72, 1},
    {14, 2, 69, 2},   {15, 0, 71, 2},    {15, 2, 74, 2},
};

double Note(double midi) { return V::NoteFrequency(midi); }
// At(7, 2) is 7 * 2.5 + 2 * 0.625 = 18.75 s.
double At(int bar, double beat) { return bar * kBar + beat * kBeat; }

// Each instrument is rendered alone (mono, wrapped round the loop) and then placed in the mix.
struct Stems {
    // Every stem needs the same frame count as the loop, since the mix reads them all with one
    // frame index.
    explicit Stems(std::size_t frames)
        : padLeft(1, frames), padRight(1, frames), bass(1, frames), kalimbaLeft(1, frames), kalimbaRight(1, frames),
          lead(1, frames), kick(1, frames), shaker(1, frames), rim(1, frames) {}

    SampleBuffer padLeft;
    SampleBuffer padRight;
    SampleBuffer bass;
    SampleBuffer kalimbaLeft;
    SampleBuffer kalimbaRight;
    SampleBuffer lead;
    SampleBuffer kick;
    SampleBuffer shaker;
    SampleBuffer rim;
};

void Pad(Stems& stems) {
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        for (int tone : kProgression[bar].tones) {
            const double frequency = Note(tone);
            // Two voices a few cents apart, one each side: slow beating makes the pad breathe.
            for (const double detune : {-0.0017, 0.0017}) {
                // The sign of the detune picks the side, so each stem holds a single voice per
                // tone and the beating arises only where the mix brings the two together.
                SampleBuffer& side = detune < 0.0 ? stems.padLeft : stems.padRight;
                for (const auto& [harmonic, gain] : {std::pair{1.0, 0.05}, std::pair{2.0, 0.006}}) {
                    // The voice lasts one second longer than the bar, so each chord fades out
                    // under the next one.
                    V::Sweep(
                        side, At(bar, 0), kBar + 1.0, [=](double) { return harmonic * frequency * (1.0 + detune); },
                        [=](double t) {
                            // A slow swell of 8 percent either way; its 4 s cycle restarts with
                            // each chord.
                            return gain * V::Sustained(t, 0.5, kBar - 0.1, 1.0) *
                                   (1.0 + 0.08 * std::sin(2.0 * kPi * 0.25 * t));
                        },
                        kWrapped);
                }
            }
        }
    }
}

void Bass(Stems& stems) {
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        const int root = kProgression[bar].root;
        struct Hit {
            double beat;
            int note;
            double beats;
        };
        // Root, fifth and octave on beats 0, 2 and 3. On C, with root 48, that is 48, 55 and 60.
        for (const Hit& hit : {Hit{0.0, root, 1.6}, Hit{2.0, root + 7, 1.0}, Hit{3.0, root + 12, 0.5}}) {
            const double frequency = Note(hit.note);
            const double length = hit.beats * kBeat;
            for (const auto& [harmonic, gain] : {std::pair{1.0, 0.3}, std::pair{2.0, 0.14}, std::pair{3.0, 0.04}}) {
                // The exponential decay under the sustained envelope makes the note sink like a
                // plucked string while it is held.
                V::Sweep(
                    stems.bass, At(bar, hit.beat), length + 0.2, [=](double) { return harmonic * frequency; },
                    [=](double t) { return gain * V::Sustained(t, 0.008, length, 0.12) * std::exp(-t / 0.8); },
                    kWrapped);
            }
        }
    }
}

void Kalimba(Stems& stems) {
    // Up through the chord and back; an octave higher and in quarters while the lead rests.
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 1};
    // Counts the notes struck, not the steps, so that sides still alternate in the intro, where
    // going by the step number would put every note on the left.
    int count = 0;
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        const bool intro = bar < kLeadFromBar;
        const auto& tones = kProgression[bar].tones;
        const int octave = intro ? 12 : 0;
        for (int step = 0; step < 8; ++step) {
            if (intro && step % 2 == 1) continue;
            const int index = kPattern[step];
            // Index 3 stands for the first tone an octave up. Over C the full bar runs 60, 64, 67,
            // 72, 67, 64, 67, 64; the intro keeps the even steps and plays 72, 79, 79, 79.
            const int note = (index == 3 ? tones[0] + 12 : tones[index]) + octave;
            const double frequency = Note(note);
            const double accent = step == 0 ? 1.0 : step % 2 == 0 ? 0.8 : 0.65;
            SampleBuffer& side = (count++ % 2 == 0) ? stems.kalimbaLeft : stems.kalimbaRight;
            const double start = At(bar, step * 0.5);
            V::Sweep(
                side, start, 2.0, [=](double) { return frequency; },
                [=](double t) { return 0.09 * accent * V::Percussive(t, 0.003, 0.35); }, kWrapped);
            // The tine's bright, quickly gone overtone.
            V::Sweep(
                side, start, 0.25, [=](double) { return 5.93 * frequency; },
                [=](double t) { return 0.012 * accent * V::Percussive(t, 0.001, 0.03); }, kWrapped);
        }
    }
}

void Lead(Stems& stems) {
    for (const LeadNote& lead : kLead) {
        const double frequency = Note(lead.note);
        // Ending 0.04 s early separates repeated or neighbouring notes; a half-beat note is held
        // for 0.3125 - 0.04 = 0.2725 s.
        const double length = lead.beats * kBeat - 0.04;
        // A touch of vibrato that sets in once the note has settled, as a player would.
        auto pitch = [=](double t) {
            // Depth is zero for the first 0.2 s and reaches its full 0.35 percent at 0.5 s, so
            // short notes stay almost straight.
            const double depth = 0.0035 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3));
            return frequency * (1.0 + depth * std::sin(2.0 * kPi * 5.0 * t));
        };
        // All three harmonics take their pitch from the same function, so the vibrato moves them
        // together and the timbre holds.
        for (const auto& [harmonic, gain] : {std::pair{1.0, 0.16}, std::pair{2.0, 0.016}, std::pair{3.0, 0.006}}) {
            V::Sweep(
                stems.lead, At(lead.bar, lead.beat), length + 0.3, [=](double t) { return harmonic * pitch(t); },
                [=](double t) { return gain * V::Sustained(t, 0.05, length, 0.2); }, kWrapped);
        }
    }
}

void Percussion(Stems& stems) {
    // Each shaker hit takes the next seed, which keeps the hits from being identical while the
    // whole part stays repeatable.
    std::uint32_t seed = 2000;
    for (int bar = 0; bar < MusicLoop::kBars; ++bar) {
        const bool full = bar >= kLeadFromBar;
        for (int beat = 0; beat < MusicLoop::kBeatsPerBar; ++beat) {
            if (full && beat % 2 == 0) {
                // The pitch drops from 98 Hz towards 48 Hz within a few hundredths of a second,
                // which gives the thump its attack.
                V::Sweep(
                    stems.kick, At(bar, beat), 0.5, [](double t) { return 48.0 + 50.0 * std::exp(-t / 0.03); },
                    [](double t) { return 0.35 * V::Percussive(t, 0.003, 0.09); }, kWrapped);
            }
            // The rim joins halfway through, on the two beats the kick leaves free.
            if (bar >= 8 && beat % 2 == 1) {
                V::Sweep(
                    stems.rim, At(bar, beat), 0.15, [](double) { return 760.0; },
                    [](double t) { return 0.05 * V::Percussive(t, 0.001, 0.02); }, kWrapped);
            }
            // Off-beat shaker, a little louder where the lead plays.
            V::FilteredNoise(
                stems.shaker, At(bar, beat + 0.5), 0.12, seed++, Mode::Band, [](double) { return 5000.0; }, 1.0,
                [=](double t) { return (full ? 0.06 : 0.04) * V::Percussive(t, 0.004, 0.018); }, kWrapped);
        }
    }
}

}  // namespace

SampleBuffer MusicLoop::Render() {
    // 40 s at 44100 Hz is 1,764,000 frames. The loop is seamless only if this is the exact musical
    // length, so no room is added for tails.
    const std::size_t frames = static_cast<std::size_t>(std::lround(Seconds() * SampleBuffer::kSampleRate));
    Stems stems(frames);
    Pad(stems);
    Bass(stems);
    Kalimba(stems);
    Lead(stems);
    Percussion(stems);

    // The stem pointer does not own its buffer; stems has to outlive the mix table. The gains left
    // and right are dry levels, and send is the share that goes to the reverb.
    struct Placement {
        const SampleBuffer* stem;
        float left;
        float right;
        float send;
    };
    // Bass and kick send nothing to the reverb, which keeps the low end dry and centred.
    const std::array<Placement, 9> mix = {{
        {&stems.padLeft, 0.9f, 0.35f, 0.35f},
        {&stems.padRight, 0.35f, 0.9f, 0.35f},
        {&stems.bass, 0.75f, 0.75f, 0.0f},
        {&stems.kalimbaLeft, 0.8f, 0.45f, 0.45f},
        {&stems.kalimbaRight, 0.45f, 0.8f, 0.45f},
        {&stems.lead, 0.75f, 0.75f, 0.4f},
        {&stems.kick, 0.75f, 0.75f, 0.0f},
        {&stems.shaker, 0.5f, 0.8f, 0.15f},
        {&stems.rim, 0.8f, 0.55f, 0.3f},
    }};

    SampleBuffer out(2, frames);
    std::vector<float> send(frames, 0.0f);
    for (const Placement& placement : mix) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float sample = placement.stem->Get(frame);
            out.Add(frame, 0, placement.left * sample);
            out.Add(frame, 1, placement.right * sample);
            send[frame] += placement.send * sample;
        }
    }

    // The room runs over the loop twice and only the second pass is kept: its tail at the start
    // is the one left by the end, exactly as when the loop plays round.
    constexpr float kWet = 2.4f;
    // One instance serves both passes, because the state left by the first pass is what fills the
    // start of the second.
    Reverb reverb(SampleBuffer::kSampleRate, 0.72f, 0.55f);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            float left = 0.0f;
            float right = 0.0f;
            reverb.Process(send[frame], left, right);
            if (pass == 1) {
                out.Add(frame, 0, kWet * left);
                out.Add(frame, 1, kWet * right);
            }
        }
    }
    // The mean goes first, since subtracting it afterwards would shift the peak away from 0.6.
    // There is no fade here: it would leave a dip at the seam.
    out.RemoveDc();
    out.NormalizeTo(0.6f);
    return out;
}

}  // namespace dye::soundgen
