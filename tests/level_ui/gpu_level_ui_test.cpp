#include <gtest/gtest.h>

#include "engine/ui/canvas_renderer.h"
#include "game/ui/level_controls.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/tutorial.h"
#include "game/ui/zoomable.h"
#include "tests/support/canvas_picture_test.h"
#include "tests/support/placeholder_phase.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

// Draws the shown controls and the tap hint on llvmpipe at 540 x 960 and leaves the picture in
// the build folder to be looked at.
using GpuLevelUiTest = CanvasPictureTest<WidgetTest>;

TEST_F(GpuLevelUiTest, ControlsAndTheTapHintReadOverTheWorkshop) {
    auto* controls = scene.Instantiate(LevelUiTemplates::MakeLevelControls(theme));
    auto* tutorial = scene.Instantiate(LevelUiTemplates::MakeTutorial());
    tutorial->Preferences = &feedback.Preferences();
    eng::Object* phase = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        phase = scene.CreateObject("RubberBandsPhase");
        phase->AddComponent<Zoomable>();
        phase->AddComponent<PlaceholderPhase>("RubberBandsPhase");
    }
    Frame();
    controls->StartRoutine(controls->ShowRoutine(true));
    tutorial->ShowRubberBands(*phase->GetComponent<PlaceholderPhase>());
    RunSeconds(0.5f);

    eng::CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
    ASSERT_TRUE(DrawCanvases(renderer, UiTheme::kCream));
    KeepPicture("level_ui_controls.png", "Level controls");

    // Button centres: x = 270 -+ 185, y = half the controls' height (canvas units are half
    // pixels; with no banner the play area reaches the screen's foot).
    const int centre = static_cast<int>(LevelUiTemplates::kControlsBottom * 0.5f);
    const glm::vec4 reset = At(85 - 35, centre);
    const glm::vec4 confirm = At(455 + 35, centre);
    EXPECT_GT(reset.r, reset.g + 0.3f) << "coral";
    EXPECT_GT(confirm.g, confirm.r + 0.2f) << "green";
    // The glyphs are white.
    EXPECT_GT(At(449, centre - 15).r + At(463, centre + 1).r, 1.9f);
    // The hand's skin and ink outline lie below the fingertip, beside the screen's centre.
    const glm::ivec2 tip = glm::ivec2(270, 480) + glm::ivec2(LevelUiTemplates::kTapAt * 0.5f);
    int ink = 0;
    for (int y = tip.y - 140; y < tip.y; ++y) {
        for (int x = tip.x - 50; x < tip.x + 50; ++x) ink += At(x, y).r < 0.5f ? 1 : 0;
    }
    EXPECT_GT(ink, 150);
}

}  // namespace
}  // namespace dye::testing
