#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "tests/play/game_process.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game scene, played by pointer and back-key events as a finger would.
class GamePlayTest : public ::testing::Test {
protected:
    eng::Scene scene{7};
    dye::GameScene game{scene, dye::testing::PlaySceneOptions("back-key")};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    void Tap(glm::vec2 at = {270.0f, 480.0f}) {
        scene.GetInput().PointerDown(at);
        Frames(3);
        scene.GetInput().PointerUp(at);
        Frames(60);
    }
    void Back() {
        scene.GetInput().BackKey();
        Frames(1);
    }
    std::string CurrentPhase() const {
        const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
};

TEST_F(GamePlayTest, BackKeyAsksPerPhaseAndYesRestartsTheLevel) {
    Frames(60);
    ASSERT_EQ(CurrentPhase(), "DayStartPhase");
    Back();
    ASSERT_TRUE(game.Popup().IsShowing());
    EXPECT_TRUE(game.Popup().PressNegative());
    EXPECT_EQ(CurrentPhase(), "DayStartPhase") << "No does nothing";

    Tap();
    Tap();
    Tap();
    ASSERT_EQ(CurrentPhase(), "TieRubberBandsPhase");
    Back();
    ASSERT_TRUE(game.Popup().IsShowing());
    EXPECT_EQ(game.Popup().Shown().Message, "Are you sure you want to quit the level?");
    EXPECT_EQ(game.Popup().Shown().PositiveText, "Yes");
    EXPECT_EQ(game.Popup().Shown().NegativeText, "No");
    EXPECT_TRUE(game.Popup().PressPositive());
    Frames(60);
    EXPECT_EQ(CurrentPhase(), "DayStartPhase");
    EXPECT_EQ(game.Controller().GetCurrentGlobalLevelIndex(), 0);
    EXPECT_FALSE(game.Preferences().HasKey("zadnjo_nivo")) << "quitting a level stores no progress";
}

TEST_F(GamePlayTest, TapsDuringAPhaseChangeDoNotSkipTheNextPhase) {
    Frames(60);
    scene.GetInput().PointerDown({270.0f, 480.0f});
    Frames(1);
    scene.GetInput().PointerUp({270.0f, 480.0f});
    Frames(1);
    scene.GetInput().PointerDown({270.0f, 480.0f});
    Frames(1);
    scene.GetInput().PointerUp({270.0f, 480.0f});
    Frames(90);
    EXPECT_EQ(CurrentPhase(), "CustomerPhase") << "the second tap came while the customer phase was entering";
}

}  // namespace
