#include "game/phases/inventory_selector.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/inventory/inventory.h"
#include "game/models/item_icons.h"

namespace dye {

template <class T>
void InventorySelector<T>::Awake() {
    SelectorRect = GetObject().template GetComponent<eng::RectTransform>();
    if (SelectorRect) HolderInitialYPosition = SelectorRect->AnchoredPosition.y;
    if (!SelectorRect || !ItemsHolder || !ScrollArea || !CollectionOfAllItems) {
        eng::Log::Error("Selector on '" + Name() + "' needs its rectangle, ItemsHolder, ScrollArea and CollectionOfAllItems");
    }
}

template <class T>
void InventorySelector<T>::OnDestroy() {
    KillTweens();
}

template <class T>
void InventorySelector<T>::ClearCurrentButtons() {
    KillTweens();
    if (SelectorRect) SelectorRect->AnchoredPosition.y = -SelectorRect->Size().y;
    ButtonsForAvailableItems.clear();
    if (ItemsHolder) {
        // Outside a frame's walk a destroy is immediate, so the walk goes over a copy.
        const std::vector<eng::Object*> children = ItemsHolder->GetObject().Children();
        for (eng::Object* child : children) GetScene().Destroy(child);
    }
    if (ScrollArea) ScrollArea->SetHorizontalNormalizedPosition(0.0f);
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
    ButtonsForAvailableItems.assign(AvailableItems.size(), eng::Ref<InventorySelectorButton>());
    if (!InventorySelectorButtonTemplate && !AvailableItems.empty()) {
        eng::Log::Error("Selector on '" + Name() + "' has no InventorySelectorButtonTemplate; the strip stays empty");
    }
    for (std::size_t i = 0; i < AvailableItems.size() && InventorySelectorButtonTemplate && ItemsHolder; ++i) {
        const T* item = AvailableItems[i];
        if (!item) continue;
        InventorySelectorButton* button = GetScene().Instantiate(InventorySelectorButtonTemplate, &ItemsHolder->GetObject());
        button->Setup(*item, Icons ? Icons->For(*item) : nullptr, [self = eng::Ref<InventorySelector<T>>(this), item] {
            if (self) self->SelectItem(item);
        });
        ButtonsForAvailableItems[i] = button;
    }
    // The layout sizes the content during the next frame; a wider strip then starts at its left end.
    co_await eng::NextFrame();
    if (ScrollArea) ScrollArea->SetHorizontalNormalizedPosition(0.0f);
    if (!SelectorRect) co_return;
    auto slide = SlideY(HolderInitialYPosition, AppearDuration);
    slide->SetEase(AppearEase);
    co_await slide;
}

template <class T>
eng::Routine InventorySelector<T>::ClearItems() {
    if (SelectorRect) co_await SlideY(-SelectorRect->Size().y, DisappearDuration);
    ClearCurrentButtons();
}

template <class T>
void InventorySelector<T>::SelectItem(const T* itemToSelect) {
    SelectedItem = itemToSelect;
    // Listeners see the choice before the buttons show it.
    OnItemSelected.Invoke(itemToSelect);
    const InventorySelectorButton* selected = nullptr;
    for (std::size_t i = 0; i < AvailableItems.size() && i < ButtonsForAvailableItems.size(); ++i) {
        InventorySelectorButton* button = ButtonsForAvailableItems[i].Get();
        if (!button) continue;
        if (AvailableItems[i] == SelectedItem) {
            button->Select();
            selected = button;
        } else {
            button->Deselect();
        }
    }
    if (!selected || !SelectorRect || !ItemsHolder || !ScrollArea) return;
    const float visible = SelectorRect->Size().x;
    const float content = ItemsHolder->Size().x;
    if (content - visible <= 0.0f) return;
    const auto* rect = selected->GetObject().template GetComponent<eng::RectTransform>();
    if (!rect) return;
    // The button's centre measured from the content's left edge.
    const float x = rect->LocalPositionInParent().x + rect->LocalRect().Center().x + content * ItemsHolder->Pivot.x;
    const float target = std::clamp((x - visible * 0.5f) / (content - visible), 0.0f, 1.0f);
    if (scroll_) scroll_->Kill();
    ScrollArea->StopMovement();
    const eng::Ref<eng::ScrollRect> scroll = ScrollArea;
    scroll_ = GetScene().Tweens().template To<float>(
        [scroll] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f; },
        [scroll](const float& value) {
            if (scroll) scroll->SetHorizontalNormalizedPosition(value);
        },
        target, kScrollDuration);
    scroll_->SetTarget(ScrollArea.Get());
}

template <class T>
std::shared_ptr<eng::Tween> InventorySelector<T>::SlideY(float y, float duration) {
    if (slide_) slide_->Kill();
    const eng::Ref<eng::RectTransform> rect = SelectorRect;
    slide_ = GetScene().Tweens().template To<float>(
        [rect] { return rect ? rect->AnchoredPosition.y : 0.0f; },
        [rect](const float& value) {
            if (rect) rect->AnchoredPosition.y = value;
        },
        y, duration);
    slide_->SetTarget(SelectorRect.Get());
    return slide_;
}

template <class T>
void InventorySelector<T>::KillTweens() {
    if (slide_) slide_->Kill();
    if (scroll_) scroll_->Kill();
    slide_.reset();
    scroll_.reset();
}

template class InventorySelector<OutfitInventoryItem>;
template class InventorySelector<TieInventoryItem>;

}  // namespace dye
