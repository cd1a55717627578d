/*
 * Fills a sliding strip with a button for each item on offer and passes the player's choice on.
 * SetupItems empties the strip, filters the collection through the inventory and hands the list to
 * SetItems, which builds the buttons and slides the strip into place. ClearItems slides it out
 * before emptying it. AvailableItems and ButtonsForAvailableItems run in parallel by index, and
 * SelectItem passes both on to mark the chosen button.
 */
#include "game/phases/inventory_selector.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "game/inventory/inventory.h"
#include "game/models/item_icons.h"

namespace dye {

template <class T>
void InventorySelector<T>::Awake() {
    SelectorRect = GetObject().template GetComponent<eng::RectTransform>();
    // Noted before any slide moves the strip, as SetItems later uses it as the place to slide back
    // to.
    if (SelectorRect) HolderInitialYPosition = SelectorRect->AnchoredPosition.y;
    if (!SelectorRect || !ItemsHolder || !ScrollArea || !CollectionOfAllItems) {
        eng::Log::Error("Selector on '" + Name() + "' needs its rectangle, ItemsHolder, ScrollArea and CollectionOfAllItems");
    }
}

template <class T>
void InventorySelector<T>::OnDestroy() {
    // A slide still running must not go on moving a rectangle that is being destroyed.
    strip_.KillTweens();
}

template <class T>
void InventorySelector<T>::ClearCurrentButtons() {
    ButtonsForAvailableItems.clear();
    strip_.Clear(GetScene(), SelectorRect.Get(), ItemsHolder.Get(), ScrollArea.Get());
}

template <class T>
eng::Routine InventorySelector<T>::SetupItems() {
    ClearCurrentButtons();
    std::vector<const T*> items;
    const Inventory* inventory = Inventory::Instance(GetScene());
    if (inventory && CollectionOfAllItems) {
        items = inventory->FilterUnlocked(CollectionOfAllItems->Items, true);
    } else if (!inventory) {
        eng::Log::Error("Selector on '" + Name() + "': no inventory in the scene, the strip stays empty");
    }
    co_await SetItems(std::move(items));
}

template <class T>
eng::Routine InventorySelector<T>::SetItems(std::vector<const T*> items) {
    AvailableItems = std::move(items);
    // Sized up front with empty references so that indices keep matching: a null item at 1 of 3
    // leaves slot 1 empty, with buttons at 0 and 2.
    ButtonsForAvailableItems.assign(AvailableItems.size(), eng::Ref<InventorySelectorButton>());
    if (!InventorySelectorButtonTemplate && !AvailableItems.empty()) {
        eng::Log::Error("Selector on '" + Name() + "' has no InventorySelectorButtonTemplate; the strip stays empty");
    }
    for (std::size_t i = 0; i < AvailableItems.size() && InventorySelectorButtonTemplate && ItemsHolder; ++i) {
        const T* item = AvailableItems[i];
        if (!item) continue;
        InventorySelectorButton* button = GetScene().Instantiate(InventorySelectorButtonTemplate, &ItemsHolder->GetObject());
        // The callback tests its Ref to the selector, but item is a plain pointer, so the items
        // must outlive the buttons.
        button->Setup(*item, Icons ? Icons->For(*item) : nullptr, [self = eng::Ref<InventorySelector<T>>(this), item] {
            if (self) self->SelectItem(item);
        });
        ButtonsForAvailableItems[i] = button;
    }
    // The layout sizes the content during the next frame; a wider strip then starts at its left end.
    co_await eng::NextFrame();
    if (ScrollArea) ScrollArea->SetHorizontalNormalizedPosition(0.0f);
    if (!SelectorRect) co_return;
    auto slide = strip_.SlideY(GetScene(), SelectorRect, HolderInitialYPosition, AppearDuration);
    slide->SetEase(AppearEase);
    co_await slide;
}

template <class T>
eng::Routine InventorySelector<T>::ClearItems() {
    // The target is the strip's own height below zero, so a strip 200 high ends at -200. The slide
    // is awaited so that the buttons stay until it is over.
    if (SelectorRect) co_await strip_.SlideY(GetScene(), SelectorRect, -SelectorRect->Size().y, DisappearDuration);
    ClearCurrentButtons();
}

template <class T>
void InventorySelector<T>::SelectItem(const T* itemToSelect) {
    // Stored before the listeners run, so one that reads SelectedItem already gets the new choice.
    SelectedItem = itemToSelect;
    // Listeners see the choice before the buttons show it.
    OnItemSelected.Invoke(itemToSelect);
    // May be null when no button stands for the item; Centre is then given no object.
    const InventorySelectorButton* selected = ButtonStrip::ShowChosen(AvailableItems, ButtonsForAvailableItems, SelectedItem);
    strip_.Centre(GetScene(), SelectorRect.Get(), ItemsHolder.Get(), ScrollArea, selected ? &selected->GetObject() : nullptr,
                  kScrollDuration);
}

// The member bodies are in this .cpp, so each item type needs its instantiation here; using the
// selector with another type would otherwise fail to link.
template class InventorySelector<OutfitInventoryItem>;
template class InventorySelector<TieInventoryItem>;

}  // namespace dye
