/*
 * Exercises the inventory that the fixture's Create builds: which tools its unlocked dyes give,
 * how items map to their records and models, and how selections and unlocks are stored. A
 * selection is kept in the preferences as an id and turned back into a catalogue object when asked
 * for, so the tests change the stored side and the inventory side in turn. Items and records such
 * as blue and bluePaint come from the fixture, and results are compared with them by address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/inventory/inventory_fixture.h"

namespace dye::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(InventoryTest, UnlockedToolsAreTheUnlockedDyesNewestFirstWithAllTheirColours) {
    TieDyeInventory* inventory = Create();
    // blue was unlocked after red; blue has two colour records, in collection order.
    EXPECT_EQ(inventory->GetUnlockedTools(), (std::vector<const PaintToolData*>{bluePaint, paleBluePaint, redPaint}));

    // The tools follow the unlocks without a further call: green is now the newest, so its paint
    // moves to the front.
    inventory->Unlock({green});
    EXPECT_EQ(inventory->GetUnlockedTools(),
              (std::vector<const PaintToolData*>{greenPaint, bluePaint, paleBluePaint, redPaint}));
}

TEST_F(InventoryTest, RecordLookupsFindTheFirstRecordOfTheItem) {
    TieDyeInventory* inventory = Create();
    // Blue has two paints, and the lookup gives the first in collection order, bluePaint and not
    // paleBluePaint.
    EXPECT_EQ(inventory->GetPaintToolDataForDyeItem(blue), bluePaint);
    EXPECT_EQ(inventory->GetPaintToolDataForDyeItem(nullptr), nullptr);
    EXPECT_EQ(inventory->GetBandColorDataForBandItem(bandB), bandBColor);
    EXPECT_EQ(inventory->GetBandColorDataForBandItem(nullptr), nullptr);

    EXPECT_EQ(inventory->GetTShirtControllerForOutfitAndTie(dress, crumple), &dressCrumple);
    // Both items exist, but no model joins them, so the answer is null just as it is for a missing
    // argument.
    EXPECT_EQ(inventory->GetTShirtControllerForOutfitAndTie(dress, spiral), nullptr);
    EXPECT_EQ(inventory->GetTShirtControllerForOutfitAndTie(nullptr, spiral), nullptr);
    EXPECT_EQ(inventory->GetTShirtControllerForOutfitAndTie(shirt, nullptr), nullptr);
}

TEST_F(InventoryTest, SetSelectedStoresTubsBandsAndBottlesOnly) {
    TieDyeInventory* inventory = Create();
    inventory->SetSelected(tubB);
    inventory->SetSelected(bandB);
    inventory->SetSelected(bottleB);
    // A dye has no selection of its own and null names nothing, so these two calls must leave the
    // three stored ids as they are.
    inventory->SetSelected(red);
    inventory->SetSelected(nullptr);

    EXPECT_EQ(store->GetString(TieDyeInventory::kSelectedAquariumKey), "tub_b");
    EXPECT_EQ(store->GetString(TieDyeInventory::kSelectedBandsKey), "band_b");
    EXPECT_EQ(store->GetString(TieDyeInventory::kSelectedBottleKey), "bottle_b");
    EXPECT_EQ(inventory->GetSelectedBandColor(), bandBColor);
    EXPECT_EQ(inventory->GetSelectedBottle()->BottleInventoryItem, bottleB);

    // The kind-specific setters store whatever they are given, locked or not.
    inventory->SetSelectedBottle(red);
    // The id is kept as given although no bottle carries it, so the id getter and the object
    // getter can disagree: "red" from one, null from the other.
    EXPECT_EQ(inventory->GetSelectedBottleId(), "red");
    EXPECT_EQ(inventory->GetSelectedBottle(), nullptr);
}

TEST_F(InventoryTest, AStoredSelectionNoCatalogueObjectCarriesFindsNothing) {
    // Written before Create, so the inventory starts with ids it cannot resolve. It neither
    // replaces them nor falls back to a default; the ids stay readable and the objects are null.
    store->SetString(TieDyeInventory::kSelectedAquariumKey, "tub_gone");
    store->SetString(TieDyeInventory::kSelectedBandsKey, "band_gone");
    store->SetString(TieDyeInventory::kSelectedBottleKey, "bottle_gone");
    TieDyeInventory* inventory = Create();

    EXPECT_EQ(inventory->GetSelectedAquariumId(), "tub_gone");
    EXPECT_EQ(inventory->GetSelectedAquarium(), nullptr);
    EXPECT_EQ(inventory->GetSelectedBandColor(), nullptr);
    EXPECT_EQ(inventory->GetSelectedBottle(), nullptr);

    // These are static and change just the store, behind the living inventory's back. The getters
    // see it at once, and with no stored id they give the first tub and band, where an unknown id
    // gave null.
    TieDyeInventory::ClearSelectedAquarium(*store);
    TieDyeInventory::ClearSelectedBand(*store);
    EXPECT_EQ(inventory->GetSelectedAquarium()->AquariumInventoryItem, tubA);
    EXPECT_EQ(inventory->GetSelectedBandColor(), bandAColor);
}

TEST_F(InventoryTest, SelectedModelsBuildTheirOwnItem) {
    TieDyeInventory* inventory = Create();
    inventory->SetSelected(bottleB);
    // Build makes a new controller in the scene. The test sets no item on it, so the builder
    // itself has to fill in the one it belongs to.
    ToolController* bottle = scene.Instantiate(inventory->GetSelectedBottle()->Build);
    AquariumController* tub = scene.Instantiate(inventory->GetSelectedAquarium()->Build);
    EXPECT_EQ(bottle->BottleInventoryItem, bottleB);
    EXPECT_EQ(tub->AquariumInventoryItem, tubA);
}

TEST_F(InventoryTest, UnlockAllUnlocksEveryTubBandAndBottleOneByOne) {
    TieDyeInventory* inventory = Create();
    Strings events;
    inventory->OnItemUnlocked.AddListener([&](const std::string& id) { events.push_back(id); });

    inventory->UnlockAll();

    // Events come kind by kind, tubs, then bands, then bottles, and include items that were
    // unlocked before.
    EXPECT_EQ(events, (Strings{"tub_a", "tub_b", "band_a", "band_b", "bottle_a", "bottle_b"}));
    // The list is newest first and holds the three "_a" items below the "_b" ones, so they were in
    // it before the call. Unlocking them again raises the event but neither moves nor repeats
    // them.
    EXPECT_EQ(StoredList(),
              (Strings{"bottle_b", "band_b", "tub_b", "bottle_a", "band_a", "tub_a", "blue", "red", "shirt"}));
    EXPECT_FALSE(inventory->IsUnlocked(green));
}

TEST_F(InventoryTest, ASecondInventoryInTheSceneRemovesItselfAndChangesNothing) {
    TieDyeInventory* first = Create();
    first->UpdateMoney(10);
    // The second inventory is deliberately left without a default bottle, to show that it stands
    // down before that could affect the stored state.
    Create([](TieDyeInventory& second) { second.DefaultBottle = nullptr; });
    scene.RunFrame(0.0f);

    EXPECT_EQ(TieDyeInventory::TieInstance(scene), first);
    // 10 added to the starting 25 gives 35; a second start-up must not set the money back.
    EXPECT_EQ(store->GetInt(Inventory::kMoneyKey), 35);
    EXPECT_EQ(StoredList(), first->UnlockedIds());
}

}  // namespace
}  // namespace dye::testing
