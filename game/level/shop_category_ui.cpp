/*
 * Drives one purchase board as a small state machine. UpdateUI reads the next level on offer, the
 * watch-video flag, the money and the ad's readiness, redraws the board and stores the matching
 * handler in boundAction_, which the button runs when clicked. Buying with money sets the flag,
 * while a rewarded video or the end of a day clears it, so the two ways of paying alternate within
 * a day. The inventory's events lead back to UpdateUI, so a handler changes the flag and the
 * inventory and leaves the drawing to it.
 */
#include "game/level/shop_category_ui.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/inventory.h"
#include "game/inventory/shop_category_rv_table.h"
#include "game/level/i_level_host.h"
#include "game/level/level_day.h"
#include "game/level/level_series.h"
#include "game/models/item_icons.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_locations.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/tween_helpers.h"

namespace dye {

// The five actions are filled before the closing UpdateUI, because that call copies one of them
// into boundAction_.
void ShopCategoryUI::Awake() {
    if (TabImage) TabImage->Sprite = TabSprite;
    if (BoardImage) BoardImage->Sprite = BoardSprite;
    BuyItemAction = [this] { BuyItem(); };
    RvItemAction = [this] { RvItem(); };
    CantBuyAction = [this] { CantBuyMsg(); };
    NoRVAction = [this] { NoRVMsg(); };
    MaxLevelAction = [this] { MaxLevelMsg(); };
    if (BuyButton) {
        // The button gets one listener for good and looks up boundAction_ at each click, so a
        // change of state needs no rebinding. The listener is not removed in OnDestroy; the Ref it
        // holds is tested instead.
        BuyButton->OnClick.AddListener([self = eng::Ref<ShopCategoryUI>(this)] {
            if (self && self->boundAction_) self->boundAction_();
        });
    }
    // The board listens from the start, though it is hidden until the shop first opens: a day can
    // end before that.
    if (dye::Inventory* inventory = Inventory.Get()) {
        // Remembered apart from the public Inventory field, so OnDestroy takes the listeners off
        // the same object they were added to.
        subscribed_ = inventory;
        moneyListener_ = inventory->OnMoneyChanged.AddListener([this](int) { UpdateUI(); });
        unlockListener_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { UpdateUI(); });
        levelListener_ = inventory->OnLevelCompleted.AddListener([this](int index) { OnLevelCompleted(index); });
    }
    UpdateUI();
}

void ShopCategoryUI::OnEnable() { UpdateUI(); }

// The inventory listeners capture a bare this, so they must be gone before the board is. An id is
// empty when Awake found no inventory.
void ShopCategoryUI::OnDestroy() {
    if (dye::Inventory* inventory = subscribed_.Get()) {
        if (moneyListener_) inventory->OnMoneyChanged.RemoveListener(*moneyListener_);
        if (unlockListener_) inventory->OnItemUnlocked.RemoveListener(*unlockListener_);
        if (levelListener_) inventory->OnLevelCompleted.RemoveListener(*levelListener_);
    }
}

// Raised before the next level is set up, so the current day is still the completed level's.
void ShopCategoryUI::OnLevelCompleted(int lastCompletedLevelIndex) {
    ILevelHost* host = LevelController.Get();
    LevelSeries* series = host ? host->GetLevelSeries() : nullptr;
    const LevelDay* day = host ? host->GetCurrentDay() : nullptr;
    if (!series || !day) return;
    const Level* next = series->GetLevel(series->GetGlobalNextLevelIndex(lastCompletedLevelIndex));
    // The day goes on while the next level is one of its own: in a day of levels 3, 4 and 5,
    // completing 4 changes nothing here, but completing 5 leads to a level outside the list and
    // ends the day.
    for (const Level* level : day->Levels) {
        if (level == next) return;
    }
    OnDayEnded();
}

void ShopCategoryUI::OnDayEnded() {
    // The flag is cleared before the redraw, since UpdateUI reads it back to choose between price
    // and video.
    if (Inventory && Inventory->Preferences) ShopCategoryRVTable::SetWatchRV(*Inventory->Preferences, *this, false);
    UpdateUI();
}

const ShopItem* ShopCategoryUI::GetNextAvailableItem() const {
    if (!ShopCategory || !ShopCategory->IsValid()) return nullptr;
    const std::vector<const ShopItem*>& levels = ShopCategory->Levels;
    // Searched from the top, so a gap below the highest owned level is never offered. With levels
    // A, B, C: owning A gives B, owning B alone gives C, and owning C gives null even if A or B is
    // missing.
    for (std::size_t i = levels.size(); i-- > 0;) {
        if (Inventory && Inventory->IsUnlocked(levels[i])) return i + 1 < levels.size() ? levels[i + 1] : nullptr;
    }
    return levels.front();
}

bool ShopCategoryUI::GetWatchRV() const {
    return Inventory && Inventory->Preferences && ShopCategoryRVTable::GetWatchRV(*Inventory->Preferences, *this);
}

bool ShopCategoryUI::CanAffordItemWithMoneyOrRV() {
    const ShopItem* next = GetNextAvailableItem();
    if (!next) return false;
    // While the flag is set money does not count at all, so a rich player without a ready ad still
    // gets false.
    if (GetWatchRV()) return Sdk && Sdk->IsRewardAdReady();
    // Having exactly the price is enough; UpdateUI's test for poor is the exact opposite and must
    // stay so, or the upgrade mark and the button would disagree.
    return Inventory && Inventory->GetCurrentMoney() >= next->Cost;
}

void ShopCategoryUI::SetGreyOutWhenPoor(bool on) {
    for (const eng::Ref<eng::GreyOut>& effect : ItemsToGrayoutWhenPoor) {
        if (effect) effect->On = on;
    }
}

void ShopCategoryUI::UpdateUI() {
    const auto show = [](auto& ref, bool shown) {
        if (ref) ref->GetObject().SetActive(shown);
    };
    const ShopItem* next = GetNextAvailableItem();
    if (MaxLevelGO) MaxLevelGO->SetActive(!next);
    // At the maximum the picture falls back to the last level; with no category or an empty one
    // the image keeps the sprite it had.
    const ShopItem* shown = next ? next : (ShopCategory && !ShopCategory->Levels.empty() ? ShopCategory->Levels.back() : nullptr);
    if (LevelImage && Icons && shown) LevelImage->Sprite = Icons->For(*shown);
    if (!next) {
        if (LevelText) LevelText->SetText("Max");
        show(BuyImage, false);
        show(RvImage, false);
        if (UpgradeAvailableGO) UpgradeAvailableGO->SetActive(false);
        SetGreyOutWhenPoor(false);
        boundAction_ = MaxLevelAction;
        return;
    }
    // A non-null next came out of this category's Levels, so the category exists here and the
    // search below is sure to end. With the first of three levels owned, next is the second and
    // the text says "Level 2".
    const auto& levels = ShopCategory->Levels;
    int position = 1;
    while (levels[static_cast<std::size_t>(position - 1)] != next) ++position;
    if (LevelText) LevelText->SetText(TweenHelpers::FormatCount("Level {0}", position));
    if (UpgradeAvailableGO) UpgradeAvailableGO->SetActive(CanAffordItemWithMoneyOrRV());

    if (GetWatchRV()) {
        show(BuyImage, false);
        show(RvImage, true);
        // The video state ignores money, so the grey left from an earlier poor state is taken off;
        // readiness has its own effect on RvImage.
        SetGreyOutWhenPoor(false);
        const bool ready = Sdk && Sdk->IsRewardAdReady();
        if (RvImageGreyOut) RvImageGreyOut->On = !ready;
        boundAction_ = ready ? RvItemAction : NoRVAction;
        return;
    }
    if (PriceText) PriceText->SetText(std::to_string(next->Cost));
    show(BuyImage, true);
    show(RvImage, false);
    const bool poor = !Inventory || Inventory->GetCurrentMoney() < next->Cost;
    if (BuyImage) BuyImage->SetEnabled(!poor);
    SetGreyOutWhenPoor(poor);
    boundAction_ = poor ? CantBuyAction : BuyItemAction;
}

// The price is not checked here: UpdateUI binds this handler only when the money covers it, and a
// direct caller must do the same.
void ShopCategoryUI::BuyItem() {
    const ShopItem* next = GetNextAvailableItem();
    if (!next || !Inventory) return;
    // The level after this one is had with a video.
    if (Inventory->Preferences) ShopCategoryRVTable::SetWatchRV(*Inventory->Preferences, *this, true);
    // The flag is already set by now, so a redraw caused by the payment or the unlock sees the new
    // way of paying.
    Inventory->UpdateMoney(-next->Cost);
    Inventory->Unlock({next});
}

void ShopCategoryUI::RvItem() {
    const ShopItem* next = GetNextAvailableItem();
    if (!next || !Sdk) return;
    // The answer may come after the board is gone, hence the Ref. The item is captured at the
    // click, so the level that was on offer then is the one unlocked; an unrewarded video changes
    // neither flag nor inventory.
    Sdk->ShowRewardingAd(MavroLocations::RV::ShopItem, [self = eng::Ref<ShopCategoryUI>(this), next](bool rewarded) {
        if (!self || !rewarded || !self->Inventory) return;
        if (self->Inventory->Preferences) ShopCategoryRVTable::SetWatchRV(*self->Inventory->Preferences, *self, false);
        self->Inventory->Unlock({next});
    });
}

void ShopCategoryUI::ShowMessage(std::string_view message) {
    if (AutoDisposeMessage* notice = AutoDisposeMessage::Instance(GetScene())) notice->Show(message);
}

void ShopCategoryUI::CantBuyMsg() { ShowMessage(kNotEnoughMoneyMessage); }
void ShopCategoryUI::NoRVMsg() { ShowMessage(kAdNotReadyMessage); }
void ShopCategoryUI::MaxLevelMsg() { ShowMessage(kMaxLevelMessage); }

}  // namespace dye
