#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/services/mavro_manager.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/play_area_fitter.h"
#include "tests/play/game_process.h"
#include "tests/support/fixture_assets.h"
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
            // A hidden popup switches its canvas off, and an unlaid canvas spans nothing yet.
            const eng::Canvas* canvas = eng::Canvas::RootOf(fitter->GetObject());
            if (!fitter->GetObject().ActiveInHierarchy() || !canvas->IsActiveAndEnabled()) continue;
            ++shown;
            const eng::Rect area = fitter->GetObject().GetComponent<eng::RectTransform>()->ScreenRect();
            const std::string& screen = fitter->GetObject().Parent()->Name();
            EXPECT_NEAR(area.x, safe.x, 0.5f) << screen;
            EXPECT_NEAR(area.Max().x, safe.Max().x, 0.5f) << screen;
            EXPECT_NEAR(area.y, safe.y + banner, 0.5f) << screen << ": the play area starts on the banner's top";
            EXPECT_NEAR(area.Max().y, safe.Max().y, 0.5f) << screen;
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

// Two days through every screen with buttons: level 0 goes straight to the fold and the result
// screen; the next level opens on the customer (her request, the shop and collections buttons),
// ends with a tool box and brings a VIP customer (her offer, the outfit and tie strips, her
// gift), and the day ends on the tip jar; the second day opens on the shop, its customer once more;
// the tour ends as the day's second level begins.
constexpr const char* kTourSeries = R"({"levels": {
    "warm": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "required_colors": ["blue"]},
    "host": {"outfit": "tshirt", "tie": "accordion", "girl": "zoe", "required_colors": ["red"],
             "tool_box_after_level": true, "vip_client_after_level": true, "vip_girl": "stella"},
    "next": {"outfit": "tank_top", "tie": "accordion", "girl": "ava", "required_colors": ["pink"]},
    "last": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "required_colors": ["blue"]}},
  "days": [{"levels": ["warm", "host"]}, {"levels": ["next", "last"]}]})";
constexpr int kTourSeed = 4;
constexpr int kTourFrames = 24000;
constexpr float kFrame = 1.0f / 60.0f;

// The rectangle of the object left visible by the masks above it; empty (zero width) when none is.
eng::Rect Unmasked(const eng::Object& object) {
    eng::Rect rect = object.GetComponent<eng::RectTransform>()->ScreenRect();
    for (const eng::Object* above = object.Parent(); above; above = above->Parent()) {
        if (!above->GetComponent<eng::RectMask>()) continue;
        const eng::Rect mask = above->GetComponent<eng::RectTransform>()->ScreenRect();
        const glm::vec2 low = glm::max(glm::vec2(rect.x, rect.y), glm::vec2(mask.x, mask.y));
        const glm::vec2 high = glm::min(rect.Max(), mask.Max());
        rect = {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
    }
    return rect;
}

bool UnderTheSdk(const eng::Object& object) {
    for (const eng::Object* above = &object; above; above = above->Parent()) {
        if (above->Name() == "PublisherSdk") return true;
    }
    return false;
}

// The bot plays the two days on one shape. Each time its finger goes down on a button, every
// button of that screen the player can see, but for a backdrop over the whole screen, must lie in
// the safe area above the banner; and each screen on the way must have been pressed on.
class ScreenShapesTourTest : public ::testing::Test {
protected:
    void Tour(const Shape& shape);

    void CheckPressedScreen(eng::Scene& scene, const eng::Rect& safe, glm::vec2 screen) {
        auto* events = scene.FindComponent<eng::EventSystem>();
        eng::Graphic* hit = events ? events->Raycast(scene.GetInput().PointerPosition()) : nullptr;
        const eng::Object* pressed = hit ? &hit->GetObject() : nullptr;
        while (pressed && !pressed->GetComponent<eng::Button>()) pressed = pressed->Parent();
        if (!pressed || UnderTheSdk(*pressed)) return;
        pressedNames.insert(pressed->Name());
        const eng::Canvas* canvas = eng::Canvas::RootOf(*pressed);
        if (!canvas) return;
        const float banner = static_cast<float>(dye::MavroManager::Instance(scene)->BannerHeight());
        std::vector<eng::Button*> buttons;
        canvas->GetObject().GetComponentsInChildren(buttons);
        for (const eng::Button* button : buttons) {
            const eng::Object& object = button->GetObject();
            const eng::Rect rect = Unmasked(object);
            const bool wholeScreen = rect.width >= screen.x - 0.5f && rect.height >= screen.y - 0.5f;
            const bool onScreen = rect.width > 0.0f && rect.height > 0.0f && rect.Max().x > 0.0f && rect.x < screen.x &&
                                  rect.Max().y > 0.0f && rect.y < screen.y;
            if (wholeScreen || !onScreen) continue;
            ++checked[canvas->GetObject().Name()];
            const bool inside = rect.x >= safe.x - 0.5f && rect.Max().x <= safe.Max().x + 0.5f &&
                                rect.y >= safe.y + banner - 0.5f && rect.Max().y <= safe.Max().y + 0.5f;
            if (inside) continue;
            std::ostringstream fault;
            fault << canvas->GetObject().Name() << "/" << object.Name() << " at (" << rect.x << ", " << rect.y << ") "
                  << rect.width << " x " << rect.height << ", pressing " << pressed->Name();
            faults.insert(fault.str());
        }
    }

    std::set<std::string> pressedNames;
    std::map<std::string, int> checked;
    std::set<std::string> faults;
};

void ScreenShapesTourTest::Tour(const Shape& shape) {
    const TempDir dir;
    eng::Scene scene{kTourSeed};
    eng::Input& input = scene.GetInput();
    input.SetScreenSize(shape.screen);
    const eng::Rect safe{0.0f, shape.bottomInset, shape.screen.x, shape.screen.y - shape.topInset - shape.bottomInset};
    input.SetSafeArea(safe);
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(dir.Path());
    options.assetsDir = dye::testing::AssetsWithSeries(dir, kTourSeries);
    options.seed = kTourSeed;
    dye::GameScene game(scene, options);
    dye::AutoplayBot bot(scene, game.Controller(), kTourSeed);
    dye::LevelController& controller = game.Controller();
    double time = 0.0;
    for (int frame = 0; frame < kTourFrames; ++frame) {
        if (controller.CurrentLevel && controller.GetCurrentGlobalLevelIndex() == 3) break;
        time += kFrame;
        bot.Feed(time, input);
        if (input.PointerWentDown()) CheckPressedScreen(scene, safe, shape.screen);
        scene.RunFrame(kFrame);
    }
    EXPECT_GE(controller.GetCurrentGlobalLevelIndex(), 3) << "the bot did not finish the two days" << (controller.GetCurrentPhase() ? controller.GetCurrentPhase()->GetObject().Name() : "none") << ::testing::PrintToString(pressedNames);

    std::ostringstream seen;
    for (const auto& [canvas, count] : checked) seen << canvas << " " << count << "; ";
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults) << "\nchecked: " << seen.str();
    // The screens on the way, each known by a button the bot presses on it.
    const std::vector<std::vector<std::string>> screens = {
        {"StartVipButton", "SkipVipButton"},   {"InventorySelectorButton"},       {"ClaimVipRewardButton"},
        {"RVButton", "SkipRVButton", "ReplayButton"}, {"ToolBoxClaimButton", "ToolBoxSkipButton"},
        {"TipJarButton", "TipJarSkipButton"}, {"StartNewDayButton", "StartDayButton"}, {"StartButton"},
        {"CollectionsCloseButton"},
    };
    for (const std::vector<std::string>& either : screens) {
        EXPECT_TRUE(std::any_of(either.begin(), either.end(), [&](const std::string& name) { return pressedNames.count(name) > 0; }))
            << "no press on the screen of " << either.front() << "; pressed: " << ::testing::PrintToString(pressedNames);
    }
}

TEST_F(ScreenShapesTourTest, TheDefaultWindowKeepsEveryButtonInThePlayArea) { Tour(kShapes[0]); }
TEST_F(ScreenShapesTourTest, ANineBySixteenPhoneKeepsEveryButtonInThePlayArea) { Tour(kShapes[1]); }
TEST_F(ScreenShapesTourTest, ATallPhoneWithANotchKeepsEveryButtonInThePlayArea) { Tour(kShapes[2]); }
TEST_F(ScreenShapesTourTest, ATabletKeepsEveryButtonInThePlayArea) { Tour(kShapes[3]); }

}  // namespace
