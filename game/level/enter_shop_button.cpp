/*
 * Switches the mark on the shop button by asking the shop boards whether one of them has something
 * to get. Awake gathers the boards once, so those made later are not asked; Start subscribes to
 * the inventory and evaluates straight away, and OnDestroy takes the listeners off.
 */
#include "game/level/enter_shop_button.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/inventory.h"
#include "game/level/shop_category_ui.h"

namespace dye {

void EnterShopButton::Awake() {
    std::vector<ShopCategoryUI*> found;
    for (eng::Object* root : GetScene().Roots()) root->GetComponentsInChildren(found, true);
    for (ShopCategoryUI* board : found) ShopCategoryUIs.emplace_back(board);
}

void EnterShopButton::Start() {
    if (dye::Inventory* inventory = Inventory.Get()) {
        // Kept apart from the public field, which can be reassigned: the listener ids are good
        // only for the inventory that issued them.
        subscribed_ = inventory;
        moneyListener_ = inventory->OnMoneyChanged.AddListener([this](int) { ReEvaluateUpgradeIcon(); });
        unlockListener_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { ReEvaluateUpgradeIcon(); });
        levelListener_ = inventory->OnLevelCompleted.AddListener([this](int) { ReEvaluateUpgradeIcon(); });
    }
    ReEvaluateUpgradeIcon();
}

void EnterShopButton::OnDestroy() {
    // The callbacks capture this button, so they have to be removed before it is gone.
    if (dye::Inventory* inventory = subscribed_.Get()) {
        if (moneyListener_) inventory->OnMoneyChanged.RemoveListener(*moneyListener_);
        if (unlockListener_) inventory->OnItemUnlocked.RemoveListener(*unlockListener_);
        if (levelListener_) inventory->OnLevelCompleted.RemoveListener(*levelListener_);
    }
}

void EnterShopButton::ReEvaluateUpgradeIcon() {
    bool available = false;
    for (const eng::Ref<ShopCategoryUI>& board : ShopCategoryUIs) {
        if (board && board->CanAffordItemWithMoneyOrRV()) {
            // One board is enough; with no boards at all the mark is hidden.
            available = true;
            break;
        }
    }
    if (ItemsAvailableIndicatorGO) ItemsAvailableIndicatorGO->SetActive(available);
}

}  // namespace dye
