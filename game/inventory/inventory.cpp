/*
 * Keeps money and unlocked ids in memory, mirrors them to the preference store and announces
 * changes through events and the scene trace. Awake loads both before anything else should use
 * them; afterwards Unlock and UpdateMoney change memory first, then write. The last completed
 * level has no copy in memory, so its methods go straight to the store. Stored values that cannot
 * be used are passed to PreferenceRecovery with a reason.
 */
#include "game/inventory/inventory.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/preference_recovery.h"

namespace dye {

void Inventory::Awake() {
    // An object that fails to register stops here, with nothing loaded and no event raised.
    if (!RegisterInstance()) return;
    if (!Preferences) {
        eng::Log::Error("Inventory on '" + Name() + "' has no preference store; progress is not kept");
    }
    // Must precede the initial items, because loading clears the list. Initial items not already
    // stored go in front and reach the store with the next Unlock.
    LoadUnlockedIds();
    if (InitialInventory) {
        for (const IDisplayableInventoryItem* item : InitialInventory->InitialUnlockedInventoryItems)
            InsertUnlocked(item);
    }
    const int initialMoney = InitialInventory ? InitialInventory->InitialMoney : 0;
    const bool stored = Preferences && PreferenceRecovery::HasInt(*Preferences, kMoneyKey);
    CurrentMoney = stored ? Preferences->GetInt(kMoneyKey) : initialMoney;
    RaiseMoneyChanged();
}

void Inventory::LoadUnlockedIds() {
    UnlockedInventoryIds.clear();
    if (!Preferences || !Preferences->HasKey(kInventoryKey)) return;
    std::string fault;
    if (!PreferenceRecovery::HasString(*Preferences, kInventoryKey)) {
        fault = "holds a number, not a JSON array of strings";
    } else {
        // The false argument turns off exceptions: bad text comes back as a discarded value.
        const nlohmann::json parsed = nlohmann::json::parse(Preferences->GetString(kInventoryKey), nullptr, false);
        if (parsed.is_discarded()) {
            fault = "is not JSON";
        } else if (!parsed.is_array()) {
            fault = "is not a JSON array of strings";
        } else {
            for (const nlohmann::json& element : parsed) {
                // One element of another type rejects the whole list; ids already read are dropped
                // below.
                if (!element.is_string()) {
                    fault = "is not a JSON array of strings";
                    break;
                }
                std::string id = element.get<std::string>();
                // The list is newest first: a repeated id counts where it first appears.
                if (std::find(UnlockedInventoryIds.begin(), UnlockedInventoryIds.end(), id) ==
                    UnlockedInventoryIds.end()) {
                    UnlockedInventoryIds.push_back(std::move(id));
                }
            }
        }
    }
    if (fault.empty()) return;
    UnlockedInventoryIds.clear();
    PreferenceRecovery::KeepAside(*Preferences, kInventoryKey, fault, "starting with only the initial items unlocked");
}

void Inventory::SaveUnlockedIds() {
    if (!Preferences) return;
    const nlohmann::json list = UnlockedInventoryIds;
    // Invalid UTF-8 in an id is written as the replacement character; the default handler would
    // throw.
    Preferences->SetString(kInventoryKey, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Inventory::InsertUnlocked(const IInventoryItem* itemToUnlock) {
    // An id already present keeps its place, so unlocking again does not make it newest.
    if (!itemToUnlock || UnlockPosition(itemToUnlock)) return;
    UnlockedInventoryIds.insert(UnlockedInventoryIds.begin(), itemToUnlock->GetUniqueId());
}

void Inventory::Unlock(std::initializer_list<const IInventoryItem*> itemsToUnlock) {
    Unlock(std::span<const IInventoryItem* const>(itemsToUnlock.begin(), itemsToUnlock.size()));
}

// Each item goes to the front: unlocking A then B on a list holding C gives B, A, C. Handlers run
// before the list is written, so during OnItemUnlocked memory holds the item while the store still
// has the old list.
void Inventory::Unlock(std::span<const IInventoryItem* const> itemsToUnlock) {
    for (const IInventoryItem* item : itemsToUnlock) {
        if (!item) continue;
        InsertUnlocked(item);
        GetScene().GetTrace().Write("unlock", {{"id", item->GetUniqueId()}});
        OnItemUnlocked.Invoke(item->GetUniqueId());
    }
    SaveUnlockedIds();
}

bool Inventory::IsUnlocked(const IInventoryItem* item) const { return UnlockPosition(item).has_value(); }

// Position 0 is the newest unlock. Null counts as locked.
std::optional<std::size_t> Inventory::UnlockPosition(const IInventoryItem* item) const {
    if (!item) return std::nullopt;
    const auto found = std::find(UnlockedInventoryIds.begin(), UnlockedInventoryIds.end(), item->GetUniqueId());
    if (found == UnlockedInventoryIds.end()) return std::nullopt;
    return static_cast<std::size_t>(found - UnlockedInventoryIds.begin());
}

void Inventory::UpdateMoney(int moneyChange) {
    // Summed in long long so that the addition cannot overflow before the clamp: adding 1 to the
    // largest int leaves it unchanged, while 50 with a change of -80 gives -30.
    const long long sum = static_cast<long long>(CurrentMoney) + moneyChange;
    CurrentMoney =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SaveMoney();
}

void Inventory::SaveMoney() {
    // Written before the event, so a handler that reads the store sees the new amount.
    if (Preferences) Preferences->SetInt(kMoneyKey, CurrentMoney);
    RaiseMoneyChanged();
}

void Inventory::RaiseMoneyChanged() {
    GetScene().GetTrace().Write("money", {{"amount", CurrentMoney}});
    OnMoneyChanged.Invoke(CurrentMoney);
}

int Inventory::ReadLastCompletedLevelLevelIndex() const {
    return Preferences ? Preferences->GetInt(kLastCompletedLevelKey, -1) : -1;
}

void Inventory::RejectLastCompletedLevelIndex(std::string_view fault) {
    if (Preferences && Preferences->HasKey(kLastCompletedLevelKey)) {
        PreferenceRecovery::KeepAside(*Preferences, kLastCompletedLevelKey, fault, "starting from the first level");
    }
}

void Inventory::SaveLastCompletedLevelIndex(int lastCompletedLevelIndex) {
    if (Preferences) Preferences->SetInt(kLastCompletedLevelKey, lastCompletedLevelIndex);
    // Raised even without a store, although a later read then still returns -1.
    OnLevelCompleted.Invoke(lastCompletedLevelIndex);
}

// A later Unlock in the same run writes the list in memory back under this key.
void Inventory::ClearInventory(eng::PreferenceStore& store) { store.DeleteKey(kInventoryKey); }

void Inventory::ClearMoney(eng::PreferenceStore& store) { store.DeleteKey(kMoneyKey); }

void Inventory::ClearLastCompletedLevel(eng::PreferenceStore& store) { store.DeleteKey(kLastCompletedLevelKey); }

}  // namespace dye
