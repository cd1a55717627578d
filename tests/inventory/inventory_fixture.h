/*
 * Sets up what the inventory tests share: a filled catalogue, a preference store in a temporary
 * directory and a scene. The constructor fills the catalogue and keeps pointers to its items;
 * Create then wakes an inventory over catalogue and store, which is when saved state is loaded.
 * ReopenStore and StoredList let a test look at what was saved instead of what the inventory holds
 * in memory.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/t_shirt_collection.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/bare_models.h"
#include "game/workshop/tool_controller.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {

// A small catalogue, a preference store on disk and a scene to wake inventories in.
class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        shirt = &catalogue.AddOutfit("shirt", "icon_shirt");
        dress = &catalogue.AddOutfit("dress", "icon_dress");
        spiral = &catalogue.AddTie("spiral", "icon_spiral");
        crumple = &catalogue.AddTie("crumple", "icon_crumple");
        red = &catalogue.AddDye("red", "icon_red");
        blue = &catalogue.AddDye("blue", "icon_blue");
        green = &catalogue.AddDye("green", "icon_green");
        bandA = &catalogue.AddBand("band_a", "icon_band_a");
        bandB = &catalogue.AddBand("band_b", "icon_band_b");
        bottleA = &catalogue.AddBottle("bottle_a", "icon_bottle_a");
        bottleB = &catalogue.AddBottle("bottle_b", "icon_bottle_b");
        tubA = &catalogue.AddAquarium("tub_a", "icon_tub_a");
        tubB = &catalogue.AddAquarium("tub_b", "icon_tub_b");
        redPaint = &catalogue.AddPaint(*red, {1.0f, 0.0f, 0.0f, 1.0f});
        bluePaint = &catalogue.AddPaint(*blue, {0.0f, 0.0f, 1.0f, 1.0f});
        greenPaint = &catalogue.AddPaint(*green, {0.0f, 1.0f, 0.0f, 1.0f});
        // A second paint for blue, so a dye does not identify one paint.
        paleBluePaint = &catalogue.AddPaint(*blue, {0.5f, 0.5f, 1.0f, 1.0f});
        bandAColor = &catalogue.AddBandColor(*bandA, {1.0f, 1.0f, 1.0f, 1.0f});
        bandBColor = &catalogue.AddBandColor(*bandB, {0.2f, 0.2f, 0.2f, 1.0f});
        catalogue.AddModel(*shirt, *spiral);
        catalogue.AddModel(*dress, *crumple);
        InitialInventory initial;
        initial.InitialMoney = 25;
        // The order matters: a later unlock goes to the front of the list, so these three read
        // back as blue, red, shirt. Green, both bottles and both tubs are in neither initial list.
        initial.InitialUnlockedInventoryItems = {shirt, red, blue};
        initial.InitialReadyToBeUnlockedInventoryItems = {bandB};
        catalogue.SetInitialInventory(initial);
        // None of the defaults is among the initial unlocks, so loading a fresh store has to
        // unlock them itself.
        catalogue.SetDefaults(*tubA, *bandA, *bottleA);
        catalogue.SetBottleModels(BareModels::Bottle);
        catalogue.SetTubModels(BareModels::Tub);

        shirtSpiral.OutfitInventoryItem = "shirt";
        shirtSpiral.TieInventoryItem = "spiral";
        dressCrumple.OutfitInventoryItem = "dress";
        dressCrumple.TieInventoryItem = "crumple";
        // Points at members of this fixture, which therefore have to outlive any use of the
        // collection.
        shirts.Items = {&shirtSpiral, &dressCrumple};
    }

    std::filesystem::path StorePath() const { return dir / "preferences.json"; }

    // Wakes a TieDyeInventory over the catalogue and the store in the given scene; configure runs first,
    // as the scene's set-up would, so listeners bound there hear the loading.
    TieDyeInventory* Create(eng::Scene& target, const std::function<void(TieDyeInventory&)>& configure = {}) {
        // Holds back the waking until the scope closes on return. Catalogue, store and listeners
        // are thus in place before anything is loaded.
        eng::Scene::BuildScope scope(target);
        auto* inventory = target.CreateObject("Inventory")->AddComponent<TieDyeInventory>();
        inventory->UseCatalogue(catalogue, &shirts);
        // A plain pointer: the fixture owns the store, and configure may still replace it, even
        // with null.
        inventory->Preferences = store.get();
        if (configure) configure(*inventory);
        return inventory;
    }
    TieDyeInventory* Create(const std::function<void(TieDyeInventory&)>& configure = {}) {
        return Create(scene, configure);
    }

    // The store as it is on disk.
    void ReopenStore() {
        // The old store is destroyed before the new one reads the file; the assignment alone would
        // build the new one first. Inventories created earlier still point at the old store and
        // must not be used after this, so destroy their scene first if they are to do anything
        // more.
        store.reset();
        store = std::make_unique<eng::PreferenceStore>(StorePath());
    }

    // Reads the saved text, not the inventory's memory. It throws if the text is not a JSON list
    // of strings, which fails the test.
    std::vector<std::string> StoredList() const {
        return nlohmann::json::parse(store->GetString(Inventory::kInventoryKey)).get<std::vector<std::string>>();
    }

    // Members are built in this order and destroyed in reverse. The directory must exist before
    // the store takes its path, and the scene, whose inventories point at the store and the
    // catalogue, must go before both.
    TempDir dir;
    std::unique_ptr<eng::PreferenceStore> store = std::make_unique<eng::PreferenceStore>(StorePath());
    ItemCatalogue catalogue;
    TShirtTemplate shirtSpiral;
    TShirtTemplate dressCrumple;
    TShirtCollection shirts;
    eng::Scene scene;

    const OutfitInventoryItem* shirt = nullptr;
    const OutfitInventoryItem* dress = nullptr;
    const TieInventoryItem* spiral = nullptr;
    const TieInventoryItem* crumple = nullptr;
    const DyeInventoryItem* red = nullptr;
    const DyeInventoryItem* blue = nullptr;
    const DyeInventoryItem* green = nullptr;
    const BandInventoryItem* bandA = nullptr;
    const BandInventoryItem* bandB = nullptr;
    const BottleInventoryItem* bottleA = nullptr;
    const BottleInventoryItem* bottleB = nullptr;
    const AquariumInventoryItem* tubA = nullptr;
    const AquariumInventoryItem* tubB = nullptr;
    const PaintToolData* redPaint = nullptr;
    const PaintToolData* bluePaint = nullptr;
    const PaintToolData* greenPaint = nullptr;
    const PaintToolData* paleBluePaint = nullptr;
    const BandColorData* bandAColor = nullptr;
    const BandColorData* bandBColor = nullptr;
};

}  // namespace dye::testing
