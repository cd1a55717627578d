/*
 * Checks the menu that lists the levels and starts the one tapped. The fixture prepares nine
 * levels, builds the scene with a level controller and an event system, and hands that controller
 * to the menu. Taps enter as pointer input at a button's screen centre, and the result is read
 * from the recorded level setups and from whether the menu is still active.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/level/level_select.h"
#include "game/level/level_select_template.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/ui_theme.h"
#include "tests/level/level_test_scene.h"

namespace dye::testing {
namespace {

// The menu over a real level controller: a tap on a level's button goes through the pointer
// path and sets that level up.
class LevelSelectTest : public LevelTestScene {
protected:
    void SetUp() override {
        scene.GetInput().SetScreenSize({540.0f, 960.0f});
        scene.GetInput().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
        // Three groups of 3, 2 and 4 levels make nine, numbered from 0 across the groups. Index 4
        // is therefore the second level of the second group, and its name below becomes level_05.
        MakeSeries({3, 2, 4});
        LevelAt(4).VipClientAfterLevel = true;
        LevelAt(4).VipGirl = resolver.FindCustomer("mia");
        for (int i = 0; i < 9; ++i) LevelAt(i).Name = "level_0" + std::to_string(i + 1);
        Build({"Customer", "Fold"});
        {
            // The inner block ends the build scope before the menu is instantiated.
            eng::Scene::BuildScope scope(scene);
            scene.CreateObject("EventSystem")->AddComponent<eng::EventSystem>();
        }
        SoundData silent;
        // The font path starts from DYE_SOURCE_DIR, so that variable must be set in the
        // environment of the test run.
        const auto theme = std::make_shared<UiTheme>(
            eng::Font::Load(std::filesystem::path(std::getenv("DYE_SOURCE_DIR")) / "assets" / "fonts" / "Quicksand-Bold.ttf"),
            UiTheme::DefaultButtonFeel(silent));
        menu = scene.Instantiate(LevelSelectTemplate::Make(theme));
        // The controller is handed over before the first frames run, so the menu has its level
        // list by the time its buttons are looked up.
        menu->LevelController = controller;
        Run(3);
    }

    std::vector<eng::Text*> Labels() const {
        std::vector<eng::Text*> labels;
        for (eng::Object* button : menu->Holder->Children()) labels.push_back(button->GetComponentInChildren<eng::Text>());
        return labels;
    }

    void Tap(const eng::Object& object) {
        const glm::vec2 at = object.GetComponent<eng::RectTransform>()->ScreenRect().Center();
        scene.GetInput().PointerDown(at);
        // A frame runs between press and release, so the event system meets them as two separate
        // states of the pointer.
        Run();
        scene.GetInput().PointerUp(at);
        Run();
    }

    LevelSelect* menu = nullptr;
};

TEST_F(LevelSelectTest, ListsEveryLevelInGlobalOrderMarkingVipLevels) {
    const std::vector<eng::Text*> labels = Labels();
    // Asserted, not expected, because the lines below index up to 8.
    ASSERT_EQ(labels.size(), 9U);
    EXPECT_EQ(labels[0]->GetText(), "level_01");
    EXPECT_EQ(labels[3]->GetText(), "level_04");
    EXPECT_EQ(labels[4]->GetText(), "level_05_VIP");
    EXPECT_EQ(labels[8]->GetText(), "level_09");
    // Laid out as a column, top to bottom.
    const auto y = [&](int i) {
        return menu->Holder->Children()[static_cast<std::size_t>(i)]->GetComponent<eng::RectTransform>()->ScreenRect().Center().y;
    };
    // Screen y grows upwards, so an earlier level has the larger y.
    EXPECT_GT(y(0), y(1));
    EXPECT_GT(y(1), y(2));
}

TEST_F(LevelSelectTest, ATapSetsThatLevelUpAsANormalLevelAndClosesTheMenu) {
    // The count is taken first because the scene may have set up a level of its own; the tap has
    // to add exactly one.
    const int setups = LevelSetupCount();
    Tap(*menu->Holder->Children()[4]);
    ASSERT_EQ(LevelSetupCount(), setups + 1);
    EXPECT_EQ(LastLevelSetup()["level"], 4);
    // Level 4 carries the VIP mark and its label says so, yet choosing it here starts the normal
    // level.
    EXPECT_EQ(LastLevelSetup()["vip"], false);
    EXPECT_EQ(LastLevelSetup()["restart"], false);
    EXPECT_FALSE(menu->DevMenu->ActiveSelf());
}

TEST_F(LevelSelectTest, TheButtonsAreMadeOnceEvenWhenTheMenuOpensAgain) {
    Tap(*menu->Holder->Children()[1]);
    menu->DevMenu->SetActive(true);
    Run(2);
    // A second round of creation on reopening would give 18 labels.
    EXPECT_EQ(Labels().size(), 9U);
}

}  // namespace
}  // namespace dye::testing
