/*
 * Taps a real button beneath a blocker to learn when input gets through, and reads the white flash
 * the blocker can draw. The fixture puts both in one scene; the tests then call BlockInput or
 * Flash, step frames at a fixed 60 a second, and read the block canvas, the flash colour and the
 * click count. A tap probe itself spends two frames, which shifts the later checks in a timed
 * flash.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/ui/input_blocker.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class InputBlockerTest : public WidgetTest {
protected:
    InputBlockerTest() {
        blocker = scene.Instantiate(WidgetTemplates::MakeInputBlocker());
        button = MakeGameButton("Play", {400.0f, 200.0f}, {0.0f, 0.0f}, clicks);
        Frame();
    }

    // Whether a tap on the game's button gets through.
    bool TapGetsThrough() {
        // Compares with the count before the tap, so the probe still works after earlier clicks.
        const int before = clicks;
        TapOn(button->GetObject());
        return clicks > before;
    }
    float FlashAlpha() const { return blocker->FlashImage->Color.a; }

    InputBlocker* blocker = nullptr;
    eng::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputBlockerTest, BlocksTouchesOnlyWhenAsked) {
    EXPECT_FALSE(blocker->BlockCanvas->Enabled());
    EXPECT_TRUE(TapGetsThrough());
    blocker->BlockInput(true);
    EXPECT_FALSE(TapGetsThrough());
    blocker->BlockInput(false);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(InputBlockerTest, AFlashGoesWhiteAndBackAndBlocksThroughout) {
    // In, hold and out last 6, 12 and 18 frames. The colour is read at frame 6, at 17 (two of
    // those frames went to the tap) just before the hold ends at 18, at 29 inside the fade, and at
    // 41, past the end at 36.
    blocker->Flash(0.1f, 0.2f, 0.3f);
    EXPECT_TRUE(blocker->IsFlashing);
    EXPECT_TRUE(blocker->BlockCanvas->Enabled());
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(FlashAlpha(), 1.0f);
    EXPECT_EQ(blocker->FlashImage->Color, glm::vec4(1.0f));
    EXPECT_FALSE(TapGetsThrough());
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(FlashAlpha(), 1.0f) << "it stays white";
    RunSeconds(0.2f);
    EXPECT_GT(FlashAlpha(), 0.0f);
    EXPECT_LT(FlashAlpha(), 1.0f);
    RunSeconds(0.2f);
    EXPECT_FALSE(blocker->IsFlashing);
    EXPECT_EQ(FlashAlpha(), 0.0f);
    EXPECT_FALSE(blocker->BlockCanvas->Enabled());
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(InputBlockerTest, AZeroInDurationTurnsTheScreenWhiteAtOnce) {
    blocker->Flash(0.0f, 0.2f, 0.8f);
    // No frame has run yet, so the white must be set within the Flash call.
    EXPECT_EQ(FlashAlpha(), 1.0f);
}

TEST_F(InputBlockerTest, BlockingAskedDuringAFlashAppliesWhenItEnds) {
    struct Case {
        const char* name;
        bool blockDuringFlash;
    };
    for (const Case& c : {Case{"block", true}, Case{"unblock", false}}) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite state, so the last check cannot pass on a request left from
        // before the flash.
        blocker->BlockInput(!c.blockDuringFlash);
        blocker->Flash(0.1f, 0.1f, 0.1f);
        blocker->BlockInput(c.blockDuringFlash);
        EXPECT_TRUE(blocker->BlockCanvas->Enabled()) << "a flash blocks whatever was asked";
        RunSeconds(0.5f);
        EXPECT_FALSE(blocker->IsFlashing);
        EXPECT_EQ(blocker->BlockCanvas->Enabled(), c.blockDuringFlash);
    }
}

TEST_F(InputBlockerTest, ASecondFlashDuringOneIsDropped) {
    blocker->Flash(0.1f, 0.1f, 0.1f);
    RunSeconds(0.2f);
    blocker->Flash(1.0f, 1.0f, 1.0f);
    // That makes 27 frames: past the first flash's 18, far short of the second's 180.
    RunSeconds(0.25f);
    EXPECT_FALSE(blocker->IsFlashing) << "the first flash ends on its own time";
}

TEST_F(InputBlockerTest, AFlashCutShortByHidingTheBlockerLeavesItReady) {
    blocker->Flash(0.1f, 0.5f, 0.1f);
    RunSeconds(0.2f);
    blocker->GetObject().SetActive(false);
    EXPECT_FALSE(blocker->IsFlashing);
    EXPECT_EQ(FlashAlpha(), 0.0f);
    blocker->GetObject().SetActive(true);
    EXPECT_FALSE(blocker->BlockCanvas->Enabled());
    // A flashing flag left set by the cut would make the blocker drop this flash.
    blocker->Flash(0.0f, 0.1f, 0.1f);
    EXPECT_TRUE(blocker->IsFlashing);
}

}  // namespace
}  // namespace dye::testing
