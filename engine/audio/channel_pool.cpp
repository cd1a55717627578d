/*
 * Keeps a record for each mixing channel and mirrors it to SDL_mixer when the mixer is open. Play
 * fills the first free record and starts the sound, and Stop clears the record's started flag
 * before halting it. Whether a channel is busy is worked out from the record and the clock, never
 * by asking the mixer, so a pool without sound behaves the same.
 */
#include "engine/audio/channel_pool.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

// Without a device the records are still made, each with kNoChannel, and Audible() keeps them away
// from the mixer.
ChannelPool::ChannelPool(std::shared_ptr<AudioDevice> device, const Time& clock, int count)
    : device_(std::move(device)), clock_(clock) {
    assert(count >= 0 && "ChannelPool: the channel count cannot be negative");
    channels_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Channel channel;
        if (device_) {
            channel.mixerChannel = device_->AcquireChannel();
            if (channel.mixerChannel == kNoChannel) {
                Log::Error("Audio device has no mixing channel left: the pool has " + std::to_string(i) + " of " +
                           std::to_string(count) + " channels");
                // Only acquired channels are stored, so Count() can be below count and the
                // destructor returns just what was taken.
                break;
            }
        }
        channels_.push_back(channel);
    }
}

ChannelPool::~ChannelPool() {
    if (!device_) return;
    for (const Channel& channel : channels_) device_->ReleaseChannel(channel.mixerChannel);
}

bool ChannelPool::Audible() const { return device_ && device_->IsMixerOpen(); }

int ChannelPool::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    assert(clip && !clip->IsEmpty() && "ChannelPool::Play: the clip must not be empty");
    for (int index = 0; index < Count(); ++index) {
        // A one-shot that has run its time counts as free here, although nobody called Stop on it.
        if (IsPlaying(index)) continue;
        Channel& channel = channels_[index];
        channel.volume = std::clamp(volume, 0.0f, 1.0f);
        channel.loop = loop;
        channel.started = true;
        channel.startTime = clock_.TimeSinceStart();
        if (Audible()) {
            // SDL_mixer takes whole volumes from 0 to 128: 0.3 becomes lround(38.4) = 38.
            Mix_Volume(channel.mixerChannel, static_cast<int>(std::lround(channel.volume * MIX_MAX_VOLUME)));
            // The last argument counts repeats: -1 loops without end, 0 plays once.
            Mix_PlayChannel(channel.mixerChannel, clip->chunk_, loop ? -1 : 0);
        }
        // Replaced after the mixer has let go of the old chunk.
        channel.clip = std::move(clip);
        return index;
    }
    return kNoChannel;
}

void ChannelPool::Stop(int channel) {
    Channel& stopped = channels_[channel];
    if (!stopped.started) return;
    stopped.started = false;
    if (Audible()) Mix_HaltChannel(stopped.mixerChannel);
}

void ChannelPool::StopAll() {
    for (int index = 0; index < Count(); ++index) Stop(index);
}

bool ChannelPool::IsPlaying(int channel) const {
    const Channel& queried = channels_[channel];
    if (!queried.started) return false;
    // A 2 second one-shot started at 10.0 still plays at 11.9 and is over at 12.0. The clip is
    // null until the first Play, so the started check must come first.
    return queried.loop || clock_.TimeSinceStart() - queried.startTime < queried.clip->Duration();
}

int ChannelPool::FindPlaying(const AudioClip* clip) const {
    for (int index = 0; index < Count(); ++index) {
        // A channel keeps its clip after the sound ends, so a matching pointer alone does not mean
        // it is playing.
        if (channels_[index].clip.get() == clip && IsPlaying(index)) return index;
    }
    return kNoChannel;
}

}  // namespace eng
