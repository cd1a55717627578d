/*
 * Applies the formulas of EconomySettings to the current level, gathering their arguments from the
 * level controller and its series. The level, day, VIP and next-box getters first go through Ready
 * and give 0 or null when it fails, while the lookup by index needs only the settings.
 */
#include "game/level/economy.h"

#include "engine/core/log.h"
#include "game/level/level_controller.h"

namespace dye {

// Has to hold before the controller or its series is dereferenced. GetGlobalLevelIndicesForDay
// does not test it again and relies on its caller.
bool Economy::Ready() const {
    if (Settings && LevelController && LevelController->LevelSeries && LevelController->CurrentLevel) return true;
    eng::Log::Error("Economy: no settings, or no level set up yet");
    return false;
}

int Economy::GetLevelReward() {
    if (!Ready()) return 0;
    return Settings->GetLevelReward(LevelController->GetCurrentGlobalLevelIndex());
}

int Economy::GetDayReward() {
    if (!Ready()) return 0;
    return Settings->GetDayReward(GetGlobalLevelIndicesForDay());
}

int Economy::GetVipReward() {
    if (!Ready()) return 0;
    const std::vector<const Level*>& levels = LevelController->LevelSeries->GetLevels();
    const int current = LevelController->GetCurrentGlobalLevelIndex();
    int earlier = 0;
    // Stops short of the current level: with VIP clients after levels 1, 4 and 7 and the current
    // level at 4, one is counted and the formula gets index 1.
    for (int i = 0; i < current && i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<std::size_t>(i)]->VipClientAfterLevel) ++earlier;
    }
    return Settings->GetVipReward(earlier);
}

const IDisplayableInventoryItem* Economy::GetNextBoxReward() {
    if (!Ready()) return nullptr;
    return Settings->GetNextBoxReward(LevelController->LevelSeries->GetLevels(),
                                      LevelController->GetCurrentGlobalLevelIndex());
}

const IDisplayableInventoryItem* Economy::GetBoxRewardForIndex(int index) const {
    return Settings ? Settings->GetBoxRewardForIndex(index) : nullptr;
}

// Covers the whole day that holds the current level, done or not: with two days of three levels,
// current level 4 gives 3, 4 and 5.
std::vector<int> Economy::GetGlobalLevelIndicesForDay() {
    dye::LevelSeries& series = *LevelController->LevelSeries;
    const int day = series.GetDayIndex(LevelController->GetCurrentGlobalLevelIndex());
    std::vector<int> indices;
    const int count = static_cast<int>(series.Days[static_cast<std::size_t>(day)].Levels.size());
    indices.reserve(static_cast<std::size_t>(count));
    for (int level = 0; level < count; ++level) indices.push_back(series.GetGlobalLevelIndex(day, level));
    return indices;
}

}  // namespace dye
