#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

class Button;
class Canvas;
class Font;
class Object;
class RectTransform;
class Scene;
class Sprite;
class Text;
class UiImage;

// How the SDK's own screens look (the ad overlay, its dialogs, the banner), and the parts they are
// built from. Soft and warm like the game around them, so an ad break does not feel like a crash.
// Sizes are canvas units of a 1080 x 1920 screen.
class SdkLook {
public:
    static constexpr glm::vec4 kDimmer{0.12f, 0.07f, 0.05f, 0.78f};
    static constexpr glm::vec4 kBackdrop{0.18f, 0.09f, 0.05f, 0.55f};
    static constexpr glm::vec4 kPaper{1.0f, 0.98f, 0.95f, 1.0f};
    static constexpr glm::vec4 kCream{0.99f, 0.93f, 0.84f, 1.0f};
    static constexpr glm::vec4 kTrack{0.93f, 0.86f, 0.78f, 1.0f};
    static constexpr glm::vec4 kInk{0.36f, 0.2f, 0.13f, 1.0f};
    static constexpr glm::vec4 kInkSoft{0.55f, 0.42f, 0.35f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kOrange{1.0f, 0.6f, 0.22f, 1.0f};
    static constexpr glm::vec4 kOrangeDeep{0.62f, 0.3f, 0.06f, 1.0f};
    static constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.38f, 1.0f};
    static constexpr glm::vec4 kGreenDeep{0.16f, 0.45f, 0.18f, 1.0f};
    static constexpr glm::vec4 kCoral{0.97f, 0.45f, 0.45f, 1.0f};
    static constexpr glm::vec4 kCoralDeep{0.6f, 0.18f, 0.2f, 1.0f};
    static constexpr glm::vec4 kPink{0.98f, 0.45f, 0.58f, 1.0f};
    static constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};

    static constexpr glm::vec2 kReferenceScreen{1080.0f, 1920.0f};
    static constexpr float kButtonHeight = 150.0f;
    static constexpr float kTitleSize = 80.0f;
    static constexpr float kBodySize = 56.0f;
    static constexpr float kButtonTextSize = 66.0f;
    static constexpr float kSmallTextSize = 46.0f;

    // The font must not be null. Draws the shared shapes once.
    SdkLook(Scene& scene, std::shared_ptr<Font> font);

    // A root canvas over the whole screen, scaled from the reference screen, hidden until shown.
    Canvas* ScreenCanvas(std::string name, Object& parent, int sortOrder) const;
    RectTransform* Rect(std::string name, Object& parent, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f}) const;
    // A full-screen colour that catches every touch, so nothing under it can be pressed.
    UiImage* Blocker(std::string name, Object& parent, glm::vec4 color) const;
    UiImage* Card(std::string name, Object& parent, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f}) const;
    UiImage* Image(std::string name, Object& parent, const std::shared_ptr<Sprite>& sprite, glm::vec4 color,
                   glm::vec2 size, glm::vec2 position) const;
    Text* Label(std::string name, Object& parent, std::string_view text, float fontSize, glm::vec4 color,
                glm::vec2 size, glm::vec2 position) const;
    // A pill with a white, outlined label.
    Button* PillButton(std::string name, Object& parent, std::string_view label, glm::vec4 color,
                       glm::vec4 outline, glm::vec2 size, glm::vec2 position) const;

    const std::shared_ptr<Sprite>& PanelSprite() const { return panel_; }
    const std::shared_ptr<Sprite>& FlatPillSprite() const { return flatPill_; }
    const std::shared_ptr<Sprite>& CircleSprite() const { return circle_; }
    const std::shared_ptr<Sprite>& StarSprite() const { return star_; }

private:
    Scene& scene_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Sprite> pill_;
    std::shared_ptr<Sprite> flatPill_;
    std::shared_ptr<Sprite> circle_;
    std::shared_ptr<Sprite> star_;
};

}  // namespace eng
