#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/scene/workshop_context.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Button;
class Object;
class Shader;
class Sprite;
}  // namespace eng

namespace dye {

class EnterShopButton;
class IConfirmationPopup;
class InputBlocker;
class ItemCatalogue;
class ShopCategoryUI;
class ShopSceneController;
class ShopUI;

// The shop: the workshop's corner left of the table where the bought upgrades stand, the camera's
// view of it, the boards of the categories under that view, the reveal of a bought level, and the
// "ShopCollectionUI" canvas with the round buttons that open the shop and the collections.
class ShopStation {
public:
    // The corner's origin: the floor at the foot of the back wall, left of the table.
    static constexpr glm::vec3 kCornerOrigin{-6.6f, -1.6f, 5.4f};
    // Looking down into the corner from the room, the upgrades in the upper half of the screen over
    // the boards.
    static inline const ZoomData kShopView{-6.6f, 3.1f, -5.6f, 20.0f, 0.0f, 0.0f, 52.0f};
    // Where a reveal looks at a new model from: above and in front of its middle.
    static constexpr glm::vec3 kRevealOffset{0.0f, 1.15f, -6.5f};
    static constexpr glm::vec3 kRevealRotation{10.0f, 0.0f, 0.0f};
    static constexpr float kRevealFieldOfView = 42.0f;
    static constexpr float kOpenCloseSeconds = 0.6f;
    static constexpr float kEntryButtonSize = 170.0f;

    struct Parts {
        ShopUI* shop = nullptr;
        ShopSceneController* scene = nullptr;
        std::vector<ShopCategoryUI*> boards;
        // The canvas of the shop and collections buttons; the screens that show them activate it.
        eng::Object* shopCollectionUI = nullptr;
        // Its play area, where the buttons hang.
        eng::Object* shopCollectionArea = nullptr;
        eng::Object* enterShopButton = nullptr;
        eng::Object* enterToolsCollectionButton = nullptr;
    };

    // The corner hangs under the root, built with the standard shader; the boards follow the
    // catalogue's shop categories.
    static Parts Build(const WorkshopContext& context, const ItemCatalogue& catalogue,
                       std::shared_ptr<eng::Shader> standardShader, InputBlocker* blocker,
                       IConfirmationPopup* popup);

    struct EntryButton {
        eng::Button* button = nullptr;
        // The "!" at its shoulder, shown while something waits behind it.
        eng::Object* mark = nullptr;
    };
    // A round entry button at the right of the shop and collections buttons' area, bottom its
    // centre's height: the drawn icon, its label under it and its mark.
    static EntryButton AddEntryButton(const WorkshopContext& context, eng::Object& area, const char* name,
                                      const char* label, std::shared_ptr<eng::Sprite> icon, glm::vec4 colour,
                                      float bottom);
};

}  // namespace dye
