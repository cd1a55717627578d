#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/mesh.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/play/game_process.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The folded bundle's extent on the screen, in pixels, through the main camera.
struct ScreenBox {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
};

ScreenBox BundleOnScreen(eng::Scene& scene, const dye::TShirtController& shirt) {
    eng::Mesh baked("bundle");
    shirt.Fold->Renderer->BakeMesh(baked);
    const eng::Transform& cloth = shirt.Fold->Renderer->GetObject().GetTransform();
    const eng::Camera* camera = eng::Camera::Main(scene);
    ScreenBox box;
    for (const glm::vec3& local : baked.Positions()) {
        const std::optional<glm::vec2> at = camera->WorldToScreenPoint(cloth.Position() + cloth.Rotation() * local);
        if (!at) continue;
        box.low = glm::min(box.low, *at);
        box.high = glm::max(box.high, *at);
    }
    return box;
}

// Every tie, as the levels bring them, folded and banded by the bot through the pointer: once the
// paint view has moved in, the bundle fills a comfortable part of the screen between the
// customer's request at the top and the dye row at the bottom, and the bottle is drawn as large
// whatever the distance its view stands at.
TEST(PaintFramingPlayTest, EveryTiesBundleFillsTheScreenBetweenTheRequestAndTheDyes) {
    const TempDir data;
    eng::Scene scene{2};
    dye::GameScene game(scene, dye::testing::PlaySceneOptions(data));
    dye::LevelController& controller = game.Controller();
    const glm::vec2 screen = scene.GetInput().ScreenSize();
    float bottleSize = 0.0f;
    for (int level = 0; level < 6; ++level) {
        controller.LoadLevel(game.Series().GetLevel(level));
        dye::AutoplayBot bot(scene, controller, 4);
        double time = scene.GetTime().TimeSinceStart();
        const auto inPaint = [&] {
            const dye::LevelPhase* phase = controller.GetCurrentPhase();
            return phase && phase->PhaseName() == std::string("PaintPhase") && phase->HasEnteredPhase;
        };
        for (int frame = 0; frame < 60 * 40 && !inPaint(); ++frame) {
            time += kFrame;
            bot.Feed(time, scene.GetInput());
            scene.RunFrame(kFrame);
        }
        const std::string tie = controller.CurrentLevel->Model->TieInventoryItem;
        SCOPED_TRACE(tie);
        ASSERT_TRUE(inPaint()) << "the bot did not reach the painting";
        const ScreenBox box = BundleOnScreen(scene, *controller.TShirtController);
        const glm::vec2 size = (box.high - box.low) / screen;
        EXPECT_GT(std::max(size.x, size.y * 1.5f), 0.4f) << "width " << size.x << ", height " << size.y;
        EXPECT_LT(size.x, 0.8f);
        EXPECT_GT(box.low.x, 0.0f);
        EXPECT_LT(box.high.x, screen.x);
        // Clear of the dye row below (its top a third of the way up) and of the screen's top.
        EXPECT_GT(box.low.y, screen.y * 0.3f);
        EXPECT_LT(box.high.y, screen.y * 0.85f);

        const eng::Object* pivot = controller.FluidPaintTool->ModelRotationPivot.Get();
        ASSERT_NE(pivot, nullptr);
        const float scale = pivot->GetTransform().LocalScale().x;
        const float apparent = scale / controller.FluidPaintTool->DistanceFromCamera;
        if (bottleSize == 0.0f) bottleSize = apparent;
        EXPECT_NEAR(apparent, bottleSize, bottleSize * 0.01f) << "the bottle's size on screen";
    }
}

}  // namespace
