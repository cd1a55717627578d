/*
 * Drives the level's confirm and reset buttons through their show, hide and toggle calls and
 * checks where they come to rest. The fixture builds the controls from their template and counts
 * presses. The tests then run a routine to its end, or leave it running while frames pass, and
 * read each button's anchored x. The cases with overlapping calls settle which button a hide may
 * take over from a show in progress.
 */
#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/ui/ui_image.h"
#include "game/ui/level_controls.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/themed_button.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class LevelControlsTest : public WidgetTest {
protected:
    LevelControlsTest() {
        controls = scene.Instantiate(LevelUiTemplates::MakeLevelControls(theme));
        // Counting presses instead of setting a flag lets a test see a double press or a press on
        // the wrong button.
        controls->ConfirmButton->OnClick.AddListener([this] { ++confirms; });
        controls->ResetButton->OnClick.AddListener([this] { ++resets; });
        Frame();
    }

    float ResetX() const { return controls->ResetButton->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition.x; }
    float ConfirmX() const {
        return controls->ConfirmButton->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition.x;
    }

    // Runs the routine on the host and the frames it takes; false if it never ends.
    bool RunToEnd(eng::Routine routine) {
        bool done = false;
        // The lambda captures nothing and takes the routine and the flag as parameters, because
        // parameters live in the coroutine's own frame, while captures would go with the temporary
        // lambda object.
        host->StartRoutine([](eng::Routine inner, bool& flag) -> eng::Routine {
            co_await inner;
            flag = true;
        }(std::move(routine), done));
        // The limit of 120 frames turns a routine that hangs into a failed assertion instead of an
        // endless test.
        for (int i = 0; i < 120 && !done; ++i) Frame();
        return done;
    }

    LevelControls* controls = nullptr;
    int confirms = 0;
    int resets = 0;
};

TEST_F(LevelControlsTest, StartsHiddenBesideTheScreen) {
    // The signs differ because the buttons leave by opposite sides: reset to the left, confirm to
    // the right.
    EXPECT_FLOAT_EQ(ResetX(), -controls->ControlsHideDistance);
    EXPECT_FLOAT_EQ(ConfirmX(), controls->ControlsHideDistance);
    EXPECT_GT(controls->ConfirmButton->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Min().x, 540.0f)
        << "a hidden button is off screen";
    EXPECT_LT(controls->ResetButton->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Max().x, 0.0f);
}

TEST_F(LevelControlsTest, ShowWithoutResetSlidesOnlyTheConfirmButton) {
    ASSERT_TRUE(RunToEnd(controls->ShowRoutine(false)));
    EXPECT_FLOAT_EQ(ConfirmX(), LevelUiTemplates::kConfirmButtonX);
    EXPECT_FLOAT_EQ(ResetX(), -controls->ControlsHideDistance);
}

TEST_F(LevelControlsTest, ShownButtonsSlideInOverTheAppearTimeAndPress) {
    controls->StartRoutine(controls->ShowRoutine(true));
    // Half the appear time catches the button strictly between its hidden and shown x; the
    // remaining half plus 0.05 s of slack then lets the slide finish before exact positions are
    // compared.
    RunSeconds(controls->ControlsAppearDuration * 0.5f);
    EXPECT_GT(ConfirmX(), LevelUiTemplates::kConfirmButtonX) << "still on its way";
    EXPECT_LT(ConfirmX(), controls->ControlsHideDistance);
    RunSeconds(controls->ControlsAppearDuration * 0.5f + 0.05f);
    EXPECT_FLOAT_EQ(ResetX(), LevelUiTemplates::kResetButtonX);
    EXPECT_FLOAT_EQ(ConfirmX(), LevelUiTemplates::kConfirmButtonX);

    TapOn(controls->ConfirmButton->GetObject());
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(controls->ConfirmButton->GetObject().GetComponent<ThemedButton>()->IsPunching());
    TapOn(controls->ResetButton->GetObject());
    EXPECT_EQ(resets, 1);
    // Still one confirm, so the tap on reset did not reach the other button as well.
    EXPECT_EQ(confirms, 1);
}

TEST_F(LevelControlsTest, HideKeepingConfirmSlidesOnlyTheResetButtonOut) {
    ASSERT_TRUE(RunToEnd(controls->ShowRoutine(true)));
    ASSERT_TRUE(RunToEnd(controls->HideRoutine(true)));
    EXPECT_FLOAT_EQ(ResetX(), -controls->ControlsHideDistance);
    EXPECT_FLOAT_EQ(ConfirmX(), LevelUiTemplates::kConfirmButtonX);

    // Hide is not awaited, so the test has to wait out the disappear time itself. Confirm, which
    // the first hide left in place, now goes too.
    controls->Hide();
    RunSeconds(controls->ControlsDisappearDuration + 0.05f);
    EXPECT_FLOAT_EQ(ConfirmX(), controls->ControlsHideDistance);
}

TEST_F(LevelControlsTest, AHideDuringAShowDoesNotStopTheShowOfTheOtherButton) {
    controls->StartRoutine(controls->ShowRoutine(true));
    Frame(3);
    ASSERT_TRUE(RunToEnd(controls->HideRoutine(true)));
    // The show began before the hide, so one more full appear time is enough for confirm to arrive
    // if its slide was left alone.
    RunSeconds(controls->ControlsAppearDuration);
    EXPECT_FLOAT_EQ(ConfirmX(), LevelUiTemplates::kConfirmButtonX);
}

TEST_F(LevelControlsTest, AnInstantHideDuringAShowKeepsBothButtonsHidden) {
    controls->StartRoutine(controls->ShowRoutine(true));
    Frame(3);
    controls->InstantHide();
    // Waiting longer than the whole show gives a slide that survived the instant hide time to move
    // the buttons and fail the test.
    RunSeconds(controls->ControlsAppearDuration + 0.05f);
    EXPECT_FLOAT_EQ(ResetX(), -controls->ControlsHideDistance);
    EXPECT_FLOAT_EQ(ConfirmX(), controls->ControlsHideDistance);
}

TEST_F(LevelControlsTest, ToggledOffButtonsAreInvisibleInPlaceAndStillClickable) {
    ASSERT_TRUE(RunToEnd(controls->ShowRoutine(true)));
    controls->ToggleOnOff(false);
    Frame();
    for (eng::Button* button : {controls->ResetButton.Get(), controls->ConfirmButton.Get()}) {
        const glm::vec4 color = button->GetObject().GetComponent<eng::UiImage>()->Color;
        EXPECT_EQ(color, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)) << "alpha cleared, colour kept";
    }
    EXPECT_FLOAT_EQ(ResetX(), LevelUiTemplates::kResetButtonX);
    TapOn(controls->ConfirmButton->GetObject());
    EXPECT_EQ(confirms, 1);

    controls->ToggleOnOff(true);
    // Read without a frame in between: switching on restores the alpha within the call.
    EXPECT_FLOAT_EQ(controls->ResetButton->GetObject().GetComponent<eng::UiImage>()->Color.a, 1.0f);
}

}  // namespace
}  // namespace dye::testing
