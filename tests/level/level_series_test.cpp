/*
 * Builds small series by hand and checks how places are converted between a flat index, a day with
 * an index inside it, and a level pointer. Days hold plain pointers to levels owned by the series.
 * The flat list is built at the first lookup and then kept, so the days have to be complete before
 * any index is asked for. The remaining tests cover the ends of the range, empty days, repeated
 * levels and the VIP customer rule.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/level/level_series.h"

namespace {

using dye::Level;
using dye::LevelDay;
using dye::LevelSeries;

// A series of fresh levels, one day per count.
class SeriesOf {
public:
    // Counts of {3, 2, 4} create nine levels, and since they are added in play order, the place in
    // OwnedLevels equals the flat index.
    explicit SeriesOf(const std::vector<int>& counts) {
        for (int count : counts) {
            LevelDay day;
            for (int i = 0; i < count; ++i) {
                // Each level has its own allocation, so the pointers stored in the days stay valid
                // when OwnedLevels grows or the series is moved.
                series.OwnedLevels.push_back(std::make_unique<Level>());
                day.Levels.push_back(series.OwnedLevels.back().get());
            }
            series.Days.push_back(std::move(day));
        }
    }
    const Level* At(int owned) const { return series.OwnedLevels[static_cast<std::size_t>(owned)].get(); }

    LevelSeries series;
};

struct PositionCase {
    int global;
    int day;
    int inDay;
};

TEST(LevelSeriesTest, DayAndIndexInDayFollowTheFlatNumbering) {
    SeriesOf days({3, 2, 4});
    // Flat index 5 passes the 3 and 2 levels of the first two days and lands at place 0 of day 2.
    // Values outside the series do not throw here but fall back to day 0.
    const PositionCase cases[] = {
        {0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {8, 2, 3},
        {9, 0, 0},    // past the last level
        {-1, 0, -1},  // the "nothing completed" value lands in day 0
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.global);
        EXPECT_EQ(days.series.GetDayIndex(c.global), c.day);
        EXPECT_EQ(days.series.GetLevelIndexInDay(c.global), c.inDay);
    }
}

TEST(LevelSeriesTest, NextLevelWrapsToTheFirst) {
    SeriesOf days({3, 2, 4});
    // Index 8 is the last of nine, so the next is 0. From -1, with nothing completed, the next is
    // also 0, so a new player starts at the first level.
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(8), 0);
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(-1), 0);
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(4), 5);
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(days.At(8)), 0);
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(days.At(2)), 3);
}

TEST(LevelSeriesTest, GlobalIndexOfDayAndLevelSumsEarlierDaysWithoutRangeCheck) {
    SeriesOf days({3, 2, 4});
    struct {
        // Day 2, level 1 gives 3 + 2 + 1 = 6. Day 7 does not exist, so all the days are summed and
        // the result is 9, one past the last level.
        int day, level, global;
    } const cases[] = {{0, 2, 2}, {1, 0, 3}, {2, 1, 6}, {7, 0, 9}};
    for (const auto& c : cases) EXPECT_EQ(days.series.GetGlobalLevelIndex(c.day, c.level), c.global) << c.day << "," << c.level;
}

TEST(LevelSeriesTest, LookupsReturnTheLevelsInPlayOrder) {
    SeriesOf days({3, 2, 4});
    EXPECT_EQ(days.series.GetLevel(6), days.At(6));
    EXPECT_EQ(days.series.GetLevel(2, 1), days.At(6));
    EXPECT_EQ(&days.series.GetDay(4), &days.series.Days[1]);
    EXPECT_EQ(days.series.GetGlobalLevelIndex(days.At(5)), 5);

    // A level outside the series gives -1 instead of an exception, unlike the lookups by index, so
    // callers have to check for it.
    const Level stranger;
    EXPECT_EQ(days.series.GetGlobalLevelIndex(&stranger), -1);
}

TEST(LevelSeriesTest, IndicesOutsideTheSeriesAreRangeErrors) {
    SeriesOf days({3, 2, 4});
    EXPECT_THROW(days.series.GetLevel(9), std::out_of_range);
    EXPECT_THROW(days.series.GetLevel(-1), std::out_of_range);
    EXPECT_THROW(days.series.GetLevel(3, 0), std::out_of_range);
    EXPECT_THROW(days.series.GetLevel(1, 2), std::out_of_range);
    // -1 is missing from the list because it is a valid input here, while -2 is not. The largest
    // int is included because adding 1 before checking the range would overflow.
    for (const int global : {9, -2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_THROW(days.series.GetGlobalNextLevelIndex(global), std::out_of_range) << global;
    }
    // The two earlier days already add 5, so a plain sum would overflow.
    EXPECT_EQ(days.series.GetGlobalLevelIndex(2, std::numeric_limits<int>::max()), std::numeric_limits<int>::max())
        << "saturates instead of overflowing";
}

TEST(LevelSeriesTest, AnEmptyDayChangesNoIndexAndIsNeverADayOfALevel) {
    SeriesOf days({3, 0, 2, 4});
    for (int global = 0; global < 9; ++global) EXPECT_NE(days.series.GetDayIndex(global), 1) << global;
    // Index 4 passes 3 and then 0 levels, leaving place 1 in day 2. The empty day is stepped over,
    // so a search must not stop at it.
    EXPECT_EQ(days.series.GetDayIndex(4), 2);
    EXPECT_EQ(days.series.GetLevelIndexInDay(4), 1);
    EXPECT_EQ(days.series.GetGlobalLevelIndex(days.At(5)), 5);
    EXPECT_EQ(days.series.GetGlobalLevelIndex(3, 1), 6);
}

TEST(LevelSeriesTest, FirstAndLastOfADay) {
    SeriesOf days({3, 0, 1});
    const LevelDay& three = days.series.Days[0];
    const LevelDay& empty = days.series.Days[1];
    const LevelDay& one = days.series.Days[2];
    EXPECT_TRUE(three.IsLevelFirst(days.At(0)));
    EXPECT_FALSE(three.IsLevelLast(days.At(0)));
    EXPECT_FALSE(three.IsLevelFirst(days.At(1)));
    EXPECT_FALSE(three.IsLevelLast(days.At(1)));
    EXPECT_TRUE(three.IsLevelLast(days.At(2)));
    // An empty day has no first or last level to compare with, so both answers must be false
    // without reading an element.
    EXPECT_FALSE(empty.IsLevelFirst(days.At(0)));
    EXPECT_FALSE(empty.IsLevelLast(days.At(0)));
    // The single level of a day is both its first and its last.
    EXPECT_TRUE(one.IsLevelFirst(days.At(3)));
    EXPECT_TRUE(one.IsLevelLast(days.At(3)));
}

TEST(LevelSeriesTest, ALevelPlayedTwiceResolvesToItsFirstPlace) {
    SeriesOf days({3, 2});
    const Level* repeated = days.At(1);
    // Added before any lookup, so the flat list includes it: the level now sits at index 1 and
    // again at index 5.
    days.series.Days[1].Levels.push_back(repeated);
    EXPECT_EQ(days.series.GetGlobalLevelIndex(repeated), 1);
    // Starting from the pointer, the next level follows the first place, 1 + 1 = 2. The second
    // place, the last in the series, would have wrapped to 0.
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(repeated), 2);
    EXPECT_EQ(days.series.GetLevel(5), repeated);
}

TEST(LevelSeriesTest, TheFlattenedListIsBuiltOnceAndKept) {
    SeriesOf days({3, 2});
    // This call builds the flat list, and the copy keeps its contents for comparison after the
    // days are changed.
    const std::vector<const Level*> before = days.series.GetLevels();
    days.series.Days.pop_back();
    days.series.Days[0].Levels.clear();
    EXPECT_EQ(days.series.GetLevels(), before);
    // The kept list still counts five levels, so index 4 is the last and wraps to 0. Counting the
    // emptied days would put 4 out of range.
    EXPECT_EQ(days.series.GetGlobalNextLevelIndex(4), 0) << "the count is the kept list's";
}

TEST(LevelSeriesTest, VipGirlRule) {
    const eng::Template<dye::GirlController> girl = [](eng::Scene&) -> dye::GirlController* { return nullptr; };
    // A template with nothing to build. A pointer to it is not null, so the rule has to look
    // inside the template as well.
    const eng::Template<dye::GirlController> unset;
    Level level;
    // Without the VIP flag a missing customer is fine, and the rule takes effect once the flag is
    // set.
    EXPECT_TRUE(level.ValidateVipGirl(nullptr));
    level.VipClientAfterLevel = true;
    EXPECT_FALSE(level.ValidateVipGirl(nullptr));
    EXPECT_FALSE(level.ValidateVipGirl(&unset));
    EXPECT_TRUE(level.ValidateVipGirl(&girl));
}

}  // namespace
