/*
 * Builds the level menu in code: a backdropped canvas, a panel on it, and a title, a scrolling
 * column and a close button on the panel. Make builds nothing itself; it returns a function that
 * does so for each scene it is given. LevelSelect is added to the canvas object and receives its
 * holder and button template here, then fills the column in its own Start.
 */
#include "game/level/level_select_template.h"

#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "game/level/level_select.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"

namespace dye {
namespace {

constexpr glm::vec2 kMenuPanelSize{920.0f, 1560.0f};
// The viewport leaves 410 of the panel's 1560 height for the title and the close button. Eight
// buttons with their gaps need 8 * 130 + 7 * 24 = 1208, more than 1150, so at most seven fit whole
// and longer lists scroll.
constexpr glm::vec2 kMenuViewportSize{840.0f, 1150.0f};
constexpr glm::vec2 kMenuButtonSize{760.0f, 130.0f};
constexpr float kMenuSpacing = 24.0f;

}  // namespace

eng::Template<LevelSelect> LevelSelectTemplate::Make(std::shared_ptr<const UiTheme> theme, int sortOrder) {
    // The theme is captured as a shared pointer, so the template can run after the caller has
    // dropped its own.
    return [theme = std::move(theme), sortOrder](eng::Scene& scene) {
        // The backdrop takes every touch meant for the game behind the menu.
        const UiBuilder::Backdropped screen = UiBuilder::MakeBackdroppedCanvas(scene, "LevelSelect", sortOrder, UiTheme::kBackdrop);
        eng::Object& object = screen.canvas->GetObject();
        eng::RectTransform* panel = UiBuilder::MakeRect(scene, "Panel", &screen.area->GetObject(), kMenuPanelSize);
        UiBuilder::AddImage(panel->GetObject(), theme->PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
        eng::RectTransform* title = UiBuilder::MakeRect(scene, "Title", &panel->GetObject(), {820.0f, 120.0f}, {0.0f, 650.0f});
        UiBuilder::AddText(title->GetObject(), *theme, "Levels", UiTheme::kTitleSize, UiTheme::kInk);

        eng::RectTransform* viewport =
            UiBuilder::MakeRect(scene, "Viewport", &panel->GetObject(), kMenuViewportSize, {0.0f, 0.0f});
        eng::RectTransform* content = UiBuilder::MakeScrollingColumn(scene, *viewport, "Levels", kMenuSpacing)->Content.Get();

        auto* select = object.AddComponent<LevelSelect>();
        // The menu root is the canvas object that also carries LevelSelect, so hiding it takes the
        // backdrop and the panel away together.
        select->DevMenu = &object;
        select->Holder = &content->GetObject();
        // Wraps the pill template, which yields a themed button, into one that yields the
        // eng::Button on the same object, the type LevelSelect expects. The pill template is made
        // once and reused for every level button.
        select->ButtonTemplate = [pill = WidgetTemplates::MakePillButton(theme, "LevelButton", "", UiTheme::kOrange,
                                                                         UiTheme::kOrangeDeep, kMenuButtonSize)](
                                     eng::Scene& s) { return pill(s)->GetObject().GetComponent<eng::Button>(); };

        ThemedButton* close = scene.Instantiate(
            WidgetTemplates::MakePillButton(theme, "Close", "Close", UiTheme::kCoral, UiTheme::kCoralDeep,
                                            {420.0f, UiTheme::kButtonHeight}),
            &panel->GetObject());
        close->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, -680.0f};
        // Closing deactivates the menu without destroying it, so its level buttons remain for the
        // next opening.
        close->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([menu = eng::Ref<eng::Object>(&object)] {
            if (menu) menu->SetActive(false);
        });
        return select;
    };
}

}  // namespace dye
