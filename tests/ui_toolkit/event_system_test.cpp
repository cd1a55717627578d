/*
 * Drives simulated presses, moves and releases through a small UI scene and checks which graphic
 * receives the pointer, when a click fires and how long the UI holds the pointer. The fixture
 * supplies one button whose OnClick listener raises a counter, so a click shows up as a number.
 * Tests then surround that button with groups, canvases, masks or a scroll view. Pointer positions
 * are screen pixels with y up, whereas sizes are canvas units, two to a pixel.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/support/temp_dir.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::Button;

// A 400 x 200 button in the middle of the screen: screen x 170..370, y 430..530.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        image = MakeImage("Play", CanvasObject(), {400.0f, 200.0f});
        button = image->GetObject().AddComponent<Button>();
        button->OnClick.AddListener([this] { ++clicks; });
    }

    // Presses and releases at one point with no move between, so the press cannot turn into a
    // drag.
    void Tap(glm::vec2 position) {
        Down(position);
        Up(position);
    }

    // The first point is the button's centre; the second is 270 pixels above its top edge, where
    // the fixture has put no graphic.
    static constexpr glm::vec2 kInside{270.0f, 480.0f};
    static constexpr glm::vec2 kOutside{270.0f, 800.0f};

    eng::UiImage* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, APressReleasedOverTheButtonClicksAndIsTraced) {
    const ::TempDir dir;
    const std::string path = (dir / "ui_toolkit_button_trace.jsonl").string();
    ASSERT_TRUE(scene.GetTrace().Open(path));
    Down(kInside);
    EXPECT_TRUE(button->IsPressed());
    // The click belongs to the release: a press alone must only set the pressed state.
    EXPECT_EQ(clicks, 0);
    Up(kInside);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);
    // Closed before the file is read back, so the count below sees everything the trace wrote.
    scene.GetTrace().Close();

    std::ifstream in(path);
    std::string line;
    int buttonLines = 0;
    while (std::getline(in, line)) {
        // Matches raw text instead of parsing JSON, so the check depends on the trace writing no
        // space after the colon.
        if (line.find("\"event\":\"button\"") != std::string::npos) {
            ++buttonLines;
            EXPECT_NE(line.find("\"name\":\"Play\""), std::string::npos) << line;
        }
    }
    // Press and release together leave one button line, not one each.
    EXPECT_EQ(buttonLines, 1);
}

TEST_F(EventSystemTest, APressThatEndsElsewhereIsCancelled) {
    Down(kInside);
    Move(kOutside);
    EXPECT_FALSE(button->IsPressed());
    // x becomes 320, still within 170..370, so the held press takes hold again on re-entry.
    Move(kInside + glm::vec2(50.0f, 0.0f));
    EXPECT_TRUE(button->IsPressed());
    Move(kOutside);
    Up(kOutside);
    EXPECT_EQ(clicks, 0);

    // Starting outside and releasing over it is no click either.
    Down(kOutside);
    Up(kInside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, OnlyInteractableButtonsClickButAllOfThemTakeThePointer) {
    struct Case {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        bool groupBlocks;
        // Expected result, read as c.clicks; the bare name in the loop is the fixture's counter.
        bool clicks;
        bool overUi;
    };
    const Case cases[] = {
        {"plain", true, true, true, true, true},
        {"disabled button", false, true, true, false, true},
        {"group not interactable", true, false, true, false, true},
        {"group lets the pointer through", true, true, false, false, false},
    };
    auto* group = CanvasObject().AddComponent<eng::CanvasGroup>();
    // One button and one group serve all the cases, so each pass rewrites all three flags and
    // resets the counter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Interactable = c.buttonInteractable;
        group->Interactable = c.groupInteractable;
        group->BlocksRaycasts = c.groupBlocks;
        clicks = 0;
        Down(kInside);
        // Checked while the press is held. A disabled button still covers what lies behind it;
        // only a group that does not block raycasts gives the pointer up.
        EXPECT_EQ(events->IsPointerOverUI(), c.overUi);
        EXPECT_EQ(events->PointerCapturedByUI(), c.overUi);
        Up(kInside);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    }
}

TEST_F(EventSystemTest, CaptureLastsFromDownThroughUpAndOnlyForPressesOnTheUi) {
    Down(kInside);
    EXPECT_TRUE(events->PointerCapturedByUI());
    Move(kOutside);
    EXPECT_TRUE(events->PointerCapturedByUI());
    EXPECT_FALSE(events->IsPointerOverUI());
    Up(kOutside);
    // The release itself still counts as captured, so code running in that frame can tell the
    // touch was the UI's. It takes one further frame to clear.
    EXPECT_TRUE(events->PointerCapturedByUI());
    Frame();
    EXPECT_FALSE(events->PointerCapturedByUI());

    // A press on the scene stays the scene's even when it slides over the UI.
    Down(kOutside);
    EXPECT_FALSE(events->PointerCapturedByUI());
    Move(kInside);
    EXPECT_FALSE(events->PointerCapturedByUI());
    // Being over the UI and being captured by it are separate: the first follows the position, the
    // second was settled at the press.
    EXPECT_TRUE(events->IsPointerOverUI());
    Up(kInside);
    EXPECT_FALSE(events->PointerCapturedByUI());
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, TheFrontmostGraphicTakesThePointer) {
    // A clear full-screen blocker on a canvas in front catches every touch.
    eng::Canvas* front = MakeCanvas("blocker", 10);
    eng::UiImage* blocker = MakeImage("flash", front->GetObject(), {0.0f, 0.0f});
    // Stretching makes the image follow the canvas size, which is why it was created with a size
    // of zero.
    blocker->GetRectTransform().Stretch();
    // Zero alpha does not exempt a graphic from raycasts; an invisible image still takes the tap.
    blocker->Color = {1.0f, 1.0f, 1.0f, 0.0f};
    Tap(kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->Raycast(kInside), blocker);

    front->SetEnabled(false);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);

    // Within a canvas later siblings draw on top; graphics that are not raycast targets
    // (texts by default) or are switched off let the pointer through.
    front->SetEnabled(true);
    // Behind the button's canvas the blocker no longer wins, but it stays enabled and is what the
    // last raycast falls through to.
    front->SortOrder = -1;
    // Centred on the button and created after it, so it is the later sibling and wins at the
    // shared centre.
    eng::UiImage* cover = MakeImage("cover", CanvasObject(), {100.0f, 100.0f});
    EXPECT_EQ(events->Raycast(kInside), cover);
    cover->RaycastTarget = false;
    EXPECT_EQ(events->Raycast(kInside), image);
    MakeRect("label", CanvasObject(), {400.0f, 200.0f})->GetObject().AddComponent<eng::Text>();
    EXPECT_EQ(events->Raycast(kInside), image);
    image->SetEnabled(false);
    EXPECT_EQ(events->Raycast(kInside), blocker);
}

TEST_F(EventSystemTest, MasksClipThePointerToTheirRectangle) {
    eng::UiImage* viewport = MakeImage("viewport", CanvasObject(), {400.0f, 400.0f}, {0.0f, 600.0f});
    // The viewport itself must not take hits, so that the second raycast can only be answered by
    // its child.
    viewport->RaycastTarget = false;
    // The mask covers screen y 680..880: 600 units up is 300 pixels above the centre at 480, and
    // the height is 200 pixels. The child spans y 280..880 and so does reach kInside, but only its
    // part within the mask may be hit.
    viewport->GetObject().AddComponent<eng::RectMask>();
    // A child reaching down over the button, outside the mask.
    eng::UiImage* tall = MakeImage("tall", viewport->GetObject(), {400.0f, 1200.0f}, {0.0f, -400.0f});
    EXPECT_EQ(events->Raycast(kInside), image);
    EXPECT_EQ(events->Raycast({270.0f, 780.0f}), tall);
}

TEST_F(EventSystemTest, APressThatTurnsIntoAScrollClicksNothing) {
    // The button sits in a scroll view's content.
    eng::UiImage* viewport = MakeImage("viewport", CanvasObject(), {800.0f, 800.0f});
    eng::RectTransform* content = MakeRect("content", viewport->GetObject(), {800.0f, 2000.0f});
    button->GetObject().SetParent(&content->GetObject(), false);
    auto* scroll = viewport->GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = content;
    scroll->Horizontal = false;

    Down(kInside);
    // The pointer ends at y 510, still over the button, so the press is lost to the scroll and not
    // to leaving the rectangle.
    Move(kInside + glm::vec2(0.0f, 30.0f));
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FALSE(button->IsPressed());
    Up(kInside + glm::vec2(0.0f, 30.0f));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->AnchoredPosition.y, 0.0f);

    // Once the content has come to rest, a tap that does not move clicks.
    for (int i = 0; i < 300; ++i) Frame();
    // The content has moved, so the tap position is read from the button's current rectangle
    // instead of kInside.
    Tap(button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonMayDestroyItselfWhenClicked) {
    // Added after the fixture's counting listener. The button's object is destroyed while its own
    // click is still being dispatched, and the click must be counted all the same.
    button->OnClick.AddListener([this] { scene.Destroy(&button->GetObject()); });
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
    // A frame passes before the scene is checked; from then on neither a raycast nor a tap may
    // reach the button.
    Frame();
    EXPECT_EQ(events->Raycast(kInside), nullptr);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CanvasesEnabledBeforeTheEventSystemAreFound) {
    eng::Scene other;
    other.GetInput().SetScreenSize({540.0f, 960.0f});
    eng::RectTransform* root = eng::RectTransform::Create(other, "early canvas");
    root->GetObject().AddComponent<eng::Canvas>();
    eng::RectTransform* panel = eng::RectTransform::Create(other, "panel", &root->GetObject());
    panel->GetObject().AddComponent<eng::UiImage>();
    // Created last on purpose: the canvas was enabled when there was no event system to register
    // with, so this one has to find it. The count below is checked before any frame has run.
    auto* late = other.CreateObject("events")->AddComponent<eng::EventSystem>();
    EXPECT_EQ(late->RootCanvases().size(), 1U);
    // This scene has its own input, so the press is fed to it directly and a frame is run by hand
    // for the event system to handle it.
    other.GetInput().PointerDown({270.0f, 480.0f});
    other.RunFrame(kDt);
    EXPECT_TRUE(late->PointerCapturedByUI());
}

}  // namespace
