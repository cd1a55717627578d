#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Canvas;
}  // namespace eng

namespace dye {

class AndroidBackButtonHandler;
class HapticManager;
class Music;
class PrivacySettingsManager;
class Sound;
class ToggleButton;

// The settings screen: switches for haptics, music and sound effects, each saved by its manager
// and felt at once, and the privacy block. It starts hidden; the back key closes it while shown.
class Settings : public eng::Component {
public:
    eng::Ref<eng::Canvas> SettingsCanvas;
    eng::Ref<ToggleButton> HapticButton;
    eng::Ref<ToggleButton> MusicButton;
    eng::Ref<ToggleButton> SoundButton;
    eng::Ref<dye::AndroidBackButtonHandler> AndroidBackButtonHandler;
    eng::Ref<PrivacySettingsManager> PrivacyManager;
    // Taken at start.
    eng::Ref<dye::HapticManager> HapticManager;
    eng::Ref<dye::Music> Music;
    eng::Ref<dye::Sound> Sound;
    // True at first, so that the hide at start takes effect.
    bool Shown = true;

    void Show();
    void Hide();
    void ToggleHaptics();
    void ToggleMusic();
    void ToggleSound();

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace dye
