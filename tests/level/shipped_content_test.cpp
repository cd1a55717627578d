/*
 * Loads the game's item, economy and level files and checks that they fit together. ContentFaults
 * goes through the levels in playing order with a growing set of owned item ids, then looks at the
 * spacing of new items and at the pay, and returns its findings as text; an empty list means the
 * content passes. One test expects no faults in the loaded content, one checks the overall shape
 * of the days, and the last hands ContentFaults a deliberately bad series to show that it reports
 * the faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/level/catalogue_level_content_resolver.h"
#include "game/level/economy_settings.h"
#include "game/level/economy_settings_loader.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level.h"
#include "game/level/level_series.h"
#include "game/level/level_series_loader.h"
#include "tests/support/source_dir.h"

namespace {

using dye::EconomySettings;
using dye::ItemCatalogue;
using dye::Level;
using dye::LevelSeries;

// What the content promises a player, checked over a catalogue, a series and an economy: every
// level asks only for what is unlocked by the time it is played, every catalogue item can be won,
// a new item comes every two to four levels, and the pay never drops. Each fault names its level.
std::vector<std::string> ContentFaults(const ItemCatalogue& catalogue, LevelSeries& series, const EconomySettings& economy) {
    std::vector<std::string> faults;
    // What the player has at the current point of the walk. It starts from the initial items and
    // the default aquarium, bands and bottle, and grows after each level that gives something.
    std::set<std::string> owned;
    for (const auto* item : catalogue.GetInitialInventory().InitialUnlockedInventoryItems) owned.insert(item->GetUniqueId());
    owned.insert(catalogue.GetDefaultAquarium()->GetUniqueId());
    owned.insert(catalogue.GetDefaultBands()->GetUniqueId());
    owned.insert(catalogue.GetDefaultBottle()->GetUniqueId());

    const std::vector<const Level*>& levels = series.GetLevels();
    std::vector<int> newItemLevels;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const Level& level = *levels[static_cast<std::size_t>(i)];
        const std::string where = level.Name + " (level " + std::to_string(i) + ")";
        // Records the fault and carries on, so a locked item is reported again by each later level
        // that asks for it before it is won.
        auto need = [&](const std::string& id, const char* what) {
            if (!owned.contains(id)) faults.push_back(where + ": " + what + " '" + id + "' is still locked");
        };
        // These checks come before the level's rewards are added: an item won by finishing a level
        // cannot be used to play that same level.
        need(level.Model->OutfitInventoryItem, "outfit");
        need(level.Model->TieInventoryItem, "tie");
        for (const std::string& dye : level.RequiredColors) need(dye, "dye");

        bool brings = false;
        // insert().second is true only for an id that was not in the set, so giving an item the
        // player already has does not count as something new.
        if (!level.LevelReward.empty()) brings |= owned.insert(level.LevelReward).second;
        if (level.ToolBoxAfterLevel) {
            if (const auto* box = economy.GetNextBoxReward(levels, i)) {
                // |= evaluates its right side even when brings is already true. With a
                // short-circuiting || a level that has both a reward and a box would leave the box
                // out of owned.
                brings |= owned.insert(box->GetUniqueId()).second;
            } else {
                faults.push_back(where + ": a tool box level with no box left to give");
            }
        }
        if (brings) newItemLevels.push_back(i);
        // levels is one list over all days, so the last level of a day and the first of the next
        // count as neighbours too.
        if (level.VipClientAfterLevel && i > 0 && levels[static_cast<std::size_t>(i - 1)]->VipClientAfterLevel) {
            faults.push_back(where + ": a VIP customer right after another");
        }
    }

    // Generic because it is used on collections of several item types. It runs after the walk,
    // when owned holds all that the series can give.
    auto checkAll = [&](const auto& collection) {
        for (const auto* item : collection.Items) {
            if (!owned.contains(item->GetUniqueId())) faults.push_back("item '" + item->GetUniqueId() + "' is never won");
        }
    };
    checkAll(catalogue.GetOutfits());
    checkAll(catalogue.GetTies());
    checkAll(catalogue.GetDyes());
    checkAll(catalogue.GetBands());
    checkAll(catalogue.GetBottles());
    checkAll(catalogue.GetAquariums());

    // Stands for the point before level 0, so the first gap is the level index plus one: a first
    // item on level 3 gives 4 and passes, on level 4 it gives 5 and is a fault. The minimum of 2
    // is not applied to that first gap. Later on, items on levels 3 and 7 are fine, while 3 and 4
    // or 3 and 8 are not.
    int previous = -1;
    for (int at : newItemLevels) {
        const int gap = at - previous;
        if (gap > 4 || (previous >= 0 && gap < 2)) {
            faults.push_back("level " + std::to_string(at) + ": " + std::to_string(gap) + " levels after the last new item");
        }
        previous = at;
    }
    // Counts the levels after the last new item, a stretch the loop above does not see. The test
    // for an empty list has to come first because back() needs an element.
    if (!newItemLevels.empty() && static_cast<int>(levels.size()) - 1 - newItemLevels.back() > 4) {
        faults.push_back("no new item in the last " + std::to_string(levels.size() - 1 - newItemLevels.back()) + " levels");
    }

    for (int i = 1; i < static_cast<int>(levels.size()); ++i) {
        // Equal pay is a fault here as well; each level has to pay strictly more than the one
        // before.
        if (economy.GetLevelReward(i) <= economy.GetLevelReward(i - 1)) {
            faults.push_back("level " + std::to_string(i) + ": pays no more than the level before");
        }
    }
    int dayPay = 0;
    int dayBonus = 0;
    for (std::size_t day = 0; day < series.Days.size(); ++day) {
        std::vector<int> indices;
        for (std::size_t k = 0; k < series.Days[day].Levels.size(); ++k) {
            // The economy works with indices over the whole series, so the day and the place
            // within it are converted first.
            indices.push_back(series.GetGlobalLevelIndex(static_cast<int>(day), static_cast<int>(k)));
        }
        int pay = 0;
        for (int index : indices) pay += economy.GetLevelReward(index);
        const int bonus = economy.GetDayReward(indices);
        // Pay and bonus are compared separately, and equal values pass. A day with pay 300 and
        // bonus 20 after one with 250 and 30 is a fault, although its total is higher.
        if (pay < dayPay || bonus < dayBonus) faults.push_back("day " + std::to_string(day) + ": pays less than the day before");
        dayPay = pay;
        dayBonus = bonus;
    }
    if (economy.GetVipReward(1) <= economy.GetVipReward(0)) faults.push_back("later VIP customers pay no more");
    return faults;
}

// One fault to a line, so the text reads well in a failure message and can be searched for a
// single fault.
std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

class ShippedContentTest : public ::testing::Test {
protected:
    // The order of these members matters, since each is initialised from earlier ones: the
    // catalogue needs the path, the resolver needs the catalogue and models, and the series needs
    // the resolver.
    const std::filesystem::path content = dye::testing::SourceDir() / "assets" / "content";
    const ItemCatalogue catalogue{dye::ItemCatalogueLoader::LoadFile(content / "items.json")};
    dye::InMemoryLevelContentResolver models;
    const dye::CatalogueLevelContentResolver resolver{catalogue, models, "items.json"};
    EconomySettings economy = dye::EconomySettingsLoader(catalogue).LoadFile(content / "economy.json");
    LevelSeries series = dye::LevelSeriesLoader(resolver).LoadFile(content / "levels.json");
};

TEST_F(ShippedContentTest, EveryLevelIsPlayableWhenItComesEveryItemIsWonAndThePayRises) {
    const std::vector<std::string> faults = ContentFaults(catalogue, series, economy);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(ShippedContentTest, AWeekOfPlayOpeningWithAShortGentleDay) {
    // An ASSERT, so the test stops on a series that is too short before it reads the first day
    // below.
    ASSERT_GE(series.GetLevels().size(), 50u);
    int shownDays = 0;
    // A day flagged DontShowDayUI is left out of this count but still takes part in the comparison
    // of lengths below.
    for (const auto& day : series.Days) shownDays += day.DontShowDayUI ? 0 : 1;
    EXPECT_GE(shownDays, 10);
    // Days may be equally long but never shorter than the one before; starting at 1 gives each day
    // a predecessor.
    for (std::size_t day = 1; day < series.Days.size(); ++day) {
        EXPECT_LE(series.Days[day - 1].Levels.size(), series.Days[day].Levels.size()) << "day " << day << " is shorter";
    }
    for (const Level* level : series.Days[0].Levels) EXPECT_EQ(level->RequiredColors.size(), 1u) << level->Name;
    int vips = 0;
    for (const Level* level : series.GetLevels()) vips += level->VipClientAfterLevel ? 1 : 0;
    EXPECT_GE(vips, 5);
    // Every box is given out, by a tool box level of its own.
    int boxes = 0;
    for (const Level* level : series.GetLevels()) boxes += level->ToolBoxAfterLevel ? 1 : 0;
    EXPECT_EQ(boxes, static_cast<int>(economy.BoxRewards.size()));
}

// The check itself finds what it is there to find.
TEST_F(ShippedContentTest, TheCheckNamesALockedColourAnUnwonItemALongDroughtAndFallingPay) {
    // Owns the levels for the whole test; the day and the series below hold plain pointers to
    // them.
    std::vector<std::unique_ptr<Level>> owned;
    auto level = [&](const char* name, const char* tie, std::vector<std::string> colours) {
        auto made = std::make_unique<Level>();
        made->Name = name;
        made->Model = resolver.FindModel("tshirt", tie);
        made->Girl = resolver.FindCustomer("mia");
        made->RequiredColors = std::move(colours);
        owned.push_back(std::move(made));
        return owned.back().get();
    };
    LevelSeries broken;
    dye::LevelDay day;
    // A braced list is evaluated from left to right, so owned[0] is "a", owned[1] is "b" and
    // owned[2] is "c".
    day.Levels = {level("a", "spiral", {"red"}), level("b", "sunburst", {"blue"}), level("c", "spiral", {"red"}),
                  level("d", "spiral", {"red"}), level("e", "spiral", {"red"}), level("f", "spiral", {"red"}),
                  level("g", "spiral", {"red"}), level("h", "spiral", {"red"})};
    // "sunburst" is won on level 2, one level after "b" has asked for it, which makes the tie a
    // locked item on level 1.
    owned[2]->LevelReward = "sunburst";
    broken.Days = {day};
    // A copy, so the negative step that makes the pay fall from level to level does not touch the
    // fixture's economy.
    EconomySettings falling = economy;
    falling.StepLevelReward = -1;

    const std::string faults = Joined(ContentFaults(catalogue, broken, falling));
    // Searches for single messages and does not compare the whole text, because a series this
    // small causes other faults too.
    EXPECT_NE(faults.find("b (level 1): tie 'sunburst' is still locked"), std::string::npos) << faults;
    EXPECT_NE(faults.find("item 'dress' is never won"), std::string::npos) << faults;
    EXPECT_NE(faults.find("item 'band_navy' is never won"), std::string::npos) << faults;
    // The one new item comes on level 2 of eight, so 8 - 1 - 2 = 5 levels follow it, one more than
    // the limit of 4.
    EXPECT_NE(faults.find("no new item in the last 5 levels"), std::string::npos) << faults;
    EXPECT_NE(faults.find("level 1: pays no more than the level before"), std::string::npos) << faults;
}

}  // namespace
