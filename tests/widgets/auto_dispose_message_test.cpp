/*
 * Shows short notices and follows their animation through the animator's state and the canvas
 * group's alpha. Show sets the text and starts the "Shown" state, which lasts kMessageLength and
 * then leaves the notice invisible. Waits are fractions of that length, so the tests keep working
 * if it changes.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class AutoDisposeMessageTest : public WidgetTest {
protected:
    AutoDisposeMessageTest() {
        message = scene.Instantiate(WidgetTemplates::MakeAutoDisposeMessage(theme));
        Frame();
    }

    float Alpha() const { return message->Animator->GetObject().GetComponent<eng::CanvasGroup>()->Alpha; }
    bool Playing() const { return message->Animator->IsInState("Shown"); }

    AutoDisposeMessage* message = nullptr;
};

TEST_F(AutoDisposeMessageTest, ANoticeShowsItselfAndGoesAway) {
    EXPECT_EQ(AutoDisposeMessage::Instance(scene), message);
    EXPECT_EQ(Alpha(), 0.0f);
    message->Show("Not enough money");
    EXPECT_EQ(message->MessageText->GetText(), "Not enough money");
    RunSeconds(WidgetTemplates::kMessageLength * 0.5f);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Alpha(), 1.0f);
    // Half and half plus 0.1 s, just past the end.
    RunSeconds(WidgetTemplates::kMessageLength * 0.5f + 0.1f);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(AutoDisposeMessageTest, ANewNoticeDuringOneReplacesItAndStartsOver) {
    message->Show("Not enough money");
    RunSeconds(WidgetTemplates::kMessageLength * 0.7f);
    message->Show("Ad not ready");
    Frame();
    EXPECT_EQ(message->MessageText->GetText(), "Ad not ready");
    EXPECT_LT(message->Animator->NormalizedTime(), 0.05f) << "the animation started again";
    // 1.4 lengths after the first notice but only 0.7 after the second, so a notice still on the
    // first one's clock would be gone.
    RunSeconds(WidgetTemplates::kMessageLength * 0.7f);
    EXPECT_TRUE(Playing()) << "the second notice gets its full time";
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(AutoDisposeMessageTest, ANoticeNeverCatchesATouch) {
    int clicks = 0;
    eng::Button* below = MakeGameButton("Shop", {900.0f, 400.0f}, {0.0f, 300.0f}, clicks);
    message->Show("Coming Soon");
    RunSeconds(0.5f);
    TapOn(below->GetObject());
    // A notice that took part in hit testing would swallow the tap and leave this at 0.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dye::testing
