/*
 * Plays clips through a channel pool that Awake builds, after reading whether sounds are enabled.
 * Play checks that switch and its arguments before asking the pool for a channel, while Stop and
 * IsPlaying look a clip up in the pool by its address. The SoundData overloads unpack the struct
 * and forward, so the rules live in the clip versions alone.
 */
#include "game/services/sound.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/services/preference_switch.h"

namespace dye {

void Sound::Awake() {
    // Without registration channels_ stays null, which is why the methods below test it before
    // use.
    if (!RegisterInstance()) return;
    std::string missing;
    if (!Device) missing = "Device (sounds are tracked but never heard)";
    if (Preferences == nullptr) {
        missing += (missing.empty() ? "" : ", ") + std::string("Preferences (sounds stay on and are not saved)");
    }
    if (!missing.empty()) eng::Log::Error("Sound on '" + Name() + "' is missing " + missing);
    soundEnabled_ = PreferenceSwitch::Read(Preferences, KeySound);
    channels_ = std::make_unique<eng::ChannelPool>(Device, GetScene().GetTime(), SoundChannelCount);
}

void Sound::Play(const std::shared_ptr<const eng::AudioClip>& sound, float volume, bool loop) {
    if (!soundEnabled_ || !channels_) return;
    if (volume == 0.0f || !sound || sound->IsEmpty()) return;
    // With MasterVolume 0.5 and volume 0.5 the pool is given 0.25.
    if (channels_->Play(sound, MasterVolume * volume, loop) == eng::ChannelPool::kNoChannel) {
        eng::Log::Warning(kAllChannelsBusyWarning);
        return;
    }
    // Built only for an open trace: sounds play every few frames while a tool is held.
    if (eng::Trace& trace = GetScene().GetTrace(); trace.IsOpen()) trace.Write("sound", {{"clip", sound->Name()}});
}

void Sound::Play(const SoundData& sound) { Play(sound.Clip, sound.Volume, sound.Loop); }

void Sound::Stop(const eng::AudioClip* sound) {
    if (!channels_ || sound == nullptr) return;
    if (const int channel = channels_->FindPlaying(sound); channel != eng::ChannelPool::kNoChannel) {
        channels_->Stop(channel);
    }
}

void Sound::Stop(const SoundData& sound) { Stop(sound.Clip.get()); }

bool Sound::IsPlaying(const eng::AudioClip* sound) const {
    return channels_ && sound != nullptr && channels_->FindPlaying(sound) != eng::ChannelPool::kNoChannel;
}

bool Sound::IsPlaying(const SoundData& sound) const { return IsPlaying(sound.Clip.get()); }

void Sound::SetSoundEnabled(bool enable) {
    soundEnabled_ = enable;
    PreferenceSwitch::Write(Preferences, KeySound, enable);
    // Needed because Play tests the switch only when a sound starts, so a looping one would
    // otherwise go on.
    if (!enable && channels_) channels_->StopAll();
}

}  // namespace dye
