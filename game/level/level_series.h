#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/level/level.h"
#include "game/level/level_day.h"

namespace dye {

// The game's days of levels, and every question of position in them. Levels are numbered by one
// flat, zero-based global index over all days in order; the stored progress is such an index.
class LevelSeries {
public:
    std::vector<LevelDay> Days;
    // The levels the days point at, when the series owns them (loaded content does).
    std::vector<std::unique_ptr<Level>> OwnedLevels;

    // All levels of all days in global order. Built on the first call and kept: later edits of
    // Days do not change it.
    const std::vector<const Level*>& GetLevels();
    // Throw std::out_of_range outside the series.
    const Level* GetLevel(int globalLevelIndex);
    const Level* GetLevel(int dayIndex, int levelIndex) const;
    const LevelDay& GetDay(int globalLevelIndex) const;

    // level plus the level counts of the days before day; a day past the end adds them all. Saturates at
    // the int range.
    int GetGlobalLevelIndex(int day, int level) const;
    // The first position of that level; -1 when it is not in the series.
    int GetGlobalLevelIndex(const Level* level);
    // 0 when the index lies past the last level.
    int GetDayIndex(int globalLevelIndex) const;
    int GetLevelIndexInDay(int globalLevelIndex) const;
    // The level after it, wrapping to 0 after the last: play never ends. -1 (none yet, or a level not in
    // the series) gives 0; anything else outside the series throws std::out_of_range.
    int GetGlobalNextLevelIndex(int globalLevelIndex);
    int GetGlobalNextLevelIndex(const Level* level);

private:
    std::optional<std::vector<const Level*>> FlattenedLevels;
};

}  // namespace dye
