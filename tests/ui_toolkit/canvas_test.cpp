/*
 * Builds small UI trees on the fixture's canvas and checks the geometry they produce, along with
 * the pointer hits and button looks that go with it. Draw refills one shared geometry object, so
 * the quad readers describe only the latest call. A parent is drawn before its children and
 * siblings in creation order, which lets a test address an image by its quad index.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_geometry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shape_sprites.h"
#include "tests/ui_toolkit/geometry_probe.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

// Draws the canvas and reads back per-image vertex data: every image here is a quad of
// four vertices, in drawing order.
class CanvasTest : public UiTest {
protected:
    const eng::CanvasGeometry& Draw() {
        // The geometry is reused, so it is emptied first to keep the counts to a single drawing.
        geometry.Clear();
        // This is half of 1080 by 1920, so one canvas unit is half a pixel and the canvas centre
        // lies at pixel (270, 480), where the tests aim the pointer.
        canvas->UpdateLayout({540.0f, 960.0f});
        canvas->Populate(geometry);
        return geometry;
    }

    // Reads the first of the quad's four vertices. The index must be below Quads(), since nothing
    // checks it here.
    glm::vec3 EffectOfQuad(std::size_t quad) const { return geometry.Effects()[quad * 4]; }
    glm::vec4 ColorOfQuad(std::size_t quad) const { return geometry.Colors()[quad * 4]; }
    std::size_t Quads() const { return geometry.Positions().size() / 4; }

    eng::CanvasGeometry geometry;
};

TEST_F(CanvasTest, GreyOutGreysItsWholeSubtreeOnlyWhileOn) {
    eng::UiImage* panel = MakeImage("panel", CanvasObject(), {800.0f, 800.0f});
    eng::UiImage* video = MakeImage("video button", panel->GetObject(), {300.0f, 120.0f});
    MakeImage("icon", video->GetObject(), {60.0f, 60.0f});
    auto* grey = video->GetObject().AddComponent<eng::GreyOut>();
    grey->Brightness = 0.6f;

    struct Case {
        const char* name;
        bool on;
        bool enabled;
        bool greyed;
    };
    const Case cases[] = {
        {"on", true, true, true},
        {"switched off", false, true, false},
        {"component disabled", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grey->On = c.on;
        grey->SetEnabled(c.enabled);
        EXPECT_EQ(grey->IsGreyed(), c.greyed);
        Draw();
        ASSERT_EQ(Quads(), 3U);
        // The panel is the parent of the greyed button and must stay untouched, because the effect
        // spreads downwards only.
        EXPECT_EQ(EffectOfQuad(0), glm::vec3(0.0f, 1.0f, 0.0f));
        // The second component carries the Brightness of 0.6 set above; a graphic that is not
        // greyed gets 0, 1, 0.
        const glm::vec3 expected = c.greyed ? glm::vec3(1.0f, 0.6f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_EQ(EffectOfQuad(1), expected);
        // The icon has no GreyOut of its own and takes the effect from the button above it.
        EXPECT_EQ(EffectOfQuad(2), expected);
    }
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndHiddenThingsDrawNothing) {
    eng::UiImage* panel = MakeImage("panel", CanvasObject(), {800.0f, 800.0f});
    panel->Color = {1.0f, 0.5f, 0.25f, 0.8f};
    eng::UiImage* child = MakeImage("child", panel->GetObject(), {100.0f, 100.0f});
    auto* outer = panel->GetObject().AddComponent<eng::CanvasGroup>();
    auto* inner = child->GetObject().AddComponent<eng::CanvasGroup>();
    outer->Alpha = 0.5f;
    inner->Alpha = 0.5f;
    Draw();
    ASSERT_EQ(Quads(), 2U);
    // The image's own alpha times its group: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(ColorOfQuad(0), glm::vec4(1.0f, 0.5f, 0.25f, 0.4f));
    // Both groups apply, 0.5 * 0.5 = 0.25, but the panel's colour and its alpha of 0.8 are not
    // passed on to the child.
    EXPECT_EQ(ColorOfQuad(1), glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));

    // A fully faded group draws nothing but still takes the pointer.
    outer->Alpha = 0.0f;
    EXPECT_EQ(Draw().Positions().size(), 0U);
    EXPECT_EQ(events->Raycast({270.0f, 480.0f}), child);

    outer->Alpha = 1.0f;
    // Disabling an image removes just its own quad, while deactivating the panel's object further
    // down removes the child as well.
    child->SetEnabled(false);
    Draw();
    EXPECT_EQ(Quads(), 1U);
    child->SetEnabled(true);
    panel->GetObject().SetActive(false);
    EXPECT_EQ(Draw().Positions().size(), 0U);
}

TEST_F(CanvasTest, ANestedCanvasSwitchesItsSubtree) {
    eng::RectTransform* popup = MakeRect("popup", CanvasObject(), {600.0f, 400.0f});
    auto* popupCanvas = popup->GetObject().AddComponent<eng::Canvas>();
    MakeImage("dialog", popup->GetObject(), {600.0f, 400.0f});
    EXPECT_FALSE(popupCanvas->IsRoot());
    EXPECT_EQ(eng::Canvas::RootOf(popup->GetObject()), canvas);
    EXPECT_EQ(events->RootCanvases().size(), 1U);
    // Four vertices are the dialog's single quad; the popup's rectangle and canvas draw nothing
    // themselves.
    EXPECT_EQ(Draw().Positions().size(), 4U);
    popupCanvas->SetEnabled(false);
    EXPECT_EQ(Draw().Positions().size(), 0U);
    // Unlike a group faded to zero, a disabled canvas stops taking the pointer too.
    EXPECT_EQ(events->Raycast({270.0f, 480.0f}), nullptr);
}

TEST_F(CanvasTest, GraphicsSharingATextureAndClipShareABatch) {
    const auto panelSprite = eng::ShapeSprites::RoundedRect(20.0f);
    const auto dotSprite = eng::ShapeSprites::Circle(20.0f);
    for (int i = 0; i < 3; ++i) MakeImage("panel", CanvasObject(), {100.0f, 100.0f})->Sprite = panelSprite;
    MakeImage("dot", CanvasObject(), {40.0f, 40.0f})->Sprite = dotSprite;
    // Shares the first three panels' texture, but the dot is drawn in between. Joining their batch
    // would change the drawing order, so a new one begins.
    MakeImage("panel", CanvasObject(), {100.0f, 100.0f})->Sprite = panelSprite;
    eng::UiImage* viewport = MakeImage("viewport", CanvasObject(), {200.0f, 200.0f}, {100.0f, 0.0f});
    viewport->Sprite = panelSprite;
    viewport->GetObject().AddComponent<eng::RectMask>();
    MakeImage("clipped", viewport->GetObject(), {100.0f, 100.0f})->Sprite = panelSprite;

    Draw();
    const auto& batches = geometry.Batches();
    // The batches are the three panels, the dot, the last panel with the viewport, and the clipped
    // child, which needs its own because its clip differs.
    ASSERT_EQ(batches.size(), 4U);
    EXPECT_EQ(batches[0].texture, panelSprite->GetTexture());
    EXPECT_EQ(batches[0].vertexCount, 3U * 4U);
    EXPECT_EQ(batches[1].texture, dotSprite->GetTexture());
    // The viewport itself is not clipped by its own mask, so it joins the panels.
    EXPECT_EQ(batches[2].vertexCount, 2U * 4U);
    EXPECT_FALSE(batches[2].clipped);
    EXPECT_TRUE(batches[3].clipped);
    // In pixels, the viewport's centre is 270 plus 100 units * 0.5 = 320, and its 200 units are
    // 100 wide, so the left edge is at 270.
    EXPECT_EQ(batches[3].clip.x, 270.0f + 50.0f - 50.0f);
    EXPECT_EQ(batches[3].clip.width, 100.0f);
    // The last batch ends exactly where the index list does, so no index is left undrawn.
    EXPECT_EQ(batches[3].firstIndex + batches[3].indexCount, geometry.Indices().size());
}

TEST_F(CanvasTest, ButtonLooksEaseInAndScaleTheWholeButton) {
    eng::UiImage* face = MakeImage("button", CanvasObject(), {400.0f, 200.0f});
    MakeImage("label", face->GetObject(), {200.0f, 100.0f});
    auto* button = face->GetObject().AddComponent<eng::Button>();
    button->Transition = eng::ButtonTransition::Scale;
    Down({270.0f, 480.0f});
    EXPECT_LT(button->LookScale(), 1.0f);
    // Right after the press the scale must still be on its way; a button that jumped straight to
    // PressedScale would fail here.
    EXPECT_GT(button->LookScale(), button->PressedScale);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(button->LookScale(), button->PressedScale);
    // The face and the label on it shrink together around the button's pivot.
    Draw();
    GeometryProbe probe(geometry);
    // The face is the widest graphic, so the overall extent is its own: 400 units are 200 pixels,
    // times the pressed scale.
    EXPECT_NEAR(probe.Max().x - probe.Min().x, 200.0f * button->PressedScale, 1e-3f);
    Up({270.0f, 480.0f});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(button->LookScale(), 1.0f);

    struct Case {
        eng::ButtonTransition transition;
        bool interactable;
        bool held;
        glm::vec4 tint;
    };
    // With Scale, a held button keeps NormalColor because its size shows the press, yet a disabled
    // one is still tinted. None leaves the tint white even when disabled.
    const Case cases[] = {
        {eng::ButtonTransition::ColorTint, true, true, button->PressedColor},
        {eng::ButtonTransition::ColorTint, false, false, button->DisabledColor},
        {eng::ButtonTransition::Scale, false, false, button->DisabledColor},
        {eng::ButtonTransition::Scale, true, true, button->NormalColor},
        {eng::ButtonTransition::None, false, false, glm::vec4(1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transition));
        button->Transition = c.transition;
        button->Interactable = c.interactable;
        if (c.held) Down({270.0f, 480.0f});
        // The looks ease in, so they need time to settle before the exact comparison.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(face->Tint(), c.tint);
        // Releases the button so that the next case does not start with it held.
        if (c.held) Up({270.0f, 480.0f});
    }
}

}  // namespace
