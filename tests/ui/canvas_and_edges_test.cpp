/*
 * Checks two layout helpers in live scenes: a component that sets a canvas scaler's match value
 * from the main camera's aspect, and functions that set or tween the edges of a stretched
 * rectangle. Each runs for real frames, after which the resulting values are read back.
 */
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/rect_edge_extensions.h"
#include "game/ui/tween_helpers.h"

namespace {

TEST(CanvasScaleControllerTest, TallerThanNineBySixteenMatchesWidth) {
    struct Case {
        float aspect;
        float match;
    };
    // 0.5625 is 9 / 16 and exact in binary, so the boundary itself falls reliably on the height
    // side (1), while 0.5624 still gives 0.
    for (const Case c : {Case{0.45f, 0.0f}, Case{0.5624f, 0.0f}, Case{0.5625f, 1.0f}, Case{0.75f, 1.0f}}) {
        eng::Scene scene;
        eng::Object* cameraObject = scene.CreateObject("camera");
        cameraObject->SetTag(eng::Camera::kMainCameraTag);
        cameraObject->AddComponent<eng::Camera>()->SetAspectOverride(c.aspect);
        eng::Object* canvas = scene.CreateObject("canvas");
        auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
        // No case expects 0.5, so a controller that did nothing would fail them all.
        scaler->MatchWidthOrHeight = 0.5f;
        canvas->AddComponent<dye::CanvasScaleController>();
        scene.RunFrame(0.02f);
        EXPECT_EQ(scaler->MatchWidthOrHeight, c.match) << "aspect " << c.aspect;
    }
}

TEST(RectEdgeTest, EdgesAreInsetsAndTheirTweensLandOnThem) {
    eng::Scene scene;
    eng::RectTransform* rect = eng::RectTransform::Create(scene, "bar", nullptr);
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 1.0f};
    rect->SetOffsetMin({0.0f, 5.0f});
    rect->SetOffsetMax({0.0f, -7.0f});

    dye::RectEdgeExtensions::SetLeft(*rect, 12.0f);
    dye::RectEdgeExtensions::SetRight(*rect, 30.0f);
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(12.0f, 5.0f));
    // A right inset is stored negated: 30 becomes an offset of -30. The y values stay as they
    // were.
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-30.0f, -7.0f));

    dye::TweenHelpers::DOOffsetMinX(scene.Tweens(), *rect, 40.0f, 0.1f);
    dye::TweenHelpers::DOOffsetMaxX(scene.Tweens(), *rect, 55.5f, 0.1f, true);
    // Ten frames make 0.2 seconds, twice the length of the tweens.
    for (int i = 0; i < 10; ++i) scene.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 40.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().x, -56.0f) << "snapped to a whole inset";
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 5.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -7.0f);
    EXPECT_EQ(scene.Tweens().KillTarget(rect), 0) << "finished tweens are gone";
}

}  // namespace
