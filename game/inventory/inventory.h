#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/inventory/i_inventory_item.h"
#include "game/inventory/i_level_progress_store.h"
#include "game/inventory/initial_inventory.h"
#include "game/inventory/int_event.h"
#include "game/inventory/string_event.h"
#include "game/services/scene_singleton.h"

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

// The player's progress outside a level: money, unlocked item ids (shop upgrades too) and the last
// completed level. Read from the preference store when created; every change is written at once.
class Inventory : public SceneSingleton<Inventory>, public ILevelProgressStore {
public:
    static constexpr std::string_view kInventoryKey = "inventory";
    static constexpr std::string_view kMoneyKey = "keshkolica";
    static constexpr std::string_view kLastCompletedLevelKey = "zadnjo_nivo";

    // Set before the object wakes. Without a store nothing is kept between runs (an error says so).
    const dye::InitialInventory* InitialInventory = nullptr;
    eng::PreferenceStore* Preferences = nullptr;

    // Raised with the amount whenever money is loaded or saved.
    IntEvent OnMoneyChanged;
    // Raised for every item passed to Unlock, new or not.
    StringEvent OnItemUnlocked;
    // Raised with the index passed to SaveLastCompletedLevelIndex.
    IntEvent OnLevelCompleted;

    // Unlocks in order, raising OnItemUnlocked for each, then writes the list once. Null entries are skipped.
    void Unlock(std::initializer_list<const IInventoryItem*> itemsToUnlock);
    void Unlock(std::span<const IInventoryItem* const> itemsToUnlock);
    bool IsUnlocked(const IInventoryItem* item) const;

    // The unlocked members of items, in input order or newest unlock first.
    template <class T>
    std::vector<const T*> FilterUnlocked(const std::vector<const T*>& items, bool sortNewestFirst) const {
        std::vector<std::pair<std::size_t, const T*>> unlocked;
        for (const T* item : items) {
            if (const std::optional<std::size_t> position = UnlockPosition(item))
                unlocked.emplace_back(*position, item);
        }
        if (sortNewestFirst) {
            std::stable_sort(unlocked.begin(), unlocked.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        std::vector<const T*> result;
        result.reserve(unlocked.size());
        for (const auto& entry : unlocked) result.push_back(entry.second);
        return result;
    }

    int GetCurrentMoney() const { return CurrentMoney; }
    // Adds a change of either sign, without a floor: callers that spend check affordability first.
    // The sum saturates at the limits of int instead of wrapping round.
    void UpdateMoney(int moneyChange);

    // Read from the store on every call; -1 when none.
    int ReadLastCompletedLevelLevelIndex() const override;
    void SaveLastCompletedLevelIndex(int lastCompletedLevelIndex) override;
    void RejectLastCompletedLevelIndex(std::string_view fault) override;

    // Most recently unlocked first, without duplicates.
    const std::vector<std::string>& UnlockedIds() const { return UnlockedInventoryIds; }

    // Development resets: they delete the stored key only; what is in memory stays until the next run.
    static void ClearInventory(eng::PreferenceStore& store);
    static void ClearMoney(eng::PreferenceStore& store);
    static void ClearLastCompletedLevel(eng::PreferenceStore& store);

protected:
    void Awake() override;

    // Adds the id at the front when it is absent; no event, no save.
    void InsertUnlocked(const IInventoryItem* itemToUnlock);

private:
    void LoadUnlockedIds();
    void SaveUnlockedIds();
    void SaveMoney();
    void RaiseMoneyChanged();
    std::optional<std::size_t> UnlockPosition(const IInventoryItem* item) const;

    std::vector<std::string> UnlockedInventoryIds;
    int CurrentMoney = 0;
};

}  // namespace dye
