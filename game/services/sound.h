#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/channel_pool.h"
#include "game/services/scene_singleton.h"
#include "game/services/sound_data.h"

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

// The scene's sound effects, played through a fixed pool of channels: a sound that finds every
// channel busy is dropped with a warning rather than cutting another one short. The "sounds"
// preference switches effects on or off; each sound that starts is traced as "sound" {"clip"}.
class Sound : public SceneSingleton<Sound> {
public:
    static constexpr std::string_view KeySound = "sounds";
    static constexpr std::string_view kAllChannelsBusyWarning = "All audio channels playing. Skiping playing sound";

    // Channels created when the component is created.
    int SoundChannelCount = 10;
    // Multiplies every sound's volume.
    float MasterVolume = 1.0f;
    std::shared_ptr<eng::AudioDevice> Device;
    eng::PreferenceStore* Preferences = nullptr;

    // Nothing happens while effects are off, for a zero volume or for a missing or empty clip.
    void Play(const std::shared_ptr<const eng::AudioClip>& sound, float volume, bool loop);
    void Play(const SoundData& sound);
    // Stops the first channel, in pool order, playing that clip; others playing it go on.
    void Stop(const eng::AudioClip* sound);
    void Stop(const SoundData& sound);
    bool IsPlaying(const eng::AudioClip* sound) const;
    bool IsPlaying(const SoundData& sound) const;

    bool IsSoundEnabled() const { return soundEnabled_; }
    // Stores and saves the switch; switching off stops every channel at once, switching on
    // restarts nothing.
    void SetSoundEnabled(bool enable);

    // The channel pool, in creation order; null until the component is created.
    const eng::ChannelPool* SoundChannels() const { return channels_.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<eng::ChannelPool> channels_;
    bool soundEnabled_ = true;
};

}  // namespace dye
