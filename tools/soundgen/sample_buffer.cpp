/*
 * Holds interleaved samples and the edits that finish a sound. Every position is frame * channels
 * + channel, and lengths and gains are applied per frame so that the channels stay aligned. The
 * edits change the samples in place, so their order matters to the caller: a mean removed after a
 * fade would lift the silent ends off zero.
 */
#include "tools/soundgen/sample_buffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace dye::soundgen {

SampleBuffer::SampleBuffer(int channels, std::size_t frames, int sampleRate)
    : channels_(channels), sampleRate_(sampleRate), samples_(frames * static_cast<std::size_t>(channels), 0.0f) {
    assert(channels > 0 && sampleRate > 0 && "SampleBuffer: channels and rate must be positive");
}

SampleBuffer SampleBuffer::Mono(double seconds) {
    return SampleBuffer(1, static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
}

// Rounds to the nearest frame and clamps negative times to 0; 0.002 s at 44100 Hz is frame 88. The
// result may lie past the end.
std::size_t SampleBuffer::FrameAt(double seconds) const {
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * sampleRate_)));
}

// Only the frame is checked; the channel has to be valid.
void SampleBuffer::Add(std::size_t frame, int channel, float value) {
    if (frame < Frames()) samples_[frame * channels_ + channel] += value;
}

void SampleBuffer::AddWrapped(std::size_t frame, int channel, float value) {
    // The modulo needs a buffer with at least one frame.
    samples_[(frame % Frames()) * channels_ + channel] += value;
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

double SampleBuffer::Mean(int channel) const {
    if (Frames() == 0) return 0.0;
    // Summed in double, since a float total over a long buffer would lose the small samples.
    double sum = 0.0;
    for (std::size_t frame = 0; frame < Frames(); ++frame) sum += Get(frame, channel);
    return sum / static_cast<double>(Frames());
}

void SampleBuffer::Scale(float gain) {
    for (float& sample : samples_) sample *= gain;
}

void SampleBuffer::NormalizeTo(float peak) {
    const float current = Peak();
    // Silence stays as it is, which avoids dividing by zero. One gain for all channels keeps the
    // stereo balance.
    if (current > 0.0f) Scale(peak / current);
}

void SampleBuffer::RemoveDc() {
    for (int channel = 0; channel < channels_; ++channel) {
        const auto mean = static_cast<float>(Mean(channel));
        for (std::size_t frame = 0; frame < Frames(); ++frame) samples_[frame * channels_ + channel] -= mean;
    }
}

void SampleBuffer::FadeIn(double seconds) {
    // At least one frame, so a fade of 0 s still silences the first sample, and at most the whole
    // buffer; an empty buffer gives 0 and the loop does not run.
    const std::size_t length = std::min(Frames(), std::max<std::size_t>(1, FrameAt(seconds)));
    for (std::size_t frame = 0; frame < length; ++frame) {
        // Over 88 frames the gain is 0 at frame 0 and 0.5 at frame 44.
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(frame) / length);
        for (int channel = 0; channel < channels_; ++channel) samples_[frame * channels_ + channel] *= static_cast<float>(gain);
    }
}

void SampleBuffer::FadeOut(double seconds) {
    const std::size_t length = std::min(Frames(), std::max<std::size_t>(1, FrameAt(seconds)));
    const std::size_t first = Frames() - length;
    for (std::size_t i = 0; i < length; ++i) {
        // The last frame gets gain 0.
        const double gain = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(i + 1) / length);
        for (int channel = 0; channel < channels_; ++channel) {
            samples_[(first + i) * channels_ + channel] *= static_cast<float>(gain);
        }
    }
}

}  // namespace dye::soundgen
