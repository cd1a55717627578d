/*
 * Computes pays and box rewards from the authored constants and the arguments alone, changing no
 * state. Level and VIP pays grow by a fixed step per index.
 */
#include "game/level/economy_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/level/level.h"

namespace dye {

int EconomySettings::GetLevelReward(int levelIndex) const { return BaseLevelReward + levelIndex * StepLevelReward; }

int EconomySettings::GetDayReward(const std::vector<int>& levelIndices) const {
    // Summed in 64 bits so that a total beyond int does not overflow. Pays of 40, 45 and 50 make
    // 135, which at a multiplier of 0.5 is 67.5 and rounds to 68; 45 alone gives 22.5 and rounds
    // to 22.
    std::int64_t sum = 0;
    for (int index : levelIndices) sum += GetLevelReward(index);
    // In single precision; nearbyint in the default rounding mode sends a half to the even neighbour.
    const float bonus = DayEndMultiplier * static_cast<float>(sum);
    return static_cast<int>(std::nearbyint(bonus));
}

int EconomySettings::GetVipReward(int vipIndex) const {
    return BaseVipReward + vipIndex * (BaseStepVipReward + StepVipReward);
}

const IDisplayableInventoryItem* EconomySettings::GetNextBoxReward(const std::vector<const Level*>& levels,
                                                                   int currentLevelIndex) const {
    // An index past the end is held to the last level. With an empty list or a negative index the
    // loop does not run, and the lookup of -1 below gives null.
    const int last = std::min(currentLevelIndex, static_cast<int>(levels.size()) - 1);
    int boxes = 0;
    for (int i = 0; i <= last; ++i) {
        if (levels[static_cast<std::size_t>(i)] && levels[static_cast<std::size_t>(i)]->ToolBoxAfterLevel) ++boxes;
    }
    return GetBoxRewardForIndex(boxes - 1);
}

const IDisplayableInventoryItem* EconomySettings::GetBoxRewardForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(BoxRewards.size())) return nullptr;
    return BoxRewards[static_cast<std::size_t>(index)];
}

}  // namespace dye
