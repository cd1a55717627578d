/*
 * Plays a complete game scene with pointer and back-key events and checks which dialog opens, what
 * its two buttons do and which phase the level is in afterwards. The fixture builds the data
 * directory, the scene and the game once for each test. Its helpers feed an input event and then
 * run frames, so a test reads the phase or the popup after the game has had time to react. The
 * last test goes below those helpers and spaces its events by single frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

dye::GameSceneOptions AtLevel(const TempDir& data, std::optional<int> level) {
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
    options.startLevel = level;
    return options;
}

// The whole game scene, played by pointer and back-key events as a finger would: from level 0,
// which opens on the fold, or from level 2, which opens the first day with day screens.
class GamePlayTest : public ::testing::Test {
protected:
    // With no level given, startLevel stays empty and the fresh game begins at level 0.
    explicit GamePlayTest(std::optional<int> level = std::nullopt) : game{scene, AtLevel(data, level)} {}

    // The order of these three members matters: the game is built from the scene and the
    // directory, and is destroyed before them.
    TempDir data;
    eng::Scene scene{7};
    dye::GameScene game;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    // The press lasts 3 frames (0.05 s), and the 60 frames after the release give a phase change
    // or a popup one second to finish.
    void Tap(glm::vec2 at = {270.0f, 480.0f}) {
        scene.GetInput().PointerDown(at);
        Frames(3);
        scene.GetInput().PointerUp(at);
        Frames(60);
    }
    glm::vec2 CentreOf(const eng::Ref<eng::Button>& button) const {
        return button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
    }
    // A failed assertion here leaves this helper only; the calling test runs on.
    void TapButton(const eng::Ref<eng::Button>& button) {
        ASSERT_TRUE(button);
        Tap(CentreOf(button));
    }
    // Gives a null reference when no object has the name or the object has no button. CentreOf
    // dereferences its argument unchecked, so pass the result through TapButton unless the button
    // must exist.
    eng::Ref<eng::Button> Named(std::string_view name) const {
        eng::Object* object = scene.Find(name);
        return eng::Ref<eng::Button>(object ? object->GetComponent<eng::Button>() : nullptr);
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

class DayOpenerPlayTest : public GamePlayTest {
protected:
    DayOpenerPlayTest() : GamePlayTest(2) {}
};

TEST_F(GamePlayTest, BackKeyOffersToQuitTheLevelAndYesRestartsIt) {
    Frames(60);
    ASSERT_EQ(CurrentPhase(), "FoldPhase") << "level 0 opens on the fold";
    Back();
    ASSERT_TRUE(Popup().Shown);
    EXPECT_EQ(Popup().MessageText->GetText(), "Are you sure you want to quit the level?");
    EXPECT_EQ(Popup().PositiveButtonText->GetText(), "Yes");
    EXPECT_EQ(Popup().NegativeButtonText->GetText(), "No");
    Tap({270.0f, 480.0f});
    EXPECT_EQ(CurrentPhase(), "FoldPhase") << "the open dialog keeps taps from the game";
    TapButton(Popup().NegativeButton);
    EXPECT_FALSE(Popup().Shown);

    Back();
    TapButton(Popup().PositiveButton);
    EXPECT_FALSE(Popup().Shown);
    Frames(60);
    EXPECT_EQ(CurrentPhase(), "FoldPhase");
    // The phase name is the same before and after the restart, so the level index and the missing
    // key are checked as well.
    EXPECT_EQ(game.Controller().GetCurrentGlobalLevelIndex(), 0);
    EXPECT_FALSE(game.Preferences().HasKey("zadnjo_nivo")) << "quitting a level stores no progress";
}

TEST_F(DayOpenerPlayTest, BackKeyOnTheDayStartOffersToQuitTheGameAndNoStays) {
    Frames(60);
    ASSERT_EQ(CurrentPhase(), "DayStartPhase");
    Back();
    ASSERT_TRUE(Popup().Shown);
    EXPECT_EQ(Popup().MessageText->GetText(), "Are you sure you want to quit the game?");
    TapButton(Popup().NegativeButton);
    EXPECT_FALSE(Popup().Shown);
    EXPECT_EQ(CurrentPhase(), "DayStartPhase") << "No does nothing";
    TapButton(Named("StartDayButton"));
    EXPECT_EQ(CurrentPhase(), "CustomerPhase");
}

TEST_F(DayOpenerPlayTest, TapsDuringAPhaseChangeDoNotSkipTheNextPhase) {
    Frames(60);
    // The point is taken while the button is up, since the second tap reuses it after the phase
    // has begun to change.
    const glm::vec2 start = CentreOf(Named("StartDayButton"));
    scene.GetInput().PointerDown(start);
    Frames(1);
    scene.GetInput().PointerUp(start);
    // One frame between events puts the second press two frames after the first.
    Frames(1);
    scene.GetInput().PointerDown(start);
    Frames(1);
    scene.GetInput().PointerUp(start);
    Frames(90);
    EXPECT_EQ(CurrentPhase(), "CustomerPhase") << "the second tap came while the customer phase was entering";
}

}  // namespace
