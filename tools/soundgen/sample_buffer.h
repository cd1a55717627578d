#pragma once

#include <cstddef>
#include <vector>

namespace dye::soundgen {

// Interleaved float samples in -1..1, with the edits every generated sound ends with.
class SampleBuffer {
public:
    static constexpr int kSampleRate = 44100;

    SampleBuffer(int channels, std::size_t frames, int sampleRate = kSampleRate);
    // A silent mono buffer of that length at the standard rate.
    static SampleBuffer Mono(double seconds);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    std::size_t FrameAt(double seconds) const;

    float Get(std::size_t frame, int channel = 0) const { return samples_[frame * channels_ + channel]; }
    void Set(std::size_t frame, int channel, float value) { samples_[frame * channels_ + channel] = value; }
    // Mixes in; frames past the end are dropped.
    void Add(std::size_t frame, int channel, float value);
    // Mixes in at frame modulo the length: a tail that runs past the end comes round to the start.
    void AddWrapped(std::size_t frame, int channel, float value);

    const std::vector<float>& Samples() const { return samples_; }

    float Peak() const;
    double Mean(int channel) const;

    void Scale(float gain);
    // Scales so that the loudest sample has that magnitude.
    void NormalizeTo(float peak);
    // Subtracts each channel's mean.
    void RemoveDc();
    // Raised-cosine fades that start, and end, exactly at zero.
    void FadeIn(double seconds);
    void FadeOut(double seconds);

private:
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace dye::soundgen
