#pragma once

#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace eng {
class Button;
}  // namespace eng

namespace dye {

class Settings;
class UiTheme;

// The settings screen and the round button that opens it, in the look of the theme.
class SettingsTemplate {
public:
    // Above the game's screens, under the dialogs.
    static constexpr int kSortOrder = 60;
    // Above every screen's back-key handler but an open dialog's.
    static constexpr int kBackKeyPriority = 90;
    static constexpr float kOpenButtonSize = 150.0f;

    SettingsTemplate() = delete;

    // A dimmed backdrop (a tap on it closes), a panel titled "Settings" with the "SoundButton",
    // "MusicButton" and "HapticButton" switches, the privacy block ("PrivacySettingsButton", or
    // "TermsOfUseButton" and "PrivacyPolicyButton") opening the given pages, and a round
    // "SettingsCloseButton".
    static eng::Template<Settings> Make(std::shared_ptr<const UiTheme> theme, std::string termsOfUseUrl,
                                        std::string privacyPolicyUrl);
    // A round cog button named "SettingsButton" to place under a canvas; the scene binds it.
    static eng::Template<eng::Button> MakeOpenButton(std::shared_ptr<const UiTheme> theme);
};

}  // namespace dye
