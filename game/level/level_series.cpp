/*
 * Converts between the flat global index and a day with a position inside it. Lookups by global
 * index or by level pointer use the flattened list that GetLevels builds once, while the day
 * functions walk Days directly. Days must therefore be complete before the first call that
 * flattens, or the two views disagree.
 */
#include "game/level/level_series.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace dye {

namespace {

template <class T>
const T& ElementAt(const std::vector<T>& list, int index, const char* what) {
    // The negative test comes first, because a negative index cast to size_t would become a huge
    // number. In the message the size is made signed before 1 is taken off, so an empty list reads
    // as 0..-1.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<long>(list.size()) - 1));
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

const std::vector<const Level*>& LevelSeries::GetLevels() {
    // Tests whether the list was built, not whether it is empty, so a series without levels is
    // also flattened just once.
    if (!FlattenedLevels) {
        FlattenedLevels.emplace();
        for (const LevelDay& day : Days) FlattenedLevels->insert(FlattenedLevels->end(), day.Levels.begin(), day.Levels.end());
    }
    return *FlattenedLevels;
}

const Level* LevelSeries::GetLevel(int globalLevelIndex) { return ElementAt(GetLevels(), globalLevelIndex, "global level"); }

const Level* LevelSeries::GetLevel(int dayIndex, int levelIndex) const {
    return ElementAt(ElementAt(Days, dayIndex, "day").Levels, levelIndex, "level");
}

const LevelDay& LevelSeries::GetDay(int globalLevelIndex) const { return ElementAt(Days, GetDayIndex(globalLevelIndex), "day"); }

int LevelSeries::GetGlobalLevelIndex(int day, int level) const {
    // Summed wide and saturated, so that no day and level pair overflows.
    long long index = level;
    // With days of 3 and 2 levels, day 1 and level 1 give 3 + 1 = 4. The level is not checked
    // against its day's size, and a negative day adds nothing.
    for (int d = 0; d < day && d < static_cast<int>(Days.size()); ++d) index += static_cast<long long>(Days[d].Levels.size());
    return static_cast<int>(std::clamp<long long>(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelSeries::GetGlobalLevelIndex(const Level* level) {
    const std::vector<const Level*>& levels = GetLevels();
    const auto found = std::find(levels.begin(), levels.end(), level);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

int LevelSeries::GetDayIndex(int globalLevelIndex) const {
    int start = 0;
    for (std::size_t d = 0; d < Days.size(); ++d) {
        const int count = static_cast<int>(Days[d].Levels.size());
        // With days of 3 and 2 levels, index 4 fails 4 < 3, start becomes 3, and 4 < 5 selects day
        // 1. A day without levels cannot match an index that got past the days before it.
        if (globalLevelIndex < start + count) return static_cast<int>(d);
        start += count;
    }
    return 0;
}

int LevelSeries::GetLevelIndexInDay(int globalLevelIndex) const {
    int start = 0;
    for (const LevelDay& day : Days) {
        const int count = static_cast<int>(day.Levels.size());
        // The same walk as GetDayIndex, returning the offset from the day's start: index 4 in days
        // of 3 and 2 levels gives 4 - 3 = 1.
        if (globalLevelIndex < start + count) return globalLevelIndex - start;
        start += count;
    }
    return 0;
}

int LevelSeries::GetGlobalNextLevelIndex(int globalLevelIndex) {
    const int count = static_cast<int>(GetLevels().size());
    if (count == 0) throw std::logic_error("the level series holds no level");
    // Accepts -1 because the pointer overload passes on the lookup result, which is -1 for a level
    // outside the series. With 5 levels, -1 gives 0, 3 gives 4 and 4 wraps to 0.
    if (globalLevelIndex < -1 || globalLevelIndex >= count) {
        throw std::out_of_range("global level index " + std::to_string(globalLevelIndex) + " is outside -1.." +
                                std::to_string(count - 1));
    }
    return globalLevelIndex == count - 1 ? 0 : globalLevelIndex + 1;
}

int LevelSeries::GetGlobalNextLevelIndex(const Level* level) { return GetGlobalNextLevelIndex(GetGlobalLevelIndex(level)); }

}  // namespace dye
