#pragma once

#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/services/sound_data.h"
#include "game/ui/themed_button_data.h"

namespace eng {
class Font;
class Sprite;
}  // namespace eng

namespace dye {

// The game's look in one place: a small warm palette, the rounded shapes every panel and
// button is cut from (made once here and shared), the one font and its sizes, and the feel
// of a press. Sizes are canvas units of the 1080 x 1920 reference screen.
class UiTheme {
public:
    static constexpr glm::vec4 kCream{0.99f, 0.93f, 0.84f, 1.0f};
    static constexpr glm::vec4 kPaper{1.0f, 0.98f, 0.95f, 1.0f};
    static constexpr glm::vec4 kInk{0.36f, 0.2f, 0.13f, 1.0f};
    static constexpr glm::vec4 kInkSoft{0.55f, 0.42f, 0.35f, 1.0f};
    static constexpr glm::vec4 kTrack{0.93f, 0.86f, 0.78f, 1.0f};
    static constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.38f, 1.0f};
    static constexpr glm::vec4 kGreenDeep{0.16f, 0.45f, 0.18f, 1.0f};
    static constexpr glm::vec4 kCoral{0.97f, 0.45f, 0.45f, 1.0f};
    static constexpr glm::vec4 kCoralDeep{0.6f, 0.18f, 0.2f, 1.0f};
    static constexpr glm::vec4 kOrange{1.0f, 0.6f, 0.22f, 1.0f};
    static constexpr glm::vec4 kOrangeDeep{0.62f, 0.3f, 0.06f, 1.0f};
    static constexpr glm::vec4 kPink{0.98f, 0.45f, 0.58f, 1.0f};
    static constexpr glm::vec4 kToast{0.3f, 0.17f, 0.11f, 0.92f};
    // Over the game behind a dialog.
    static constexpr glm::vec4 kBackdrop{0.18f, 0.09f, 0.05f, 0.5f};

    static constexpr float kPanelRadius = 56.0f;
    static constexpr float kButtonHeight = 150.0f;
    static constexpr float kTabHeight = 110.0f;
    static constexpr glm::vec2 kBarSize{700.0f, 60.0f};
    static constexpr float kCoinSize = 96.0f;

    static constexpr float kTitleSize = 84.0f;
    static constexpr float kBodySize = 62.0f;
    static constexpr float kButtonTextSize = 70.0f;
    static constexpr float kSmallTextSize = 50.0f;
    static constexpr float kLabelOutline = 5.0f;

    // Builds every shared sprite; the font must not be null.
    UiTheme(std::shared_ptr<eng::Font> font, std::shared_ptr<const ThemedButtonData> buttonFeel);
    // The game's font from the assets folder; throws GfxError naming the file on failure.
    static std::shared_ptr<UiTheme> Load(const std::filesystem::path& assetsDir, const SoundData& clickSound);
    // A short springy punch with a light tap and the click sound.
    static std::shared_ptr<ThemedButtonData> DefaultButtonFeel(const SoundData& clickSound);

    // A copy of a sprite drawn on the CPU with its colour multiplied by color.
    static std::shared_ptr<eng::Sprite> Tinted(const eng::Sprite& sprite, glm::vec4 color);

    const std::shared_ptr<eng::Font>& Font() const { return font_; }
    const std::shared_ptr<const ThemedButtonData>& ButtonFeel() const { return buttonFeel_; }

    // Sliced: dialogs and cards, with a soft shadow.
    const std::shared_ptr<eng::Sprite>& PanelSprite() const { return panel_; }
    // Sliced: buttons, with a soft shadow.
    const std::shared_ptr<eng::Sprite>& PillSprite() const { return pill_; }
    // Sliced, flat: notices and bar tracks.
    const std::shared_ptr<eng::Sprite>& FlatPillSprite() const { return flatPill_; }
    // Simple, the bar's whole size, so a horizontal fill cuts it without stretching its ends.
    const std::shared_ptr<eng::Sprite>& BarFillSprite() const { return barFill_; }
    const std::shared_ptr<eng::Sprite>& CoinSprite() const { return coin_; }
    // Already coloured, for images left white: a selected tab stands out, the others recede.
    const std::shared_ptr<eng::Sprite>& SelectedTabSprite() const { return selectedTab_; }
    const std::shared_ptr<eng::Sprite>& DeselectedTabSprite() const { return deselectedTab_; }

private:
    std::shared_ptr<eng::Font> font_;
    std::shared_ptr<const ThemedButtonData> buttonFeel_;
    std::shared_ptr<eng::Sprite> panel_;
    std::shared_ptr<eng::Sprite> pill_;
    std::shared_ptr<eng::Sprite> flatPill_;
    std::shared_ptr<eng::Sprite> barFill_;
    std::shared_ptr<eng::Sprite> coin_;
    std::shared_ptr<eng::Sprite> selectedTab_;
    std::shared_ptr<eng::Sprite> deselectedTab_;
};

}  // namespace dye
