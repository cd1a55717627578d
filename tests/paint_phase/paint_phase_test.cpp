#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/level_ui_templates.h"
#include "tests/paint_phase/paint_rig.h"

namespace dye::testing {
namespace {

class PaintPhaseTest : public ::testing::Test {
protected:
    // Three unlocked dyes and one required dye give the four buttons that the tests count.
    PaintRig rig{{"red", "blue", "green"}, {"teal"}};

    // Counts entries over the whole run, so a phase entered twice shows up even if it is the
    // current one both times.
    int EntriesOf(const std::string& phase) const {
        int count = 0;
        for (const std::string& name : rig.trace.Field("phase_enter", "phase")) count += name == phase ? 1 : 0;
        return count;
    }
    std::vector<std::string> AdPlacements() const { return rig.trace.Field("ad", "placement"); }

    // Drops of dye, as the bottle reports them.
    void Paint(int drops) {
        for (int i = 0; i < drops; ++i) {
            // Invoking the event stands for a drop leaving the bottle, with no need to hold the
            // pointer over the shirt.
            rig.paintTool->OnPaint.Invoke();
            rig.Frame(3);
        }
    }
    void ShowControls() {
        Paint(1);
        // The extra 0.1 s makes sure the slide is over, so a tap that follows finds the button at
        // rest.
        rig.RunSeconds(rig.controls->ControlsAppearDuration + 0.1f);
    }
};

TEST_F(PaintPhaseTest, EnteringBringsOutTheBottleAndLeavingPutsItAway) {
    ASSERT_TRUE(rig.RunUntil([&] { return rig.customer->HasEnteredPhase; }));
    EXPECT_FALSE(rig.paintTool->GetObject().ActiveSelf()) << "the bottle waits for the paint phase";
    rig.Tap({270.0f, 700.0f});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.paint->HasEnteredPhase; }));
    EXPECT_TRUE(rig.paintTool->GetObject().ActiveSelf());
    EXPECT_EQ(rig.paint->PhaseName(), "PaintPhase");

    ShowControls();
    rig.TapOn(rig.controls->ConfirmButton->GetObject());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.wash->HasEnteredPhase; }));
    EXPECT_FALSE(rig.paintTool->GetObject().ActiveSelf());
}

TEST_F(PaintPhaseTest, TheFirstDropBringsInTheControlsWithReset) {
    rig.EnterPaint();
    // A full second with no drop shows that entering the phase alone does not bring the controls.
    rig.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(rig.ResetX(), -rig.controls->ControlsHideDistance) << "hidden until dye flows";
    EXPECT_FLOAT_EQ(rig.ConfirmX(), rig.controls->ControlsHideDistance);

    Paint(1);
    rig.RunSeconds(rig.controls->ControlsAppearDuration * 0.5f);
    EXPECT_LT(rig.ConfirmX(), rig.controls->ControlsHideDistance) << "on their way";
    // More drops during the slide must neither restart it nor push the buttons past their places.
    Paint(5);
    rig.RunSeconds(rig.controls->ControlsAppearDuration);
    EXPECT_FLOAT_EQ(rig.ResetX(), LevelUiTemplates::kResetButtonX);
    EXPECT_FLOAT_EQ(rig.ConfirmX(), LevelUiTemplates::kConfirmButtonX);
}

TEST_F(PaintPhaseTest, RestartingThePaintingOffersAnAdThenWipesTheUsedColours) {
    rig.EnterPaint();
    ShowControls();
    ASSERT_TRUE(rig.controller->TShirtController);
    // Filled by hand so that there is something to wipe, and set again before the second restart
    // for the same reason.
    rig.controller->TShirtController->UsedColors = {ColorOf("teal"), ColorOf("red")};

    rig.TapOn(rig.controls->ResetButton->GetObject());
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"restartPaint"}));
    // Checked right after the tap with no further wait: the popup and the ad of the rig are
    // in-memory ones.
    EXPECT_TRUE(rig.controller->TShirtController->UsedColors.empty());
    EXPECT_EQ(rig.CurrentPhase(), "PaintPhase") << "the player paints on";
    EXPECT_EQ(rig.LiveButtons(), 4) << "the row stays";

    rig.controller->TShirtController->UsedColors = {ColorOf("red")};
    rig.TapOn(rig.controls->ResetButton->GetObject());
    EXPECT_EQ(AdPlacements().size(), 2u) << "every restart asks again";
    EXPECT_TRUE(rig.controller->TShirtController->UsedColors.empty());
}

TEST_F(PaintPhaseTest, ConfirmingAsksForTheNextPhaseOnceAndPutsTheRowAway) {
    rig.EnterPaint();
    ShowControls();
    // Kept from before the first tap, since the button starts to leave after it and a fresh lookup
    // could give another point.
    const glm::vec2 confirm = PaintRig::ScreenCentre(rig.controls->ConfirmButton->GetObject());
    rig.Tap(confirm);
    // A second tap while the controls are still leaving.
    rig.Tap(confirm);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.wash->HasEnteredPhase; }));
    rig.RunSeconds(1.0f);
    EXPECT_EQ(EntriesOf("WashPhase"), 1);
    // The exact list proves that the second tap caused no extra exit.
    EXPECT_EQ(rig.trace.Field("phase_exit", "phase"), (std::vector<std::string>{"CustomerPhase", "PaintPhase"}));
    EXPECT_EQ(rig.CurrentPhase(), "WashPhase");
    EXPECT_FLOAT_EQ(rig.ResetX(), -rig.controls->ControlsHideDistance);
    EXPECT_FLOAT_EQ(rig.ConfirmX(), rig.controls->ControlsHideDistance);
    // One row height below its shown place is where the row rests when it is out of use.
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, -PaintStation::kRowSize.y);
    EXPECT_EQ(rig.LiveButtons(), 0);
    // Confirming asks for no ad; restarting the painting is what does.
    EXPECT_TRUE(AdPlacements().empty());
}

TEST_F(PaintPhaseTest, TheSharedControlsDoNothingToThePaintingInAnotherPhase) {
    // Another step, before the paint phase of this level, brings the same controls in for itself.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.customer->HasEnteredPhase; }));
    ASSERT_TRUE(rig.controller->TShirtController);
    rig.controller->TShirtController->UsedColors = {ColorOf("teal")};
    // Shown from outside the paint phase, so the taps below reach live buttons and the phase has
    // to ignore them by itself.
    rig.controls->StartRoutine(rig.controls->ShowRoutine(true));
    rig.RunSeconds(rig.controls->ControlsAppearDuration + 0.1f);

    rig.TapOn(rig.controls->ResetButton->GetObject());
    rig.TapOn(rig.controls->ConfirmButton->GetObject());
    rig.RunSeconds(1.0f);
    EXPECT_TRUE(AdPlacements().empty());
    EXPECT_EQ(rig.controller->TShirtController->UsedColors.size(), 1u);
    EXPECT_EQ(rig.CurrentPhase(), "CustomerPhase");
    EXPECT_EQ(EntriesOf("PaintPhase"), 0);
}

TEST_F(PaintPhaseTest, EveryEntryStartsFromAWipedShirtWithItsOwnRow) {
    rig.EnterPaint();
    ShowControls();
    // Picks the last dye, so that finding the first one selected in the next level means the
    // choice was reset.
    rig.TapOn(rig.selector->GetButtons().back()->GetObject());
    rig.TapOn(rig.controls->ConfirmButton->GetObject());
    ASSERT_TRUE(rig.RunUntil([&] { return rig.wash->HasEnteredPhase; }));

    // The wash stand-in moves on and the next level comes round to its paint phase.
    rig.Tap({270.0f, 700.0f});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.customer->HasEnteredPhase; }));
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, -PaintStation::kRowSize.y);
    // Dirtied after the customer has entered, because that entry loads a new shirt model; the wipe
    // seen below then belongs to the paint phase.
    rig.controller->TShirtController->UsedColors = {ColorOf("red")};
    rig.EnterPaint();
    EXPECT_TRUE(rig.controller->TShirtController->UsedColors.empty()) << "entry wipes the painting";
    EXPECT_EQ(rig.LiveButtons(), 4);
    EXPECT_TRUE(rig.Button(0).IsSelected()) << "the first dye again, not the one picked last level";
    // Teal is the required dye, and it stands first in the row, ahead of the unlocked ones.
    EXPECT_EQ(rig.paintTool->GetPaintColor(), ColorOf("teal"));
    rig.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(rig.ConfirmX(), rig.controls->ControlsHideDistance) << "no drop yet this level";
}

}  // namespace
}  // namespace dye::testing
