#include <gtest/gtest.h>

#include "engine/ui/canvas_renderer.h"
#include "engine/ui/text.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/themed_button.h"
#include "game/ui/widget_templates.h"
#include "tests/support/canvas_picture_test.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

// Draws the skip-level question over a plain workshop screen on llvmpipe at 540 x 960, checks
// what landed where, and leaves the picture in the build folder to be looked at.
class GpuPopupTest : public CanvasPictureTest<WidgetTest> {
protected:
    // What the game shows behind the dialog: a money pill and a big button.
    void BuildWorkshopScreen() {
        scene
            .Instantiate(WidgetTemplates::MakePillButton(theme, "Play", "Next", UiTheme::kOrange, UiTheme::kOrangeDeep,
                                                         {640.0f, 170.0f}),
                         &gameCanvas->GetObject())
            ->GetObject()
            .GetComponent<eng::RectTransform>()
            ->AnchoredPosition = {0.0f, -700.0f};
        eng::RectTransform* money = eng::RectTransform::Create(scene, "Money", &gameCanvas->GetObject());
        money->SizeDelta = {340.0f, 110.0f};
        money->AnchoredPosition = {-300.0f, 840.0f};
        auto* pill = money->GetObject().AddComponent<eng::UiImage>();
        pill->Sprite = theme->PillSprite();
        pill->Type = eng::ImageType::Sliced;
        pill->Color = UiTheme::kPaper;
    }

};

TEST_F(GpuPopupTest, TheDialogReadsClearlyOverADimmedGame) {
    BuildWorkshopScreen();
    ConfirmationPopup* popup = scene.Instantiate(WidgetTemplates::MakeConfirmationPopup(theme));
    Frame();
    ConfirmationPopup::Builder()
        .SetMessage("Are you sure you want to skip this level?\n\nYou will lose your free rewards.")
        .SetPositiveButton("Yes", nullptr)
        .SetNegativeButton("No", nullptr)
        .SetCancelable(true)
        .Show(scene);
    RunSeconds(0.5f);
    ASSERT_TRUE(popup->Shown);

    eng::CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
    ASSERT_TRUE(DrawCanvases(renderer, UiTheme::kCream));
    KeepPicture("widgets_popup.png", "Popup");

    // The backdrop dims the game evenly.
    const glm::vec4 dimmed =
        UiTheme::kCream * (1.0f - UiTheme::kBackdrop.a) + UiTheme::kBackdrop * UiTheme::kBackdrop.a;
    ExpectColor(At(500, 940), dimmed, 0.02f);
    ExpectColor(At(20, 20), dimmed, 0.02f);
    // The button's face, clear of its label.
    EXPECT_LT(At(150, 130).g, UiTheme::kOrange.g - 0.2f) << "the game's button is dimmed too";

    // The panel's face, and its soft shadow just under its bottom edge (y = 310).
    ExpectColor(At(60, 440), UiTheme::kPaper, 0.02f);
    EXPECT_LT(At(270, 304).r, dimmed.r - 0.03f);
    EXPECT_GT(At(270, 290).r, At(270, 304).r) << "the shadow fades out";

    // The two pills in their colours, "No" left and "Yes" right, with white outlined labels.
    ExpectColor(At(89, 385), UiTheme::kCoral, 0.03f);
    ExpectColor(At(301, 385), UiTheme::kGreen, 0.03f);
    int white = 0;
    for (int y = 370; y < 402; ++y) {
        for (int x = 346; x < 406; ++x) {
            const glm::vec4 c = At(x, y);
            white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f ? 1 : 0;
        }
    }
    EXPECT_GT(white, 120);

    // The question in dark ink, on three lines between the panel's top and the buttons.
    int inkRows = 0;
    for (int y = 440; y < 680; ++y) {
        int ink = 0;
        for (int x = 60; x < 480; ++x) ink += At(x, y).r < 0.55f ? 1 : 0;
        inkRows += ink > 8 ? 1 : 0;
    }
    EXPECT_GT(inkRows, 60);
}

}  // namespace
}  // namespace dye::testing
