/*
 * Supplies the parts of a collection tab that depend on the item type T, which is picked at
 * compile time among tubs, bands and bottles. Showing the tab may log an event and then hands over
 * to the base panel, while the other overrides tell the base what a pick does, which id starts out
 * selected and which rewards to list with their levels. The reward list is made by matching the
 * series' box levels with the economy's rewards by position, so the order of both matters.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/inventory/aquarium_inventory_item.h"
#include "game/inventory/band_inventory_item.h"
#include "game/inventory/bottle_inventory_item.h"
#include "game/level/economy.h"
#include "game/level/item_collection_panel.h"
#include "game/level/level.h"
#include "game/level/level_series.h"
#include "game/services/i_sdk_facade.h"

namespace dye {

// The tabs of the items the tool boxes hand out (tubs, bands, bottles), where the player also
// chooses the one to use: the n-th level with a box after it gives the economy's n-th box reward.
template <class T>
class BoxRewardItemCollectionPanel : public ItemCollectionPanel<T> {
public:
    eng::Ref<dye::Economy> Economy;

    // Any T other than the tub and band types takes the last return, so a new item type would be
    // reported as bottles until it has its own branch.
    static constexpr std::string_view GetAnalyticsTabName() {
        if constexpr (std::is_same_v<T, AquariumInventoryItem>) return "aquariums_tab";
        if constexpr (std::is_same_v<T, BandInventoryItem>) return "bands_tab";
        return "bottles_tab";
    }

protected:
    void OnTabShown(bool preselect) override {
        if (!preselect && this->Sdk) {
            this->Sdk->LogCustomEvent("ui_interaction", {{"button_name", std::string(GetAnalyticsTabName())}});
        }
        ItemCollectionPanel<T>::OnTabShown(preselect);
    }

    ItemElement::ItemAction OnItemSelectedCustomAction() override {
        // The callback holds its own copy of the inventory reference and tests it at the moment of
        // the pick, so it does not reach back into this panel.
        return [inventory = this->Inventory](const IDisplayableInventoryItem* item) {
            if (inventory) inventory->SetSelected(item);
        };
    }

    std::optional<std::string> GetInitiallySelectedItemId() override {
        TieDyeInventory* inventory = this->Inventory.Get();
        if (!inventory) return std::nullopt;
        if constexpr (std::is_same_v<T, AquariumInventoryItem>) return inventory->GetSelectedAquariumId();
        if constexpr (std::is_same_v<T, BandInventoryItem>) return inventory->GetSelectedBandsId();
        return inventory->GetSelectedBottleId();
    }

    std::vector<std::pair<const T*, int>> GetUnlockablesInOrderUnlocked() override {
        std::vector<std::pair<const T*, int>> map;
        LevelSeries* series = this->LevelController ? this->LevelController->GetLevelSeries() : nullptr;
        if (!series || !Economy) return map;
        const std::vector<const Level*>& levels = series->GetLevels();
        int box = 0;
        for (std::size_t index = 0; index < levels.size(); ++index) {
            if (!levels[index]->ToolBoxAfterLevel) continue;
            // The counter moves on for each box level, also when the reward is missing or of
            // another type; otherwise later levels would be matched with the wrong reward. With
            // boxes after levels 2, 5 and 9 and the rewards tub, band, tub, the tub tab lists the
            // first tub with 2 and the second with 9.
            const auto* reward = dynamic_cast<const T*>(Economy->GetBoxRewardForIndex(box++));
            if (!reward || !this->InCollection(reward)) continue;
            bool mapped = false;
            // A reward handed out twice stays listed once, with the earliest level that gives it.
            for (const auto& entry : map) mapped = mapped || entry.first == reward;
            if (!mapped) map.emplace_back(reward, static_cast<int>(index));
        }
        return map;
    }
};

}  // namespace dye
