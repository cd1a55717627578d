/*
 * Keeps the track in step with two inputs: the player's saved switch and the SDK's pause requests.
 * Awake reads the switch and applies it, and Start, by which time the façade can be looked up,
 * adds the pause listener.
 */
#include "game/services/music.h"

#include <string>

#include "engine/core/log.h"
#include "game/services/mavro_manager.h"
#include "game/services/preference_switch.h"

namespace dye {

void Music::Awake() {
    if (!RegisterInstance()) return;
    std::string missing;
    if (!Audio) missing = "Audio (no music plays)";
    if (Preferences == nullptr) {
        missing += (missing.empty() ? "" : ", ") + std::string("Preferences (music stays on and is not saved)");
    }
    // Missing parts are reported together in one line, and the component carries on without them.
    if (!missing.empty()) eng::Log::Error("Music on '" + Name() + "' is missing " + missing);
    musicEnabled_ = PreferenceSwitch::Read(Preferences, KeyMusic);
    Apply();
}

void Music::Start() {
    if (!IsRegisteredInstance()) return;
    MavroManager* facade = MavroManager::Instance(GetScene());
    if (!facade) return;
    facade_ = facade;
    pauseListener_ = facade->OnPauseGameMusic.AddListener([this](bool pauseMusic) { MavroOnPauseGameMusic(pauseMusic); });
}

void Music::OnDestroy() {
    // facade_ is set only where the listener is added, so an unset one means there is nothing to
    // remove.
    if (facade_) facade_->OnPauseGameMusic.RemoveListener(pauseListener_);
}

void Music::SetMusicEnabled(bool playing) {
    musicEnabled_ = playing;
    PreferenceSwitch::Write(Preferences, KeyMusic, playing);
    Apply();
}

void Music::MavroOnPauseGameMusic(bool pauseMusic) {
    if (!Audio) return;
    if (pauseMusic) {
        Audio->Pause();
    } else if (musicEnabled_) {
        Audio->Play();
    }
}

void Music::Apply() {
    if (!Audio) return;
    if (musicEnabled_) {
        Audio->Play();
    } else {
        Audio->Pause();
    }
}

}  // namespace dye
