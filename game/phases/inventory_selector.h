#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/inventory/inventory_item_collection.h"
#include "game/inventory/inventory_item_event.h"
#include "game/phases/inventory_selector_button.h"
#include "game/ui/button_strip.h"

namespace dye {

class ItemIcons;

// A strip of icon buttons, one per unlocked item of kind T, newest first, that slides up from
// below its anchor. A tap chooses that item: its frame shows, the strip scrolls to centre it, and
// OnItemSelected is raised. Its own rectangle is the visible strip; ItemsHolder is the content.
template <class T>
class InventorySelector : public eng::Component {
public:
    static constexpr float kScrollDuration = 0.4f;

    float AppearDuration = 0.0f;
    float DisappearDuration = 0.0f;
    eng::Ease AppearEase = eng::Ease::OutQuad;
    // Belongs to the catalogue.
    const InventoryItemCollection<T>* CollectionOfAllItems = nullptr;
    eng::Ref<eng::RectTransform> ItemsHolder;
    eng::Ref<eng::ScrollRect> ScrollArea;
    eng::Template<InventorySelectorButton> InventorySelectorButtonTemplate;
    // Where the buttons' icons come from; outlives the scene.
    ItemIcons* Icons = nullptr;
    InventoryItemEvent<T> OnItemSelected;

    // Fills the strip with the unlocked items, newest first, and slides it in; ends when it is in.
    eng::Routine SetupItems();
    // Slides the strip out, then removes its buttons.
    eng::Routine ClearItems();
    // No buttons and the strip below its anchor, at once.
    void ClearCurrentButtons();

    const std::vector<const T*>& GetAvailableItems() const { return AvailableItems; }
    const std::vector<eng::Ref<InventorySelectorButton>>& GetButtons() const { return ButtonsForAvailableItems; }
    // Null until the player taps an item.
    const T* GetSelectedItem() const { return SelectedItem; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine SetItems(std::vector<const T*> items);
    void SelectItem(const T* itemToSelect);

    std::vector<const T*> AvailableItems;
    std::vector<eng::Ref<InventorySelectorButton>> ButtonsForAvailableItems;
    const T* SelectedItem = nullptr;
    float HolderInitialYPosition = 0.0f;
    eng::Ref<eng::RectTransform> SelectorRect;

    ButtonStrip strip_;
};

}  // namespace dye
