/*
 * Puts an item's icon and tap callback on a button, and keeps the choice solely in the active
 * state of the frame's object.
 */
#include "game/phases/inventory_selector_button.h"

#include <utility>

#include "engine/core/object.h"

namespace dye {

// Hides the frame, so a Select made before Start runs is undone.
void InventorySelectorButton::Start() { Deselect(); }

void InventorySelectorButton::Setup(const IDisplayableInventoryItem& item, std::shared_ptr<eng::Sprite> icon,
                                    std::function<void()> onClick) {
    item_ = &item;
    if (DrawIcon) DrawIcon->Sprite = std::move(icon);
    if (Button) Button->OnClick.AddListener(std::move(onClick));
}

void InventorySelectorButton::Select() {
    if (ButtonFrame) ButtonFrame->GetObject().SetActive(true);
}

void InventorySelectorButton::Deselect() {
    if (ButtonFrame) ButtonFrame->GetObject().SetActive(false);
}

// False without a frame, even after Select.
bool InventorySelectorButton::IsSelected() const { return ButtonFrame && ButtonFrame->GetObject().ActiveSelf(); }

}  // namespace dye
