#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/services/sound_play.h"

namespace dye {

class Level;

// The customer's speech bubble: the icon of the outfit she wants and one swatch per dye colour she
// asks for, in her order, on a fixed number of swatches. Hidden from its creation until set up.
class ClientRequest : public eng::Component {
public:
    static constexpr std::string_view kTooManyColorsError =
        "There are more required colors than color icons on the screen";

    eng::Ref<eng::UiImage> OutfitImage;
    eng::Ref<dye::SoundPlay> ShowSound;
    std::vector<eng::Ref<eng::UiImage>> ColorImages;
    // Where the dye ids of a level find their colours.
    eng::Ref<dye::TieDyeInventory> Inventory;
    // The icon of an outfit, by id; null for none.
    std::function<std::shared_ptr<eng::Sprite>(std::string_view outfit)> OutfitIcon;

    // Shows the bubble for the level; plays ShowSound when asked and the request fits the bubble.
    void Setup(const Level* level, bool playSound);
    void Hide();

protected:
    void Awake() override;
};

}  // namespace dye
