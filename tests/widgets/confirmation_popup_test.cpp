/*
 * Asks questions through the confirmation dialog and answers them by tap, back key or direct call.
 * A question is put together with the builder, or through the interface the game uses, and Show
 * puts it on screen; a choice or a cancel hides it again. While one is shown, further questions
 * are dropped, so the tests close the dialog before asking another. Results are read from click
 * counters, the dialog's own state and the scene's trace of popups, buttons, sounds and haptics.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

constexpr const char* kQuitLevel = "Are you sure you want to quit the level?";
constexpr const char* kSkipLevel = "Are you sure you want to skip this level?\n\nYou will lose your free rewards.";

// The dialog as the game scene has it, over a game canvas whose "Play" button lies under
// the dialog's backdrop but clear of its panel.
class ConfirmationPopupTest : public WidgetTest {
protected:
    ConfirmationPopupTest() {
        popup = scene.Instantiate(WidgetTemplates::MakeConfirmationPopup(theme));
        play = MakeGameButton("Play", {300.0f, 160.0f}, {0.0f, -780.0f}, playClicks);
        Frame();
    }

    // Looks under the popup, its panel and the button row in turn, and the first match wins. A
    // missing name throws, so the failure says which part was not found.
    eng::Object& Part(const std::string& name) const {
        for (eng::Object* object : {&popup->GetObject(), &Panel(), Panel().FindChild("Buttons")}) {
            if (eng::Object* found = object->FindChild(name)) return *found;
        }
        throw std::runtime_error("no part " + name);
    }
    eng::Object& Panel() const { return *popup->GetObject().FindChild("PlayArea")->FindChild("Panel"); }

    // The level's question: "Yes" runs the action, "No" does nothing.
    void AskQuitLevel(bool cancelable = true) {
        ConfirmationPopup::Builder()
            .SetMessage(kQuitLevel)
            .SetPositiveButton("Yes", [this] { ++yes; })
            .SetNegativeButton("No", nullptr)
            .SetCancelable(cancelable)
            .Show(scene);
        Frame();
    }

    bool CanvasEnabled() const { return popup->Canvas->Enabled(); }
    bool BackKeyEnabled() const { return popup->AndroidBackButtonHandler->Enabled(); }

    ConfirmationPopup* popup = nullptr;
    eng::Button* play = nullptr;
    int playClicks = 0;
    int yes = 0;
};

TEST_F(ConfirmationPopupTest, StartsHiddenWithItsCanvasAndBackKeyOff) {
    EXPECT_EQ(ConfirmationPopup::Instance(scene), popup);
    EXPECT_FALSE(popup->Shown);
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_FALSE(BackKeyEnabled());
    // The handler is in the list even while it is disabled, so being listed does not mean it takes
    // the key.
    EXPECT_EQ(backKeys->Handlers().size(), 1u) << "its handler is subscribed, ready for the first question";
    TapOn(play->GetObject());
    EXPECT_EQ(playClicks, 1) << "a hidden dialog catches nothing";
    EXPECT_TRUE(trace.Events("popup").empty());
}

TEST_F(ConfirmationPopupTest, ShowingPutsTheQuestionOnScreenAndTracesIt) {
    AskQuitLevel();
    EXPECT_TRUE(popup->Shown);
    EXPECT_TRUE(CanvasEnabled());
    EXPECT_TRUE(BackKeyEnabled());
    EXPECT_EQ(popup->MessageText->GetText(), kQuitLevel);
    EXPECT_EQ(popup->PositiveButtonText->GetText(), "Yes");
    EXPECT_EQ(popup->NegativeButtonText->GetText(), "No");
    EXPECT_TRUE(Part("Yes").ActiveSelf());
    EXPECT_TRUE(Part("No").ActiveSelf());

    const auto events = trace.Events("popup");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["message"], kQuitLevel);
    EXPECT_EQ(events[0]["buttons"], nlohmann::json::array({"Yes", "No"}));
}

TEST_F(ConfirmationPopupTest, YesRunsTheActionOnceAndCloses) {
    AskQuitLevel();
    RunSeconds(0.3f);
    // Taken while the dialog is open, so that the same point can be tapped again after it has
    // closed.
    const glm::vec2 yesButton = ScreenCentre(Part("Yes"));
    Tap(yesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(popup->Shown);
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_FALSE(BackKeyEnabled());
    Tap(yesButton);
    // Called directly, past the disabled canvas, to show that the action itself is guarded and not
    // just out of reach.
    popup->HandlePositiveAction();
    EXPECT_EQ(yes, 1) << "a closed dialog runs nothing";
    // One entry for two taps: the second reached no button.
    EXPECT_EQ(trace.Field("button", "name"), std::vector<std::string>{"Yes"});
}

TEST_F(ConfirmationPopupTest, NoRunsOnlyTheNegativeAction) {
    int no = 0;
    ConfirmationPopup::Builder()
        .SetMessage(kQuitLevel)
        .SetPositiveButton("Yes", [this] { ++yes; })
        .SetNegativeButton("No", [&no] { ++no; })
        .Show(scene);
    RunSeconds(0.3f);
    // Both actions are set, so running the wrong one or both would show in the counters.
    TapOn(Part("No"));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(popup->Shown);
}

TEST_F(ConfirmationPopupTest, BackdropAndBackKeyCancelOnlyACancelableDialog) {
    struct Case {
        const char* name;
        bool cancelable;
        bool byBackKey;
    };
    const Case cases[] = {
        {"backdrop, cancelable", true, false},
        {"back key, cancelable", true, true},
        {"backdrop, not cancelable", false, false},
        {"back key, not cancelable", false, true},
    };
    int screenActed = 0;
    // A second listener for the back key, standing for the screen behind; it counts the presses
    // that get past the dialog.
    MakeScreenBackKey("LevelController", 0, screenActed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AskQuitLevel(c.cancelable);
        if (c.byBackKey) {
            PressBack();
        } else {
            // Play lies under the backdrop, so one tap tests both the cancelling and the blocking.
            TapOn(play->GetObject());
        }
        EXPECT_EQ(popup->Shown, !c.cancelable);
        EXPECT_EQ(yes, 0) << "cancelling is no choice";
        EXPECT_EQ(playClicks, 0) << "the backdrop keeps taps from the game";
        EXPECT_EQ(screenActed, 0) << "the open dialog takes the back key first";
        // Closes the dialogs that could not be cancelled; left open, they would cause the next
        // case's question to be dropped. For the others it is already hidden.
        popup->Hide();
        Frame();
    }
    // The same listener now gets the key, which shows that the zeros above came from the open
    // dialog.
    PressBack();
    EXPECT_EQ(screenActed, 1) << "a closed dialog passes the key on";
}

TEST_F(ConfirmationPopupTest, BlocksTheGameWhileShownButNotThroughItsPanel) {
    AskQuitLevel(false);
    // Press and release are sent apart so that the capture can be read while the finger is down.
    scene.GetInput().PointerDown(ScreenCentre(play->GetObject()));
    Frame();
    EXPECT_TRUE(events->PointerCapturedByUI());
    scene.GetInput().PointerUp(ScreenCentre(play->GetObject()));
    Frame();
    // A tap on the panel between the message and the buttons neither cancels nor chooses.
    const eng::Rect panel = Panel().GetComponent<eng::RectTransform>()->ScreenRect();
    // The middle of the width and 0.3 of the height from the panel's y edge: on a panel 600 high,
    // 180 from that edge.
    Tap({panel.Center().x, panel.y + panel.height * 0.3f});
    EXPECT_TRUE(popup->Shown);
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(yes, 0);
}

TEST_F(ConfirmationPopupTest, WithoutANegativeTextOnlyTheCentredPositiveButtonShows) {
    ConfirmationPopup::Builder().SetMessage("Max level achieved").SetPositiveButton("Yes", [this] { ++yes; }).Show(scene);
    RunSeconds(0.3f);
    EXPECT_TRUE(Part("Yes").ActiveSelf());
    EXPECT_FALSE(Part("No").ActiveSelf());
    // A pixel of tolerance for layout rounding. With "No" hidden, "Yes" has to move to the middle
    // and not keep its place in the pair.
    EXPECT_NEAR(ScreenCentre(Part("Yes")).x, ScreenCentre(Panel()).x, 1.0f);
    EXPECT_EQ(trace.Events("popup").back()["buttons"], nlohmann::json::array({"Yes"}));

    // The next question brings the negative button back.
    popup->Hide();
    AskQuitLevel();
    EXPECT_TRUE(Part("No").ActiveSelf());
}

TEST_F(ConfirmationPopupTest, ASecondQuestionWhileOneIsShownIsDropped) {
    AskQuitLevel();
    // FAIL fires if the dropped question's action ever replaces the first one's. The check on the
    // text alone would not notice that.
    ConfirmationPopup::Builder().SetMessage(kSkipLevel).SetPositiveButton("Yes", [] { FAIL(); }).Show(scene);
    EXPECT_EQ(popup->MessageText->GetText(), kQuitLevel);
    EXPECT_EQ(trace.Events("popup").size(), 1u);
    RunSeconds(0.3f);
    TapOn(Part("Yes"));
    EXPECT_EQ(yes, 1);
}

TEST_F(ConfirmationPopupTest, AnActionMayAskTheNextQuestion) {
    ConfirmationPopup::Builder()
        .SetMessage(kQuitLevel)
        .SetPositiveButton(
            "Yes", [this] { ConfirmationPopup::Builder().SetMessage(kSkipLevel).SetPositiveButton("Yes", nullptr).Show(scene); })
        .Show(scene);
    RunSeconds(0.3f);
    TapOn(Part("Yes"));
    EXPECT_TRUE(popup->Shown);
    EXPECT_EQ(popup->MessageText->GetText(), kSkipLevel);
    EXPECT_EQ(trace.Field("popup", "message"), (std::vector<std::string>{kQuitLevel, kSkipLevel}));
}

TEST_F(ConfirmationPopupTest, TheGameAsksThroughItsInterfaceAndEachQuestionStartsFresh) {
    // Through the interface Show takes no scene, since the dialog itself receives the calls.
    IConfirmationPopup& asked = *popup;
    asked.SetMessage(kQuitLevel)
        .SetPositiveButton("Yes", [this] { ++yes; })
        .SetNegativeButton("No", nullptr)
        .SetCancelable(true)
        .Show();
    Frame();
    EXPECT_TRUE(popup->IsCancelable);
    PressBack();
    EXPECT_FALSE(popup->Shown);

    // Sets only a message. The buttons and the cancelable flag of the question before must not
    // carry over, so no button shows and the traced list is empty.
    asked.SetMessage("Coming Soon").Show();
    Frame();
    EXPECT_FALSE(popup->IsCancelable);
    EXPECT_FALSE(Part("Yes").ActiveSelf());
    EXPECT_FALSE(Part("No").ActiveSelf());
    EXPECT_EQ(trace.Events("popup").back()["buttons"], nlohmann::json::array());
}

TEST_F(ConfirmationPopupTest, TheButtonsAnswerWithTheThemesFeel) {
    AskQuitLevel();
    RunSeconds(0.3f);
    TapOn(Part("No"));
    // "No" has a null action here, so the haptic and the sound come from the button and not from
    // the choice.
    EXPECT_EQ(trace.Field("haptic", "type"), std::vector<std::string>{"LightImpact"});
    EXPECT_EQ(trace.Field("sound", "clip"), std::vector<std::string>{"tap"});
}

// Does not build on ConfirmationPopupTest, whose constructor already runs a frame; here the
// question has to come before the first one.
class EarlyQuestionTest : public WidgetTest {};

TEST_F(EarlyQuestionTest, AQuestionAskedBeforeTheFirstFrameStaysOnScreenAndTakesTheBackKey) {
    ConfirmationPopup* popup = scene.Instantiate(WidgetTemplates::MakeConfirmationPopup(theme));
    int yes = 0;
    ConfirmationPopup::Builder()
        .SetMessage(kQuitLevel)
        .SetPositiveButton("Yes", [&yes] { ++yes; })
        .SetCancelable(true)
        .Show(scene);
    // The dialog normally starts hidden, so its start-up on this frame must not undo the question
    // that is already showing.
    Frame();
    EXPECT_TRUE(popup->Shown);
    EXPECT_TRUE(popup->Canvas->Enabled());
    EXPECT_EQ(popup->PositiveButtonText->GetText(), "Yes");
    // Also shows that the back key handler is subscribed by now, although the question came before
    // any frame.
    PressBack();
    EXPECT_FALSE(popup->Shown);
    EXPECT_EQ(yes, 0);
}

TEST(ConfirmationPopupBuilderTest, AskingWithoutADialogInTheSceneIsReported) {
    // Set up before the call so that the error is caught. The scene is a bare one without a
    // dialog, and Show has to log the problem and return instead of crashing.
    eng::LogCapture log;
    eng::Scene scene;
    ConfirmationPopup::Builder().SetMessage(kQuitLevel).Show(scene);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "There is no ConfirmationPopup in the scene"));
}

}  // namespace
}  // namespace dye::testing
