#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scene.h"

namespace eng {
class AnimatorController;
class Sprite;
class UiImage;
}  // namespace eng

namespace dye {

class AnimatedCounter;
class AutoDisposeMessage;
class ConfirmationPopup;
class InputBlocker;
class ProgressBar;
class SpriteFlyier;
class TabGroup;
class ThemedButton;
class ToggleButton;
class UiTheme;

// The object trees of the game's widgets, in the look of a UiTheme. Screens that stand on
// their own (the dialog, the notice, the blocker) bring their own root canvas; the others
// are built to be placed under a canvas by Scene::Instantiate.
class WidgetTemplates {
public:
    // Root canvases, back to front, above the game's screens (which stay below 100).
    static constexpr int kPopupSortOrder = 100;
    static constexpr int kMessageSortOrder = 110;
    static constexpr int kInputBlockerSortOrder = 200;
    // Above every screen's back-key handler, so an open dialog answers the key first.
    static constexpr int kPopupBackKeyPriority = 100;
    static constexpr glm::vec2 kPopupPanelSize{920.0f, 760.0f};
    // Seconds the notice takes to show and go.
    static constexpr float kMessageLength = 1.8f;

    WidgetTemplates() = delete;

    // A dimmed backdrop (a tap on it cancels a cancelable dialog), a rounded panel with the
    // question, and "No" and "Yes" pill buttons in a centred row.
    static eng::Template<ConfirmationPopup> MakeConfirmationPopup(std::shared_ptr<const UiTheme> theme,
                                                                  int sortOrder = kPopupSortOrder,
                                                                  int backKeyPriority = kPopupBackKeyPriority);
    // A dark pill with white text above the middle of the screen that pops in, stays and
    // fades; it never catches a touch.
    static eng::Template<AutoDisposeMessage> MakeAutoDisposeMessage(std::shared_ptr<const UiTheme> theme,
                                                                    int sortOrder = kMessageSortOrder);
    static eng::Template<InputBlocker> MakeInputBlocker(int sortOrder = kInputBlockerSortOrder);

    // Makes the object a button pressed with the theme's feel.
    static ThemedButton* AddThemedButton(eng::Object& object, const UiTheme& theme);
    // A pill with a white, outlined label, pressed with the theme's feel.
    static eng::Template<ThemedButton> MakePillButton(std::shared_ptr<const UiTheme> theme, std::string name,
                                                      std::string label, glm::vec4 color, glm::vec4 labelOutline,
                                                      glm::vec2 size);
    // A themed button whose image shows onImage or offImage.
    static eng::Template<ToggleButton> MakeToggleButton(std::shared_ptr<const UiTheme> theme, std::string name,
                                                        std::shared_ptr<eng::Sprite> onImage,
                                                        std::shared_ptr<eng::Sprite> offImage, glm::vec2 size);
    // A row of pill tabs over a page area holding one empty page ("<tab> Page") per tab.
    static eng::Template<TabGroup> MakeTabGroup(std::shared_ptr<const UiTheme> theme, std::string name,
                                                std::vector<std::string> tabs, glm::vec2 size);
    // A label that counts.
    static eng::Template<AnimatedCounter> MakeCounterLabel(std::shared_ptr<const UiTheme> theme, std::string name,
                                                           glm::vec2 size, float fontSize, glm::vec4 color);
    // A flat track with a fill of the given colour, kBarSize of the theme, starting empty.
    static eng::Template<ProgressBar> MakeProgressBar(std::shared_ptr<const UiTheme> theme, std::string name,
                                                      glm::vec4 fillColor);
    static eng::Template<eng::UiImage> MakeCoin(std::shared_ptr<const UiTheme> theme);
    // Bursts coins from its own rectangle; Destination is the scene's to set.
    static eng::Template<SpriteFlyier> MakeCoinFlyier(std::shared_ptr<const UiTheme> theme, std::string name);

    // "Hidden" and "Shown" states, "NotEnough" entering (and restarting) "Shown", which
    // returns to "Hidden" when played through. The animated object needs a CanvasGroup.
    static std::shared_ptr<const eng::AnimatorController> MessageAnimation();
};

}  // namespace dye
