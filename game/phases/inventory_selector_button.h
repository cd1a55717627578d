#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/i_displayable_inventory_item.h"

namespace dye {

// One item of a selector strip: a button showing the item's icon, with a frame that shows while
// it is the chosen item.
class InventorySelectorButton : public eng::Component {
public:
    eng::Ref<eng::Button> Button;
    eng::Ref<eng::UiImage> DrawIcon;
    // Its object is active only while the button is selected.
    eng::Ref<eng::UiImage> ButtonFrame;
    // The frame's own sprite, kept for a look that swaps it; the behaviour does not use it.
    std::shared_ptr<eng::Sprite> SelectedFrameIcon;

    // Shows the icon and makes a tap call onClick.
    void Setup(const IDisplayableInventoryItem& item, std::shared_ptr<eng::Sprite> icon, std::function<void()> onClick);
    void Select();
    void Deselect();
    bool IsSelected() const;
    // The item shown; null before Setup.
    const IDisplayableInventoryItem* Item() const { return item_; }

protected:
    void Start() override;

private:
    const IDisplayableInventoryItem* item_ = nullptr;
};

}  // namespace dye
