/*
 * Checks how ShopCategoryRVTable decides whether a shop category asks for money or a video, and
 * the JSON text in which it keeps that decision. The table lives as one string in the preference
 * store, and GetWatchRV and SetWatchRV are static and take the store, so successive calls share
 * nothing else. Tests mix these calls with strings written by hand, and Stored parses the result
 * to look at entry order and ticks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/shop_category_rv_table.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {
namespace {

// Stands in for a shop board: the table only reads the name of its object.
class Board : public eng::Component {};

class RVTableTest : public ::testing::Test {
protected:
    // The object's name plus "_rv" becomes the key of the entry, so "Tubs" is stored as "Tubs_rv".
    // Two categories of the same name would share an entry.
    const eng::Component& Category(const std::string& name) { return *scene.CreateObject(name)->AddComponent<Board>(); }

    // Uses EXPECT because ASSERT needs a function that returns void; after a failed parse the
    // caller still gets a table, with the failure recorded.
    ShopCategoryRVTable Stored() const {
        ShopCategoryRVTable table;
        std::string fault;
        EXPECT_TRUE(ShopCategoryRVTable::Parse(store->GetString(ShopCategoryRVTable::kStoreKey), table, fault))
            << fault;
        return table;
    }

    bool Watch(const eng::Component& category) { return ShopCategoryRVTable::GetWatchRV(*store, category); }

    // Members are destroyed in reverse order, so the scene goes first, then the store, and last
    // the directory that holds the store's file.
    TempDir dir;
    std::unique_ptr<eng::PreferenceStore> store = std::make_unique<eng::PreferenceStore>(dir / "preferences.json");
    eng::Scene scene;
};

TEST_F(RVTableTest, AskingAboutANewCategoryStoresItsEntryAsMoney) {
    const eng::Component& tubs = Category("Tubs");
    EXPECT_FALSE(store->HasKey(ShopCategoryRVTable::kStoreKey));

    // Asking is not a pure read: a category without an entry gets one, set to money with 0 ticks.
    EXPECT_FALSE(Watch(tubs));

    EXPECT_EQ(store->GetString(ShopCategoryRVTable::kStoreKey),
              R"({"Entries":{"Tubs_rv":{"WatchRv":false,"LastUpdatedTicks":0}}})");
}

TEST_F(RVTableTest, ASingleCategoryKeepsDemandingAVideo) {
    const eng::Component& a = Category("A");
    // With no other category in the table there is none to release, and the one being set is not
    // itself a candidate.
    ShopCategoryRVTable::SetWatchRV(*store, a, true, 10);
    EXPECT_TRUE(Watch(a));
}

TEST_F(RVTableTest, WhenAllOthersDemandAVideoTheOldestGoesBackToMoney) {
    const eng::Component& a = Category("A");
    const eng::Component& b = Category("B");
    const eng::Component& c = Category("C");
    // This question also creates A's entry ahead of B's and C's, which the index checks at the end
    // depend on.
    EXPECT_FALSE(Watch(a));
    ShopCategoryRVTable::SetWatchRV(*store, b, true, 100);
    ShopCategoryRVTable::SetWatchRV(*store, c, true, 200);
    EXPECT_TRUE(Watch(b));

    // Now B (100) and C (200) both demand a video, so the older one, B, is put back to money.
    // While A was still on money, neither was released.
    ShopCategoryRVTable::SetWatchRV(*store, a, true, 300);

    EXPECT_TRUE(Watch(a));
    EXPECT_FALSE(Watch(b));
    EXPECT_TRUE(Watch(c));
    const ShopCategoryRVTable table = Stored();
    ASSERT_EQ(table.Entries.size(), 3u);
    EXPECT_EQ(table.Entries[0].first, "A_rv");
    // A released entry takes the time of the call, 300, in place of its own 100, so it counts as
    // recently changed from then on.
    EXPECT_EQ(table.Entries[1].second, (ShopCategoryRVTable::RVEntry{false, 300}));
}

TEST_F(RVTableTest, NobodyIsReleasedWhileAnotherCategoryIsOnMoney) {
    const eng::Component& a = Category("A");
    const eng::Component& b = Category("B");
    const eng::Component& c = Category("C");
    ShopCategoryRVTable::SetWatchRV(*store, a, false, 5);
    ShopCategoryRVTable::SetWatchRV(*store, c, true, 6);

    // C is older than B, but A is on money, so not all the others demand a video and the table
    // keeps its flags.
    ShopCategoryRVTable::SetWatchRV(*store, b, true, 7);

    EXPECT_FALSE(Watch(a));
    EXPECT_TRUE(Watch(b));
    EXPECT_TRUE(Watch(c));
}

TEST_F(RVTableTest, AmongEquallyOldEntriesTheFirstInTheTableIsReleased) {
    const eng::Component& a = Category("A");
    const eng::Component& b = Category("B");
    const eng::Component& c = Category("C");
    // Both entries carry 50 ticks and C is written first, so position in the text decides and not
    // the name, which would favour B.
    store->SetString(ShopCategoryRVTable::kStoreKey, R"({"Entries":{"C_rv":{"WatchRv":true,"LastUpdatedTicks":50},)"
                                                     R"("B_rv":{"WatchRv":true,"LastUpdatedTicks":50}}})");

    // Setting a flag to money still applies the rule.
    ShopCategoryRVTable::SetWatchRV(*store, a, false, 60);

    EXPECT_FALSE(Watch(c));
    EXPECT_TRUE(Watch(b));
    EXPECT_FALSE(Watch(a));
}

TEST_F(RVTableTest, TheStoredFormIsReadInAnyLayoutAndWrittenCompact) {
    ShopCategoryRVTable table;
    std::string fault;
    // Entries keep their order, Z before A, while the fields of an entry are written back with
    // WatchRv first whatever order they came in. Negative ticks are accepted, and so are values
    // far beyond 32 bits.
    ASSERT_TRUE(ShopCategoryRVTable::Parse(
        R"( { "Entries" : { "Z_rv" : { "LastUpdatedTicks" : 638400000000000000, "WatchRv" : true }, "A_rv": )"
        R"({"WatchRv": false, "LastUpdatedTicks": -1} } } )",
        table, fault))
        << fault;
    EXPECT_EQ(table.Serialize(), R"({"Entries":{"Z_rv":{"WatchRv":true,"LastUpdatedTicks":638400000000000000},)"
                                 R"("A_rv":{"WatchRv":false,"LastUpdatedTicks":-1}}})");
}

// A stored table the game cannot read is kept under its own key and the shop starts from money.
TEST_F(RVTableTest, ADamagedStoredTableIsKeptAside) {
    // One fault each: text that breaks off, a wrong root, a wrong type for Entries, an extra
    // field, a number for a flag, missing ticks, fractional ticks, and 2^64 - 1, which does not
    // fit a signed 64-bit integer.
    const std::vector<std::string> damaged = {
        "{\"Entries\":",
        "[]",
        R"({"Entries":[]})",
        R"({"Entries":{},"Extra":1})",
        R"({"Entries":{"A_rv":{"WatchRv":1,"LastUpdatedTicks":0}}})",
        R"({"Entries":{"A_rv":{"WatchRv":true}}})",
        R"({"Entries":{"A_rv":{"WatchRv":true,"LastUpdatedTicks":1.5}}})",
        R"({"Entries":{"A_rv":{"WatchRv":true,"LastUpdatedTicks":18446744073709551615}}})",
    };
    const eng::Component& a = Category("A");
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Clears the copy from the previous round, so the check below sees what this round put
        // aside.
        store->DeleteKey("rv_table.damaged");
        store->SetString(ShopCategoryRVTable::kStoreKey, text);
        // An unrelated preference that must keep its value: just the table is reset, not the whole
        // store.
        store->SetInt("keshkolica", 12);
        eng::LogCapture log;

        EXPECT_FALSE(Watch(a));

        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "\"rv_table\""));
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "rv_table.damaged"));
        EXPECT_EQ(store->GetString("rv_table.damaged"), text);
        EXPECT_EQ(store->GetString(ShopCategoryRVTable::kStoreKey),
                  R"({"Entries":{"A_rv":{"WatchRv":false,"LastUpdatedTicks":0}}})");
        EXPECT_EQ(store->GetInt("keshkolica"), 12);
    }
}

TEST_F(RVTableTest, TicksCountFromYearOne) {
    // 1 January 2020 and 1 January 2200, in ticks; the local offset is at most a day.
    constexpr std::int64_t k2020 = 637134336000000000LL;
    constexpr std::int64_t k2200 = 693937152000000000LL;
    // A day has 864000000000 ticks of 100 nanoseconds, and the lower bound divided by that is
    // 737424, the days from 1 January of year 1 to 1 January 2020. A count from 1970 would give
    // about 1.6e16 for that date and fall far short of the bound.
    const std::int64_t now = ShopCategoryRVTable::LocalNowTicks();
    EXPECT_GT(now, k2020);
    EXPECT_LT(now, k2200);
}

}  // namespace
}  // namespace dye::testing
