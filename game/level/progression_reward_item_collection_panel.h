/*
 * Builds the reward tabs by walking the series' levels in play order and matching each level's
 * LevelReward against the UniqueId of the items in the collection. The base panel supplies the
 * controller and the collection; this override gives back pairs of item and level index.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/level/item_collection_panel.h"
#include "game/level/level.h"
#include "game/level/level_series.h"

namespace dye {

// The tabs of the items levels give as their reward (dyes, outfits, tie patterns); they only show.
template <class T>
class ProgressionRewardItemCollectionPanel : public ItemCollectionPanel<T> {
protected:
    std::vector<std::pair<const T*, int>> GetUnlockablesInOrderUnlocked() override {
        std::vector<std::pair<const T*, int>> map;
        LevelSeries* series = this->LevelController ? this->LevelController->GetLevelSeries() : nullptr;
        if (!series || !this->CollectionOfAvailableItems) return map;
        const std::vector<const Level*>& levels = series->GetLevels();
        for (std::size_t index = 0; index < levels.size(); ++index) {
            if (levels[index]->LevelReward.empty()) continue;
            for (const T* item : this->CollectionOfAvailableItems->Items) {
                if (item->UniqueId != levels[index]->LevelReward) continue;
                bool mapped = false;
                // An item given by several levels keeps the first one: with rewards none, red,
                // none, blue, red the result is red at 1 and blue at 3.
                for (const auto& entry : map) mapped = mapped || entry.first == item;
                if (!mapped) map.emplace_back(item, static_cast<int>(index));
            }
        }
        return map;
    }
};

}  // namespace dye
