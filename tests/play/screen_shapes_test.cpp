#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/game_scene.h"
#include "game/services/mavro_manager.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/play_area_fitter.h"
#include "tests/play/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

struct Shape {
    const char* name;
    glm::vec2 screen;
    float topInset;
    float bottomInset;
};

// The default window, a 9:16 phone, a 9:20 phone with a notch and a gesture bar, a 3:4 tablet.
const Shape kShapes[] = {
    {"540x960", {540.0f, 960.0f}, 0.0f, 0.0f},
    {"720x1280", {720.0f, 1280.0f}, 0.0f, 0.0f},
    {"1080x2400", {1080.0f, 2400.0f}, 96.0f, 48.0f},
    {"1536x2048", {1536.0f, 2048.0f}, 48.0f, 32.0f},
};

// A whole game scene on one screen shape, two seconds in: the day's first screen is up, the
// banner shown.
class ShapedGame {
public:
    explicit ShapedGame(const Shape& shape) : scene_(1) {
        eng::Input& input = scene_.GetInput();
        input.SetScreenSize(shape.screen);
        safeArea_ = {0.0f, shape.bottomInset, shape.screen.x, shape.screen.y - shape.topInset - shape.bottomInset};
        input.SetSafeArea(safeArea_);
        game_ = std::make_unique<dye::GameScene>(scene_, dye::testing::PlaySceneOptions(dir_.Path()));
        for (int frame = 0; frame < 120; ++frame) scene_.RunFrame(1.0f / 60.0f);
    }

    eng::Scene& GetScene() { return scene_; }
    const eng::Rect& SafeArea() const { return safeArea_; }

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (eng::Object* root : scene_.Roots()) root->GetComponentsInChildren(found, true);
        return found;
    }

private:
    TempDir dir_;
    eng::Scene scene_;
    eng::Rect safeArea_;
    std::unique_ptr<dye::GameScene> game_;
};

TEST(ScreenShapesTest, EveryScreenFitsTheReferenceAndPlaysInTheSafeAreaAboveTheBanner) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ShapedGame game(shape);
        const auto* sdk = dye::MavroManager::Instance(game.GetScene());
        ASSERT_TRUE(sdk);
        const float banner = static_cast<float>(sdk->BannerHeight());
        EXPECT_GT(banner, 0.0f) << "the banner is up";

        // The whole 1080 x 1920 reference layout is on the screen, whatever its shape.
        const auto controllers = game.All<dye::CanvasScaleController>();
        ASSERT_FALSE(controllers.empty());
        for (const dye::CanvasScaleController* controller : controllers) {
            if (!controller->GetObject().ActiveInHierarchy()) continue;
            const auto* scaler = controller->GetObject().GetComponent<eng::CanvasScaler>();
            ASSERT_TRUE(scaler);
            const glm::vec2 units = shape.screen / scaler->ScaleFactorFor(shape.screen);
            EXPECT_GE(units.x, 1080.0f - 0.5f) << controller->GetObject().Name();
            EXPECT_GE(units.y, 1920.0f - 0.5f) << controller->GetObject().Name();
        }

        const eng::Rect& safe = game.SafeArea();
        int shown = 0;
        for (const dye::PlayAreaFitter* fitter : game.All<dye::PlayAreaFitter>()) {
            if (!fitter->GetObject().ActiveInHierarchy()) continue;
            ++shown;
            const eng::Rect area = fitter->GetObject().GetComponent<eng::RectTransform>()->ScreenRect();
            EXPECT_NEAR(area.x, safe.x, 0.5f);
            EXPECT_NEAR(area.Max().x, safe.Max().x, 0.5f);
            EXPECT_NEAR(area.y, safe.y + banner, 0.5f) << "the play area starts on the banner's top";
            EXPECT_NEAR(area.Max().y, safe.Max().y, 0.5f);
        }
        EXPECT_GE(shown, 2) << "the HUD and the level controls";

        // Hidden level controls wait beyond the screen's sides.
        for (const char* name : {"ResetButton", "ConfirmButton"}) {
            const eng::Object* button = game.GetScene().Find(name);
            ASSERT_TRUE(button) << name;
            const eng::Rect rect = button->GetComponent<eng::RectTransform>()->ScreenRect();
            EXPECT_TRUE(rect.Max().x <= 0.0f || rect.x >= shape.screen.x) << name << " peeks in at x " << rect.x;
        }
    }
}

// Where a point a little right of the camera's aim lands, as a fraction of the screen's width.
float SideFraction(const Shape& shape) {
    ShapedGame game(shape);
    const eng::Camera* camera = eng::Camera::Main(game.GetScene());
    const eng::Transform& transform = camera->GetTransform();
    const glm::vec3 point = transform.Position() + transform.Forward() * 10.0f + transform.Right() * 1.5f;
    return camera->WorldToScreenPoint(point)->x / shape.screen.x;
}

TEST(ScreenShapesTest, TallPhonesSeeTheWorkshopAsWideAsNineBySixteenAndTabletsWider) {
    const float nineBySixteen = SideFraction(kShapes[1]);
    EXPECT_NEAR(SideFraction(kShapes[2]), nineBySixteen, 1e-3f) << "nothing is cut off the sides";
    EXPECT_LT(SideFraction(kShapes[3]), nineBySixteen - 0.05f) << "a tablet sees more at its sides";
}

}  // namespace
