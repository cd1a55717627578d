/*
 * Shows the current money in a text, following the inventory's change event from enable to
 * disable.
 */
#include "game/inventory/money_holder.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory.h"

namespace dye {

void MoneyHolder::OnEnable() {
    if (Inventory* inventory = Inventory::Instance(GetScene())) Subscribe(*inventory);
}

void MoneyHolder::Start() {
    // A second try for when OnEnable found no inventory; -1 means no amount has been shown yet.
    if (LastMoney != -1) return;
    if (Inventory* inventory = Inventory::Instance(GetScene())) Subscribe(*inventory);
}

void MoneyHolder::OnDisable() {
    if (listener_ && inventory_) inventory_->OnMoneyChanged.RemoveListener(*listener_);
    listener_.reset();
    inventory_ = nullptr;
}

void MoneyHolder::Subscribe(Inventory& inventory) {
    if (!listener_) {
        inventory_ = &inventory;
        listener_ = inventory.OnMoneyChanged.AddListener([this](int money) { Show(money); });
    }
    // The event tells only of later changes, so the present amount is shown at once.
    Show(inventory.GetCurrentMoney());
}

void MoneyHolder::Show(int money) {
    if (money == LastMoney) return;
    // The first amount is set directly, as there is nothing to count from.
    if (LastMoney != -1 && AnimateChanges && MoneyTextAnimator) {
        MoneyTextAnimator->StartRoutine(MoneyTextAnimator->Count(LastMoney, money, "{0}"));
    } else if (MoneyText) {
        MoneyText->SetText(std::to_string(money));
    }
    LastMoney = money;
}

}  // namespace dye
