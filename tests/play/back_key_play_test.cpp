#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/ui/confirmation_popup.h"
#include "tests/play/game_process.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game scene, played by pointer and back-key events as a finger would.
class GamePlayTest : public ::testing::Test {
protected:
    TempDir data;
    eng::Scene scene{7};
    dye::GameScene game{scene, dye::testing::PlaySceneOptions(data)};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    void Tap(glm::vec2 at = {270.0f, 480.0f}) {
        scene.GetInput().PointerDown(at);
        Frames(3);
        scene.GetInput().PointerUp(at);
        Frames(60);
    }
    void TapButton(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        Tap(button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center());
    }
    void Back() {
        scene.GetInput().BackKey();
        Frames(30);
    }
    std::string CurrentPhase() const {
        const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
    dye::ConfirmationPopup& Popup() { return *dye::ConfirmationPopup::Instance(scene); }
};

TEST_F(GamePlayTest, BackKeyOffersToQuitTheLevelAndYesRestartsIt) {
    Frames(60);
    ASSERT_EQ(CurrentPhase(), "DayStartPhase");
    Back();
    ASSERT_TRUE(Popup().Shown);
    TapButton(Popup().NegativeButton);
    EXPECT_FALSE(Popup().Shown);
    EXPECT_EQ(CurrentPhase(), "DayStartPhase") << "No does nothing";

    Tap();
    Tap();
    ASSERT_EQ(CurrentPhase(), "FoldPhase");
    Back();
    ASSERT_TRUE(Popup().Shown);
    EXPECT_EQ(Popup().MessageText->GetText(), "Are you sure you want to quit the level?");
    EXPECT_EQ(Popup().PositiveButtonText->GetText(), "Yes");
    EXPECT_EQ(Popup().NegativeButtonText->GetText(), "No");
    Tap({270.0f, 480.0f});
    EXPECT_EQ(CurrentPhase(), "FoldPhase") << "the open dialog keeps taps from the game";

    TapButton(Popup().PositiveButton);
    EXPECT_FALSE(Popup().Shown);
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
    EXPECT_EQ(CurrentPhase(), "FoldPhase") << "the second tap came while the fold phase was entering";
}

}  // namespace
