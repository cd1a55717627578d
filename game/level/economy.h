#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/inventory/i_displayable_inventory_item.h"
#include "game/level/economy_settings.h"
#include "game/services/scene_singleton.h"

namespace dye {

class LevelController;

// The money and tool-box formulas for wherever the level controller stands now.
class Economy : public SceneSingleton<Economy> {
public:
    eng::Ref<dye::LevelController> LevelController;
    // Outlives the scene.
    const EconomySettings* Settings = nullptr;

    int GetLevelReward();
    int GetDayReward();
    // The current level is the VIP level's host, so it is not counted among the earlier ones.
    int GetVipReward();
    const IDisplayableInventoryItem* GetNextBoxReward();
    const IDisplayableInventoryItem* GetBoxRewardForIndex(int index) const;

private:
    // In day order.
    std::vector<int> GetGlobalLevelIndicesForDay();
    bool Ready() const;
};

}  // namespace dye
