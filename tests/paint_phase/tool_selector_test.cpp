/*
 * Checks the row of dye buttons shown in the paint phase: which dyes it offers and in what order,
 * what a tap changes, and how the row slides and scrolls. Each test builds its own PaintRig from a
 * list of unlocked dye ids and a list of ids the level requires, lets the game run into the paint
 * phase, and then reads the selector, the paint tool and the row's rectangles. Buttons are
 * addressed by their index in the row, so the order fixed by the first test is what the later ones
 * build on. Tests that need to see the slide itself step there by hand with RunUntil instead of
 * calling EnterPaint.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/paint_phase/paint_rig.h"

namespace dye::testing {
namespace {

// Keeps order and duplicates, so one comparison with the rig's row colours checks sequence and
// length together.
std::vector<glm::vec4> ColorsOf(const std::vector<std::string>& ids) {
    std::vector<glm::vec4> colors;
    for (const std::string& id : ids) colors.push_back(ColorOf(id));
    return colors;
}

TEST(ToolSelectorTest, TheRowLeadsWithTheRequiredColoursAndPreselectsTheFirstWithoutATap) {
    struct Case {
        const char* name;
        std::vector<std::string> unlocked;
        std::vector<std::string> required;
        std::vector<std::string> row;
    };
    // The row is the level's list without repeats, followed by the unlocked dyes not yet in it.
    // With red, blue, green unlocked and green, teal required, green and teal come first, then red
    // and blue; green is not repeated.
    const Case cases[] = {
        {"unlocked only, newest first", {"red", "blue", "green"}, {}, {"red", "blue", "green"}},
        {"required but locked, still offered in the level's order",
         {"red", "blue"},
         {"teal", "pink"},
         {"teal", "pink", "red", "blue"}},
        {"required and unlocked, listed once at the front",
         {"red", "blue", "green"},
         {"green", "teal"},
         {"green", "teal", "red", "blue"}},
        {"named twice by the level", {"red", "blue"}, {"blue", "blue"}, {"blue", "red"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintRig rig(c.unlocked, c.required);
        int picked = 0;
        // Added before the phase is entered, so an event raised by the preselection would be
        // counted.
        rig.selector->ToolSelected.AddListener([&] { ++picked; });
        rig.EnterPaint();

        EXPECT_EQ(rig.RowColors(), ColorsOf(c.row));
        // Counts buttons after merging: blue named twice plus red and blue unlocked is four names
        // but two buttons.
        EXPECT_EQ(rig.LiveButtons(), static_cast<int>(c.row.size()));
        EXPECT_TRUE(rig.Button(0).IsSelected());
        EXPECT_EQ(rig.SelectedCount(), 1);
        EXPECT_EQ(rig.paintTool->GetPaintColor(), ColorOf(c.row.front())) << "the bottle takes the first dye";
        EXPECT_EQ(picked, 0) << "preselection is not the player's pick";
        EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, PaintStation::kRowBottom) << "the row has slid in";
    }
}

TEST(ToolSelectorTest, WithNoDyesTheRowSlidesInEmptyAndNothingIsChosen) {
    PaintRig rig({}, {});
    // Read before the phase starts, so the test holds whatever colour the tool begins with.
    const glm::vec4 before = rig.paintTool->GetPaintColor();
    rig.EnterPaint();
    EXPECT_TRUE(rig.selector->GetButtons().empty());
    EXPECT_EQ(rig.LiveButtons(), 0);
    // A null tool is how the selector reports that nothing is chosen, so callers have to test the
    // pointer before reading its colour.
    EXPECT_EQ(rig.selector->GetSelectedTool(), nullptr);
    EXPECT_EQ(rig.paintTool->GetPaintColor(), before);
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, PaintStation::kRowBottom);
}

TEST(ToolSelectorTest, TheRowSlidesUpFromBelowTheScreen) {
    PaintRig rig({"red", "blue"}, {});
    // Stops in the customer phase, while the row is still parked; by the time EnterPaint returns
    // the slide is over.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.customer->HasEnteredPhase; }));
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, -PaintStation::kRowSize.y) << "parked below the screen";
    // Parked at minus its own height, the row has its top edge at the bottom of the screen; half a
    // unit is left for rounding.
    EXPECT_LT(rig.Row().ScreenRect().Max().y, 0.5f);
    // This tap ends the customer phase. The buttons are built before the paint phase counts as
    // entered, and the slide is watched in that gap.
    rig.Tap({270.0f, 700.0f});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.LiveButtons() == 2; }));
    float lowest = rig.Row().AnchoredPosition.y;
    bool roseBeforeEntering = false;
    // The predicate also samples the row each time it is asked. The flag latches, so one sighting
    // above the starting height is enough.
    ASSERT_TRUE(rig.RunUntil([&] {
        roseBeforeEntering = roseBeforeEntering || rig.Row().AnchoredPosition.y > lowest;
        return rig.paint->HasEnteredPhase;
    }));
    EXPECT_TRUE(roseBeforeEntering);
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, PaintStation::kRowBottom);
}

TEST(ToolSelectorTest, ATapChoosesTheDyeThenTellsTheListeners) {
    PaintRig rig({"red", "blue", "green"}, {});
    rig.EnterPaint();
    std::vector<std::string> heard;
    // The state is read inside the event, so the text records what was already in place when
    // listeners were told. A bottle still holding the old colour would give an entry starting with
    // a dash.
    rig.selector->ToolSelected.AddListener([&] {
        const bool bottle = rig.paintTool->GetPaintColor() == ColorOf("green");
        const PaintToolData* tool = rig.selector->GetSelectedTool();
        const bool chosen = tool && tool->ColorToPaint == ColorOf("green");
        heard.push_back(std::string(bottle ? "bottle" : "-") + (chosen ? "+chosen" : "") +
                        (rig.Button(2).IsSelected() ? "+framed" : ""));
    });

    rig.TapOn(rig.Button(2).GetObject());
    // Comparing the whole list also proves that one tap raises one event.
    EXPECT_EQ(heard, (std::vector<std::string>{"bottle+chosen+framed"}));
    EXPECT_FALSE(rig.Button(0).IsSelected());
    EXPECT_EQ(rig.SelectedCount(), 1);

    rig.TapOn(rig.Button(0).GetObject());
    EXPECT_EQ(rig.paintTool->GetPaintColor(), ColorOf("red"));
    // The listener compares against green, so for a tap on red only the number of entries is of
    // use here.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(rig.Button(0).IsSelected());
    EXPECT_EQ(rig.SelectedCount(), 1);
}

TEST(ToolSelectorTest, AShortRowSitsCentredAndNeverScrolls) {
    PaintRig rig({"red", "blue", "green"}, {});
    rig.EnterPaint();
    const float viewportCentre = rig.Row().ScreenRect().Center().x;
    // With three buttons the one at index 1 is the middle of the row, so its centre must match the
    // centre of the view.
    EXPECT_NEAR(PaintRig::ScreenCentre(rig.Button(1).GetObject()).x, viewportCentre, 0.5f);
    const glm::vec2 start = rig.Holder().AnchoredPosition;

    rig.TapOn(rig.Button(2).GetObject());
    // Longer than the half second in which the wide row's glide settles, so a scroll set off by
    // the tap would have shown by now.
    rig.RunSeconds(0.6f);
    EXPECT_EQ(rig.Holder().AnchoredPosition, start);
    rig.TapOn(rig.Button(0).GetObject());
    rig.RunSeconds(0.6f);
    EXPECT_EQ(rig.Holder().AnchoredPosition, start);
}

TEST(ToolSelectorTest, AWideRowScrollsTheChosenButtonToTheMiddleWithinItsEnds) {
    PaintRig rig({"red", "orange", "yellow", "green", "blue", "purple", "pink", "teal"}, {});
    rig.EnterPaint();
    const eng::Rect viewport = rig.Row().ScreenRect();
    // Without this spare width there would be nothing to scroll and the checks below would prove
    // nothing.
    ASSERT_GT(rig.Holder().ScreenRect().width, viewport.width + 100.0f) << "the row must be wider than its view";
    EXPECT_NEAR(rig.Holder().ScreenRect().Min().x, viewport.Min().x, 0.5f) << "a new row starts at its left end";
    // The normalized position runs from 0 at the left end to 1 at the right end.
    EXPECT_FLOAT_EQ(rig.selector->ScrollArea->HorizontalNormalizedPosition(), 0.0f);

    // A button right of the middle comes to the middle.
    rig.TapOn(rig.Button(4).GetObject());
    rig.RunSeconds(0.2f);
    // Sampled 0.2 seconds into the move and again at 0.5. The button travels left towards the
    // centre, so the earlier x must still be the larger one; a jump would make both equal.
    const float halfway = PaintRig::ScreenCentre(rig.Button(4).GetObject()).x;
    rig.RunSeconds(0.3f);
    const float settled = PaintRig::ScreenCentre(rig.Button(4).GetObject()).x;
    EXPECT_NEAR(settled, viewport.Center().x, 0.5f);
    EXPECT_GT(halfway, settled + 1.0f) << "it glides there";

    // Near the right end the target is clamped: the row stops with its last button in view.
    rig.TapOn(rig.Button(6).GetObject());
    rig.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(rig.selector->ScrollArea->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(rig.Holder().ScreenRect().Max().x, viewport.Max().x, 0.5f);
    // Strictly less: some space remains between the last button and the edge of the view.
    EXPECT_LT(rig.Button(7).GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Max().x, viewport.Max().x);

    // And at the left end likewise, once the second button is back in view.
    rig.TapOn(rig.Button(3).GetObject());
    rig.RunSeconds(0.6f);
    EXPECT_NEAR(PaintRig::ScreenCentre(rig.Button(3).GetObject()).x, viewport.Center().x, 0.5f);
    rig.TapOn(rig.Button(1).GetObject());
    rig.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(rig.selector->ScrollArea->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_NEAR(rig.Holder().ScreenRect().Min().x, viewport.Min().x, 0.5f);
}

TEST(ToolSelectorTest, AnInvisibleRowStaysInvisibleWhenRebuiltUntilTurnedBackOn) {
    PaintRig rig({"red", "blue"}, {"teal"});
    // Turned off before the phase builds its buttons, so the new ones must pick up the hidden
    // state from the selector.
    rig.selector->ToggleOnOff(false);
    rig.EnterPaint();
    ASSERT_EQ(rig.selector->GetButtons().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ToolButton& button = rig.Button(i);
        EXPECT_EQ(button.Plate->Color.a, 0.0f);
        EXPECT_EQ(button.DrawIcon->Color.a, 0.0f);
        EXPECT_EQ(button.ButtonFrame->Color.a, 0.0f);
    }
    // The required teal leads the row. Comparing only three components shows that the dye colour
    // survives while the alpha is 0, which lets the row return without being rebuilt.
    EXPECT_EQ(glm::vec3(rig.Button(0).DrawIcon->Color), glm::vec3(ColorOf("teal"))) << "only the alpha goes";

    rig.selector->ToggleOnOff(true);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.Button(i).Plate->Color.a, 1.0f);
        EXPECT_EQ(rig.Button(i).DrawIcon->Color.a, 1.0f);
        EXPECT_EQ(rig.Button(i).ButtonFrame->Color.a, 1.0f);
    }
    EXPECT_EQ(rig.Button(0).DrawIcon->Color, ColorOf("teal"));
}

TEST(ToolSelectorTest, ALevelRestartDuringTheSlideLeavesTheRowParkedAndEmpty) {
    PaintRig rig({"red", "blue", "green"}, {});
    ASSERT_TRUE(rig.RunUntil([&] { return rig.customer->HasEnteredPhase; }));
    rig.Tap({270.0f, 700.0f});
    // The row starts at a negative height, so a positive one means the slide is well under way
    // when the restart comes.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Row().AnchoredPosition.y > 0.0f; })) << "the row never rose";
    rig.controller->RestartLevel();
    // Gives a slide that outlived the restart time to lift the row again, which the next check
    // would catch.
    rig.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(rig.Row().AnchoredPosition.y, -PaintStation::kRowSize.y);
    EXPECT_EQ(rig.LiveButtons(), 0);
    EXPECT_EQ(rig.CurrentPhase(), "CustomerPhase");
}

}  // namespace
}  // namespace dye::testing
