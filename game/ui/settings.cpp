/*
 * Opens and closes the settings canvas together with its privacy block and back-key handler, and
 * flips the haptic, music and sound managers. The managers hold the real state: each toggle
 * changes its manager, then Refresh copies what the managers report onto the switches.
 */
#include "game/ui/settings.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/services/haptic_manager.h"
#include "game/services/music.h"
#include "game/services/sound.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/privacy_settings_manager.h"
#include "game/ui/toggle_button.h"

namespace dye {

void Settings::Start() {
    eng::Scene& scene = GetScene();
    // The dye:: prefix is required, because inside the class the plain name finds the member,
    // which hides the type.
    HapticManager = dye::HapticManager::Instance(scene);
    Music = dye::Music::Instance(scene);
    Sound = dye::Sound::Instance(scene);
    // Runs after the lookups above, since a switch whose manager is not set yet would be passed
    // over.
    Refresh();
    Hide();
}

void Settings::Show() {
    if (Shown) return;
    Shown = true;
    if (eng::Canvas* canvas = SettingsCanvas.Get()) canvas->SetEnabled(true);
    if (PrivacySettingsManager* privacy = PrivacyManager.Get()) privacy->Show();
    if (dye::AndroidBackButtonHandler* handler = AndroidBackButtonHandler.Get()) handler->SetEnabled(true);
}

void Settings::Hide() {
    if (!Shown) return;
    Shown = false;
    if (eng::Canvas* canvas = SettingsCanvas.Get()) canvas->SetEnabled(false);
    if (PrivacySettingsManager* privacy = PrivacyManager.Get()) privacy->Hide();
    if (dye::AndroidBackButtonHandler* handler = AndroidBackButtonHandler.Get()) handler->SetEnabled(false);
}

void Settings::ToggleHaptics() {
    // Without a manager nothing is flipped, and Refresh leaves that switch as it is.
    if (dye::HapticManager* manager = HapticManager.Get()) manager->SetHapticEnabled(!manager->IsHapticEnabled());
    Refresh();
}

void Settings::ToggleMusic() {
    if (dye::Music* music = Music.Get()) music->SetMusicEnabled(!music->IsMusicEnabled());
    Refresh();
}

void Settings::ToggleSound() {
    if (dye::Sound* sound = Sound.Get()) sound->SetSoundEnabled(!sound->IsSoundEnabled());
    Refresh();
}

void Settings::Refresh() {
    if (HapticButton && HapticManager) HapticButton->SetState(HapticManager->IsHapticEnabled());
    if (MusicButton && Music) MusicButton->SetState(Music->IsMusicEnabled());
    if (SoundButton && Sound) SoundButton->SetState(Sound->IsSoundEnabled());
}

}  // namespace dye
