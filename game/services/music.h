#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/music_track.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/services/scene_singleton.h"

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

class MavroManager;

// The background music: plays its track in a loop while the "bg_music" switch is on, pauses it
// while off, and pauses it for as long as the publisher SDK asks (an ad playing).
class Music : public SceneSingleton<Music> {
public:
    static constexpr std::string_view KeyMusic = "bg_music";

    // The looping track; set up before the component is created.
    std::unique_ptr<eng::MusicTrack> Audio;
    eng::PreferenceStore* Preferences = nullptr;

    bool IsMusicEnabled() const { return musicEnabled_; }
    // Stores and saves the switch, then plays or pauses.
    void SetMusicEnabled(bool playing);
    // The SDK's request: true pauses; false plays again only if the player has music on.
    void MavroOnPauseGameMusic(bool pauseMusic);

protected:
    void Awake() override;
    // Listens to the SDK façade's pause requests from its first activation to its destruction.
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    eng::Ref<MavroManager> facade_;
    eng::Event<bool>::ListenerId pauseListener_ = 0;

    bool musicEnabled_ = true;
};

}  // namespace dye
