#pragma once

#include <vector>

#include "game/inventory/i_displayable_inventory_item.h"

namespace dye {

class Level;

// The money and tool-box constants of the game, with every formula over explicit arguments so
// the curve can be checked without a scene. Authored content (economy.json).
class EconomySettings {
public:
    int BaseLevelReward = 0;
    int StepLevelReward = 0;
    // Applied to the day's summed level pays for the end-of-day bonus.
    float DayEndMultiplier = 0.0f;
    int BaseVipReward = 0;
    int BaseStepVipReward = 0;
    int StepVipReward = 0;
    // One box per tool-box level, in series order; the items belong to the catalogue.
    std::vector<const IDisplayableInventoryItem*> BoxRewards;

    int GetLevelReward(int levelIndex) const;
    // The summed pays of the given levels times the multiplier, a half rounded to even.
    int GetDayReward(const std::vector<int>& levelIndices) const;
    // vipIndex: how many VIP levels come before this one in the series.
    int GetVipReward(int vipIndex) const;
    // The box earned by the tool-box levels up to and including currentLevelIndex; null for none.
    const IDisplayableInventoryItem* GetNextBoxReward(const std::vector<const Level*>& levels,
                                                      int currentLevelIndex) const;
    // Null past the end.
    const IDisplayableInventoryItem* GetBoxRewardForIndex(int index) const;
};

}  // namespace dye
