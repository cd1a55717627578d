#pragma once

#include <memory>
#include <vector>

namespace eng {

class AudioClip;
class AudioDevice;
class Time;

// A fixed set of mixing channels, each playing one clip at a time, once or in a loop. Whether a
// channel is playing is kept against the scene's clock (a one-shot plays for its clip's duration
// of game time), so headless and fixed-step runs see exactly what a real run would.
class ChannelPool {
public:
    static constexpr int kNoChannel = -1;

    // Takes `count` channels from the device; fewer when its capacity runs out (logged).
    ChannelPool(std::shared_ptr<AudioDevice> device, const Time& clock, int count);
    ~ChannelPool();
    ChannelPool(const ChannelPool&) = delete;
    ChannelPool& operator=(const ChannelPool&) = delete;

    int Count() const { return static_cast<int>(channels_.size()); }

    // Starts the clip on the first channel, in creation order, that is not playing, and returns
    // that channel; kNoChannel when every channel is busy, in which case nothing is stopped.
    // The clip must not be empty. Volume is clamped to 0..1.
    int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(int channel);
    void StopAll();

    bool IsPlaying(int channel) const;
    // The first channel, in creation order, playing that clip; kNoChannel when none is.
    int FindPlaying(const AudioClip* clip) const;
    // What the channel was last given, playing or not.
    const AudioClip* ClipOf(int channel) const { return channels_[channel].clip.get(); }
    float VolumeOf(int channel) const { return channels_[channel].volume; }
    bool IsLooping(int channel) const { return channels_[channel].loop; }

private:
    struct Channel {
        int mixerChannel = kNoChannel;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        bool loop = false;
        bool started = false;
        double startTime = 0.0;
    };

    bool Audible() const;

    std::shared_ptr<AudioDevice> device_;
    const Time& clock_;
    std::vector<Channel> channels_;
};

}  // namespace eng
