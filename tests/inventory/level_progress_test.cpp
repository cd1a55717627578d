/*
 * Runs a LevelController on the game's own items and levels with the inventory as its progress
 * store, and checks both directions of that link. The index found in the preferences decides which
 * level comes up first, and moving on writes the finished level's index back. The objects are
 * wired inside one block, and the first frame runs after it, once the controller's fields are set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/object.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/level/catalogue_level_content_resolver.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_controller.h"
#include "game/level/level_series_loader.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "tests/inventory/inventory_fixture.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/placeholder_phase.h"

namespace dye::testing {
namespace {

// The level controller keeps its progress in the inventory: it resumes after the stored level and
// stores each completed one.
TEST_F(InventoryTest, TheLevelControllerResumesAfterTheStoredLevel) {
    const std::filesystem::path content = std::filesystem::path(std::getenv("DYE_SOURCE_DIR")) / "assets" / "content";
    const ItemCatalogue items = ItemCatalogueLoader::LoadFile(content / "items.json");
    const InMemoryLevelContentResolver models;
    const CatalogueLevelContentResolver resolver(items, models, "items.json");
    LevelSeries series = LevelSeriesLoader(resolver).LoadFile(content / "levels.json");
    InMemorySdkFacade sdk(scene.GetTrace());
    InMemoryConfirmationPopup popup(scene.GetTrace());
    // Stored before the inventory and controller exist, so that they find it when they start.
    // Level 1 counts as completed, hence the resume at level 2 below.
    store->SetInt(Inventory::kLastCompletedLevelKey, 1);

    LevelController* controller = nullptr;
    TieDyeInventory* inventory = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        inventory = Create();
        eng::Object* root = scene.CreateObject("LevelController");
        controller = root->AddComponent<LevelController>();
        // The controller keeps plain pointers to series, sdk and popup, which are locals of this
        // test, while the scene belongs to the fixture and outlives them. Its objects therefore
        // have to be destroyed before the test returns.
        controller->LevelSeries = &series;
        controller->TShirtHolder = scene.CreateObject("TShirtHolder", root);
        controller->GirlHolder = scene.CreateObject("GirlHolder", root);
        controller->ProgressStore = inventory;
        controller->Sdk = &sdk;
        controller->ConfirmationPopup = &popup;
        controller->Phases.push_back(
            scene.CreateObject("FoldPhase", root)->AddComponent<PlaceholderPhase>("FoldPhase"));
    }
    std::vector<int> completed;
    inventory->OnLevelCompleted.AddListener([&](int index) { completed.push_back(index); });
    scene.RunFrame(0.02f);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);

    controller->LoadNextLevel(false);

    // The event fires once and carries the index of the level just finished, not of the one loaded
    // after it.
    EXPECT_EQ(completed, std::vector<int>{2});
    // The controller holds the services made here.
    scene.DestroyAll();
    ReopenStore();
    EXPECT_EQ(store->GetInt(Inventory::kLastCompletedLevelKey), 2);
}

}  // namespace
}  // namespace dye::testing
