/*
 * Turns a mono signal into a stereo room, one sample per call. Each side runs the input through
 * its eight combs in parallel, sums them and passes the sum through four all-passes in series. The
 * delay lines carry over between calls, so samples have to arrive in order and a tail goes on
 * sounding after the input stops.
 */
#include "tools/soundgen/reverb.h"

#include <array>
#include <cmath>

namespace dye::soundgen {
namespace {

// Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up into a buzz.
constexpr std::array<int, 8> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassDelays = {556, 441, 341, 225};
// Lengthens every delay on the right: its first comb is 1139 samples against 1116 on the left.
constexpr int kStereoSpread = 23;
constexpr float kAllPassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;

}  // namespace

// Feedback runs from 0.7 to 0.98 as roomSize goes from 0 to 1; staying below 1 is what lets the
// tail die away.
Reverb::Reverb(int sampleRate, float roomSize, float damping)
    : feedback_(0.7f + 0.28f * roomSize), damping_(0.4f * damping) {
    // Keeps the delays equal in time at other sample rates; at 88200 Hz each line is twice as
    // long.
    const double scale = sampleRate / 44100.0;
    auto build = [scale](Side& side, int spread) {
        for (int delay : kCombDelays) {
            side.combs.push_back({std::vector<float>(static_cast<std::size_t>(std::lround((delay + spread) * scale)), 0.0f)});
        }
        for (int delay : kAllPassDelays) {
            side.allPasses.push_back({std::vector<float>(static_cast<std::size_t>(std::lround((delay + spread) * scale)), 0.0f)});
        }
    };
    build(left_, 0);
    build(right_, kStereoSpread);
}

float Reverb::ProcessSide(Side& side, float input) {
    float sum = 0.0f;
    for (Comb& comb : side.combs) {
        const float delayed = comb.line[comb.position];
        // A one-pole low-pass inside the loop, so highs lose a little more on each trip round.
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        // Overwrites the slot just read, so a value comes back after exactly one line length.
        comb.line[comb.position] = input + comb.store * feedback_;
        comb.position = (comb.position + 1) % comb.line.size();
        sum += delayed;
    }
    for (AllPass& allPass : side.allPasses) {
        const float delayed = allPass.line[allPass.position];
        const float output = delayed - sum;
        allPass.line[allPass.position] = sum + delayed * kAllPassFeedback;
        allPass.position = (allPass.position + 1) % allPass.line.size();
        sum = output;
    }
    return sum;
}

void Reverb::Process(float input, float& left, float& right) {
    const float scaled = input * kInputGain;
    left = ProcessSide(left_, scaled);
    right = ProcessSide(right_, scaled);
}

}  // namespace dye::soundgen
