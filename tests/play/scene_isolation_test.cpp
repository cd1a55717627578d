/*
 * Builds two game scenes side by side, ends the first and keeps running the second, comparing at
 * each stage which manager objects a scene's lookups return. Managers takes a snapshot of those
 * pointers, and comparing snapshots shows whether scenes share anything and whether a scene keeps
 * what it had.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "game/inventory/inventory.h"
#include "game/level/level_controller.h"
#include "game/scene/game_scene.h"
#include "game/services/haptic_manager.h"
#include "game/services/music.h"
#include "game/services/sound.h"
#include "game/ui/android_back_button_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/safe_area_input.h"
#include "tests/play/game_process.h"

namespace {

// The managers a game scene registers, as one scene sees them.
struct Managers {
    // Looks each manager up by scene and keeps only its address; the snapshot owns nothing.
    explicit Managers(eng::Scene& scene)
        : level(dye::LevelController::Instance(scene)),
          inventory(dye::Inventory::Instance(scene)),
          sound(dye::Sound::Instance(scene)),
          music(dye::Music::Instance(scene)),
          haptics(dye::HapticManager::Instance(scene)),
          popup(dye::ConfirmationPopup::Instance(scene)),
          backKey(dye::AndroidBackButtonManager::Instance(scene)),
          safeArea(dye::SafeAreaInput::Instance(scene)) {}

    bool AllThere() const { return level && inventory && sound && music && haptics && popup && backKey && safeArea; }
    // Every pair must differ, so a single shared manager makes this false.
    bool NoneSharedWith(const Managers& other) const {
        return level != other.level && inventory != other.inventory && sound != other.sound && music != other.music &&
               haptics != other.haptics && popup != other.popup && backKey != other.backKey &&
               safeArea != other.safeArea;
    }

    // Untyped because the pointers are only compared, never followed; those of an ended scene must
    // not be dereferenced.
    const void* level;
    const void* inventory;
    const void* sound;
    const void* music;
    const void* haptics;
    const void* popup;
    const void* backKey;
    const void* safeArea;
};

TEST(SceneIsolationTest, GameScenesSideBySideAndOneAfterTheOtherNeverShareAManager) {
    auto firstScene = std::make_unique<eng::Scene>(1);
    auto firstGame = std::make_unique<dye::GameScene>(*firstScene, dye::testing::PlaySceneOptions("isolation-a"));
    firstScene->RunFrame(1.0f / 60.0f);
    const Managers first(*firstScene);
    ASSERT_TRUE(first.AllThere());

    // Declared before its game, so that at the end of the test the game is destroyed while its
    // scene still exists.
    eng::Scene second(2);
    dye::GameScene secondGame(second, dye::testing::PlaySceneOptions("isolation-b"));
    second.RunFrame(1.0f / 60.0f);
    const Managers beside(second);
    ASSERT_TRUE(beside.AllThere()) << "the second scene's managers are not taken for duplicates";
    EXPECT_TRUE(beside.NoneSharedWith(first));

    // The first scene ends; the second goes on with its own.
    firstGame.reset();
    firstScene.reset();
    // Two seconds of frames give a leftover tie to the ended scene time to show.
    for (int i = 0; i < 120; ++i) second.RunFrame(1.0f / 60.0f);
    const Managers after(second);
    EXPECT_TRUE(after.AllThere());
    // The same address as before: the second scene kept its level controller and did not get a new
    // one.
    EXPECT_EQ(after.level, beside.level);
    EXPECT_NE(secondGame.Controller().GetCurrentPhase(), nullptr);

    eng::Scene third(3);
    // No game scene was built on this one, so the lookup must give null and neither create a
    // controller nor return the second scene's.
    EXPECT_EQ(dye::LevelController::Instance(third), nullptr) << "a new scene starts with none";
}

}  // namespace
