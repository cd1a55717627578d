/*
 * Checks how the inventory loads, changes and saves unlocked items, money, selections and level
 * progress. Tests prepare the store, wake an inventory through the fixture's Create, and compare
 * its answers and events with what the store holds. The unlocked list runs from newest to oldest,
 * which explains the expected orders throughout. Money and the unlocked list are held in memory
 * after loading, while level progress is read from the store on each request. Restart tests
 * destroy the scene before they reopen the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/inventory/inventory.h"
#include "tests/inventory/inventory_fixture.h"

namespace dye::testing {
namespace {

using Strings = std::vector<std::string>;

// The initial items go in as shirt, red, blue, then the defaults as tub, band, bottle, each at the
// front, which gives the stored order below. Only the defaults raise OnItemUnlocked; the initial
// items are loaded without it.
TEST_F(InventoryTest, FirstRunStartsFromTheInitialInventoryAndTheDefaults) {
    Strings unlockedEvents;
    std::vector<int> moneyEvents;
    // The listeners are added in the configure step because the loading events have already been
    // raised when Create returns.
    TieDyeInventory* inventory = Create([&](TieDyeInventory& created) {
        created.OnItemUnlocked.AddListener([&](const std::string& id) { unlockedEvents.push_back(id); });
        created.OnMoneyChanged.AddListener([&](int amount) { moneyEvents.push_back(amount); });
    });

    EXPECT_EQ(inventory->GetCurrentMoney(), 25);
    EXPECT_EQ(moneyEvents, std::vector<int>{25});
    EXPECT_FALSE(store->HasKey(Inventory::kMoneyKey)) << "initial money is not written until it changes";
    EXPECT_EQ(unlockedEvents, (Strings{"tub_a", "band_a", "bottle_a"}));
    EXPECT_EQ(StoredList(), (Strings{"bottle_a", "band_a", "tub_a", "blue", "red", "shirt"}));
    EXPECT_EQ(inventory->UnlockedIds(), StoredList());
    EXPECT_EQ(inventory->GetSelectedAquariumId(), "tub_a");
    EXPECT_EQ(inventory->GetSelectedBandsId(), "band_a");
    EXPECT_EQ(inventory->GetSelectedBottleId(), "bottle_a");
    EXPECT_EQ(inventory->GetSelectedAquarium()->AquariumInventoryItem, tubA);
    EXPECT_EQ(inventory->GetSelectedBandColor(), bandAColor);
    EXPECT_EQ(inventory->GetSelectedBottle()->BottleInventoryItem, bottleA);
    // -1 stands for no completed level, since index 0 is a valid level.
    EXPECT_EQ(inventory->ReadLastCompletedLevelLevelIndex(), -1);
    EXPECT_EQ(Inventory::Instance(scene), inventory);
    EXPECT_EQ(TieDyeInventory::TieInstance(scene), inventory);
}

TEST_F(InventoryTest, ProgressSurvivesARestart) {
    {
        TieDyeInventory* inventory = Create();
        inventory->UpdateMoney(40);
        inventory->Unlock({green});
        inventory->SetSelected(tubB);
        inventory->SaveLastCompletedLevelIndex(3);
        // The inventory points at the store, so it goes before ReopenStore destroys that store.
        scene.DestroyAll();
    }
    ReopenStore();
    eng::Scene next;
    TieDyeInventory* inventory = Create(next);
    // The initial 25 plus 40; the initial money is not granted again on the second start.
    EXPECT_EQ(inventory->GetCurrentMoney(), 65);
    EXPECT_TRUE(inventory->IsUnlocked(green));
    EXPECT_EQ(inventory->GetSelectedAquarium()->AquariumInventoryItem, tubB);
    EXPECT_EQ(inventory->ReadLastCompletedLevelLevelIndex(), 3);
    EXPECT_EQ(StoredList(), (Strings{"green", "bottle_a", "band_a", "tub_a", "blue", "red", "shirt"}))
        << "defaults that are unlocked already keep their places";
}

// Of the initial shirt, red and blue, the stored list has only red. Shirt and then blue are put at
// the front, giving blue, shirt, green, red.
TEST_F(InventoryTest, InitialItemMissingFromTheStoredListIsUnlockedAgainAndWrittenWithTheNextUnlock) {
    store->SetString(Inventory::kInventoryKey, R"(["green","red"])");
    // The plain inventory has no defaults, so nothing is written while it loads.
    Inventory* inventory = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        inventory = scene.CreateObject("Inventory")->AddComponent<Inventory>();
        inventory->InitialInventory = &catalogue.GetInitialInventory();
        inventory->Preferences = store.get();
    }

    EXPECT_EQ(inventory->UnlockedIds(), (Strings{"blue", "shirt", "green", "red"}));
    EXPECT_EQ(StoredList(), (Strings{"green", "red"}));
    // An empty unlock adds nothing but still saves, which writes out the two items restored on
    // load.
    inventory->Unlock({});
    EXPECT_EQ(StoredList(), (Strings{"blue", "shirt", "green", "red"}));
}

// There is one event per entry passed in, even for an item that is already unlocked, and red does
// not move to the front.
TEST_F(InventoryTest, RepeatedUnlockRaisesTheEventButKeepsTheList) {
    TieDyeInventory* inventory = Create();
    const Strings before = inventory->UnlockedIds();
    Strings events;
    inventory->OnItemUnlocked.AddListener([&](const std::string& id) { events.push_back(id); });

    inventory->Unlock({red, red});

    EXPECT_EQ(events, (Strings{"red", "red"}));
    EXPECT_EQ(inventory->UnlockedIds(), before);
    EXPECT_EQ(StoredList(), before);
}

// Unlocking is recorded by UniqueId, not by object address, so a second object with the same id
// counts as unlocked. Null is accepted and reads as locked.
TEST_F(InventoryTest, ItemsSharingAnIdAreOneEntry) {
    TieDyeInventory* inventory = Create();
    InventoryItem first;
    first.UniqueId = "twin";
    InventoryItem second;
    second.UniqueId = "twin";
    const std::size_t before = inventory->UnlockedIds().size();

    inventory->Unlock({&first});

    EXPECT_TRUE(inventory->IsUnlocked(&second));
    EXPECT_EQ(inventory->UnlockedIds().size(), before + 1);
    EXPECT_FALSE(inventory->IsUnlocked(nullptr));
}

// Starting at 25: -100 gives -75, then adding INT_MAX gives INT_MAX - 75 without overflow. The
// second INT_MAX is clamped. INT_MAX + INT_MIN is exactly -1, and the last step is clamped at
// INT_MIN. The events carry the new total, not the change.
TEST_F(InventoryTest, MoneyGoesNegativeAndSaturatesInsteadOfWrapping) {
    TieDyeInventory* inventory = Create();
    std::vector<int> events;
    inventory->OnMoneyChanged.AddListener([&](int amount) { events.push_back(amount); });

    inventory->UpdateMoney(-100);
    EXPECT_EQ(inventory->GetCurrentMoney(), -75);
    EXPECT_EQ(store->GetInt(Inventory::kMoneyKey), -75);

    inventory->UpdateMoney(INT_MAX);
    inventory->UpdateMoney(INT_MAX);
    EXPECT_EQ(inventory->GetCurrentMoney(), INT_MAX);
    inventory->UpdateMoney(INT_MIN);
    inventory->UpdateMoney(INT_MIN);
    EXPECT_EQ(inventory->GetCurrentMoney(), INT_MIN);
    EXPECT_EQ(events, (std::vector<int>{-75, INT_MAX - 75, INT_MAX, -1, INT_MIN}));
}

TEST_F(InventoryTest, FilterUnlockedKeepsInputOrderOrSortsNewestFirst) {
    TieDyeInventory* inventory = Create();
    inventory->Unlock({green});
    const std::vector<const DyeInventoryItem*> input = {red, green, blue};

    EXPECT_EQ(inventory->FilterUnlocked(input, false), (std::vector<const DyeInventoryItem*>{red, green, blue}));
    // Initial items went in shirt, red, blue: blue is newer than red; green came last of all.
    EXPECT_EQ(inventory->FilterUnlocked(input, true), (std::vector<const DyeInventoryItem*>{green, blue, red}));
    // Null entries are dropped instead of being passed through.
    EXPECT_EQ(inventory->FilterUnlocked(std::vector<const DyeInventoryItem*>{nullptr, red}, false),
              (std::vector<const DyeInventoryItem*>{red}));
    // Sorting works on the result and leaves the caller's vector in its own order.
    EXPECT_EQ(input, (std::vector<const DyeInventoryItem*>{red, green, blue}));
}

TEST_F(InventoryTest, LastCompletedLevelIsReadFromTheStoreEveryTime) {
    TieDyeInventory* inventory = Create();
    std::vector<int> completed;
    inventory->OnLevelCompleted.AddListener([&](int index) { completed.push_back(index); });

    inventory->SaveLastCompletedLevelIndex(4);
    EXPECT_EQ(store->GetInt(Inventory::kLastCompletedLevelKey), 4);
    EXPECT_EQ(completed, std::vector<int>{4});
    // Written past the inventory, so an answer of 7 shows that it keeps no copy of its own.
    store->SetInt(Inventory::kLastCompletedLevelKey, 7);
    EXPECT_EQ(inventory->ReadLastCompletedLevelLevelIndex(), 7);
    Inventory::ClearLastCompletedLevel(*store);
    EXPECT_EQ(inventory->ReadLastCompletedLevelLevelIndex(), -1);
}

// The rejected number moves to a separate key, leaving the normal key absent, so the progress
// reads as -1 again.
TEST_F(InventoryTest, ARejectedProgressIsKeptAsideWithAnErrorAndNothingElseIsTouched) {
    TieDyeInventory* inventory = Create();
    store->SetInt(Inventory::kLastCompletedLevelKey, INT_MAX);
    // Also written past the inventory, which still holds 25 in memory; finding 321 at the end
    // shows that the rejection did not save the money as well.
    store->SetInt(Inventory::kMoneyKey, 321);
    eng::LogCapture log;

    inventory->RejectLastCompletedLevelIndex("is too far");

    EXPECT_EQ(inventory->ReadLastCompletedLevelLevelIndex(), -1);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "is too far"));
    // Reopening from disk shows that both the removal and the copy were saved.
    scene.DestroyAll();
    ReopenStore();
    EXPECT_FALSE(store->HasKey(Inventory::kLastCompletedLevelKey));
    EXPECT_EQ(store->GetInt("zadnjo_nivo.damaged"), INT_MAX);
    EXPECT_EQ(store->GetInt(Inventory::kMoneyKey), 321);
}

// The static clears work on the store alone. The running inventory keeps its money, 25 + 5 = 30,
// and its unlocked items, but the selection follows the store and falls back to the default
// bottle.
TEST_F(InventoryTest, DevelopmentResetsDeleteOnlyTheStoredKeys) {
    TieDyeInventory* inventory = Create();
    inventory->UpdateMoney(5);
    inventory->SetSelected(bottleB);

    Inventory::ClearInventory(*store);
    Inventory::ClearMoney(*store);
    TieDyeInventory::ClearSelectedBottle(*store);

    EXPECT_FALSE(store->HasKey(Inventory::kInventoryKey));
    EXPECT_FALSE(store->HasKey(Inventory::kMoneyKey));
    EXPECT_EQ(inventory->GetCurrentMoney(), 30);
    EXPECT_TRUE(inventory->IsUnlocked(bottleA));
    EXPECT_EQ(inventory->GetSelectedBottleId(), "bottle_a");
}

// A stored "inventory" that is not a list of strings must not be silently replaced by the next save.
TEST_F(InventoryTest, DamagedStoredListIsKeptAsideAndTheRestStays) {
    // With asInt set, the key holds a number instead of a string and text is not used.
    struct Case {
        const char* name;
        std::string text;
        bool asInt;
    };
    const Case cases[] = {
        {"not JSON", R"(["red", "blue")", false},
        {"an object", R"({"red":true})", false},
        {"numbers", "[1,2]", false},
        {"a mixed list", R"(["red",3])", false},
        {"empty text", "", false},
        {"an int", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous pass would send this one to a numbered key.
        store->DeleteKey("inventory.damaged");
        if (c.asInt) {
            store->DeleteKey(Inventory::kInventoryKey);
            store->SetInt(Inventory::kInventoryKey, 12);
        } else {
            store->SetString(Inventory::kInventoryKey, c.text);
        }
        // Neither value is the default, so a reset of the whole store would show. Band B is not
        // unlocked either, yet its stored selection is kept.
        store->SetInt(Inventory::kMoneyKey, 99);
        store->SetString(TieDyeInventory::kSelectedBandsKey, "band_b");
        // A new capture per pass, so messages from an earlier case cannot satisfy the checks.
        eng::LogCapture log;
        eng::Scene run;

        TieDyeInventory* inventory = Create(run);

        // The error has to name the file, the damaged key and the key that holds the copy, so the
        // data can be found again.
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, StorePath().string()));
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "\"inventory\""));
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "inventory.damaged"));
        if (c.asInt) {
            EXPECT_EQ(store->GetInt("inventory.damaged"), 12);
        } else {
            // The fallback text tells an empty string that was kept apart from a key that was
            // never written.
            EXPECT_EQ(store->GetString("inventory.damaged", "absent"), c.text);
        }
        // After the damage the list starts over from the initial items and defaults, as on a first
        // run.
        EXPECT_EQ(StoredList(), (Strings{"bottle_a", "band_a", "tub_a", "blue", "red", "shirt"}));
        EXPECT_EQ(inventory->GetCurrentMoney(), 99);
        EXPECT_EQ(inventory->GetSelectedBandsId(), "band_b");
    }
}

TEST_F(InventoryTest, AnEarlierDamagedCopyIsNotOverwritten) {
    store->SetString("inventory.damaged", "first");
    // Plain text that is not JSON, so loading sets it aside; the first key is taken and the copy
    // gets the suffix -2.
    store->SetString(Inventory::kInventoryKey, "second");
    eng::LogCapture log;

    Create();

    EXPECT_EQ(store->GetString("inventory.damaged"), "first");
    EXPECT_EQ(store->GetString("inventory.damaged-2"), "second");
    ReopenStore();
    EXPECT_EQ(store->GetString("inventory.damaged-2"), "second");
}

// The stored list shrinks to green, red. The missing shirt and blue then go in front, followed by
// the defaults tub, band and bottle, each ahead of the last.
TEST_F(InventoryTest, RepeatedIdsInTheStoredListCountOnceWhereTheyFirstAppear) {
    store->SetString(Inventory::kInventoryKey, R"(["green","red","green"])");
    TieDyeInventory* inventory = Create();
    EXPECT_EQ(inventory->UnlockedIds(), (Strings{"bottle_a", "band_a", "tub_a", "blue", "shirt", "green", "red"}));
}

TEST_F(InventoryTest, WithoutAStoreItSaysSoAndKeepsWorkingInMemory) {
    eng::LogCapture log;
    // Configure runs after Create has assigned the store, so this null is what the inventory sees
    // when it wakes.
    TieDyeInventory* inventory = Create([](TieDyeInventory& created) { created.Preferences = nullptr; });
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no preference store"));
    inventory->UpdateMoney(5);
    inventory->Unlock({green});
    // The initial 25 plus 5: the catalogue still supplies the starting state when there is nothing
    // to load from.
    EXPECT_EQ(inventory->GetCurrentMoney(), 30);
    EXPECT_TRUE(inventory->IsUnlocked(green));
    EXPECT_EQ(inventory->GetSelectedBottleId(), "bottle_a");
}

}  // namespace
}  // namespace dye::testing
