/*
 * Gives a tile one of three roles through Setup, SetupMissing or SetupCommingSoon, each of which
 * resets the shared visuals and replaces tap_. The button's listener is added once and runs
 * whatever tap_ holds at that moment. For an available item, RenderUIBasedOnState works out the
 * look from the inventory, the action and IsSelected, and has to run again after any of them
 * changes. Inventory, Sdk and Icons must be assigned before a role is set.
 */
#include "game/level/item_element.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/models/item_icons.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_locations.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/tween_helpers.h"

namespace dye {

void ItemElement::Awake() {
    if (Button) {
        Button->OnClick.AddListener([self = eng::Ref<ItemElement>(this)] {
            // tap_ is empty on a display-only tile, which therefore ignores taps.
            if (self && self->tap_) self->tap_();
        });
    }
}

void ItemElement::SetIcon(std::shared_ptr<eng::Sprite> sprite, glm::vec4 tint) {
    if (!ItemImage) return;
    // A null sprite is assigned as well, so an earlier icon does not linger.
    ItemImage->Sprite = std::move(sprite);
    ItemImage->Color = tint;
}

void ItemElement::Setup(const IDisplayableInventoryItem* item, ItemAction onItemSelectedAction,
                        const std::optional<std::string>& initiallySelectedItemId, std::function<void()> onItemUnlocked) {
    Item = item;
    OnItemSelectedAction = std::move(onItemSelectedAction);
    onItemUnlocked_ = std::move(onItemUnlocked);
    // Matched by id, and kept even for a locked item; rendering shows it only once the item is
    // unlocked.
    IsSelected = item && initiallySelectedItemId && item->GetUniqueId() == *initiallySelectedItemId;
    SetIcon(item && Icons ? Icons->For(*item) : nullptr, GetEnabledTint());
    if (IconGrayscaleEffect) IconGrayscaleEffect->On = false;
    if (SelectedFrame) SelectedFrame->GetObject().SetActive(false);
    if (RvButton) RvButton->SetActive(false);
    if (BackgroundImage) BackgroundImage->Sprite = EnabledItemBackgroundSprite;
    if (UnlocksAtText) UnlocksAtText->GetObject().SetActive(false);
    // OnTap is installed only along with an action, so it can call the action without checking it.
    tap_ = OnItemSelectedAction ? std::function<void()>([this] { OnTap(); }) : nullptr;
    RenderUIBasedOnState();
}

void ItemElement::RenderUIBasedOnState() {
    const bool unlocked = Inventory && Inventory->IsUnlocked(Item);
    // A display-only tile counts as neither selected nor locked, so it keeps the enabled
    // background even for an item not yet unlocked.
    const bool displayOnly = !OnItemSelectedAction;
    const bool selected = !displayOnly && unlocked && IsSelected;
    const bool locked = !displayOnly && !unlocked;
    if (BackgroundImage) {
        BackgroundImage->Sprite = selected ? SelectedItemBackgroundSprite
                                  : locked ? DisabledItemBackgroundSprite
                                           : EnabledItemBackgroundSprite;
    }
    if (SelectedFrame) SelectedFrame->GetObject().SetActive(selected);
    if (RvButton) RvButton->SetActive(locked);
    // Readiness is sampled at each render and not followed afterwards, so OnTap asks again.
    if (locked && RvButtonGrayscaleEffect) RvButtonGrayscaleEffect->On = !(Sdk && Sdk->IsRewardAdReady());
    if (UnlocksAtText) UnlocksAtText->GetObject().SetActive(false);
}

void ItemElement::OnTap() {
    if (!Item) return;
    if (Inventory && Inventory->IsUnlocked(Item)) {
        OnItemSelectedAction(Item);
        return;
    }
    if (!Sdk || !Sdk->IsRewardAdReady()) {
        ShowMessage(kAdNotReadyMessage);
        return;
    }
    // The answer comes through a callback, by which time a redraw may have removed the tile; the
    // Ref shows that. Without a reward nothing changes.
    Sdk->ShowRewardingAd(MavroLocations::RV::ToolCollection, [self = eng::Ref<ItemElement>(this)](bool rewarded) {
        if (!self || !rewarded || !self->Inventory) return;
        // Unlocking comes first because both the redraw and the owner's callback read the
        // inventory.
        self->Inventory->Unlock({self->Item});
        self->RenderUIBasedOnState();
        if (self->onItemUnlocked_) self->onItemUnlocked_();
        // The owner's callback may have removed the tile, so self is checked again. The freshly
        // unlocked item is then chosen without a second tap.
        if (self && self->OnItemSelectedAction) self->OnItemSelectedAction(self->Item);
    });
}

void ItemElement::SetupMissing(const IDisplayableInventoryItem* item, int dayIndexWhenUnlocked) {
    Item = item;
    OnItemSelectedAction = nullptr;
    IsSelected = false;
    SetIcon(item && Icons ? Icons->For(*item) : nullptr, GetDisabledTint());
    if (IconGrayscaleEffect) IconGrayscaleEffect->On = true;
    if (SelectedFrame) SelectedFrame->GetObject().SetActive(false);
    if (RvButton) RvButton->SetActive(false);
    if (BackgroundImage) BackgroundImage->Sprite = DisabledItemBackgroundSprite;
    // Days are counted from 0 but shown from 1: index 2 reads "Unlocks at day 3".
    const std::string text = TweenHelpers::FormatCount("Unlocks at day {0}", dayIndexWhenUnlocked + 1);
    if (UnlocksAtText) {
        UnlocksAtText->GetObject().SetActive(true);
        UnlocksAtText->SetText(text);
    }
    tap_ = [this, text] { ShowMessage(text); };
}

void ItemElement::SetupCommingSoon() {
    // GetItem returns null for a placeholder.
    Item = nullptr;
    OnItemSelectedAction = nullptr;
    IsSelected = false;
    SetIcon(CommingSoonSprite, GetEnabledTint());
    if (IconGrayscaleEffect) IconGrayscaleEffect->On = false;
    if (BackgroundImage) BackgroundImage->Sprite = DisabledItemBackgroundSprite;
    if (SelectedFrame) SelectedFrame->GetObject().SetActive(false);
    if (RvButton) RvButton->SetActive(false);
    if (UnlocksAtText) UnlocksAtText->GetObject().SetActive(false);
    tap_ = [this] { ShowMessage(kComingSoonMessage); };
}

void ItemElement::Select() {
    // The mark shows only if the item is unlocked and the tile has an action.
    IsSelected = true;
    RenderUIBasedOnState();
}

void ItemElement::DeSelect() {
    IsSelected = false;
    RenderUIBasedOnState();
}

void ItemElement::ShowMessage(std::string_view message) {
    // Without a notice in the scene the message is dropped.
    if (AutoDisposeMessage* notice = AutoDisposeMessage::Instance(GetScene())) notice->Show(message);
}

}  // namespace dye
