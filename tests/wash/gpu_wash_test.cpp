#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/particles/particle_renderer.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/font.h"
#include "game/inventory/in_memory_level_progress_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/models/tub_models.h"
#include "game/phases/unfold_phase.h"
#include "game/phases/wash_phase.h"
#include "game/phases/work_mat.h"
#include "game/scene/unfold_station.h"
#include "game/scene/wash_station.h"
#include "game/scene/workshop_context.h"
#include "game/scene/workshop_set.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/ui_theme.h"
#include "game/ui/zoomable.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/fold.h"
#include "game/workshop/move_tool.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/support/headless_gpu.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/placeholder_phase.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_feedback.h"
#include "tests/support/test_scene_builder.h"

namespace dye::testing {
namespace {

// Width and height in pixels, with y growing upwards. Pointer positions are given in this space,
// so {270, 480} is the middle.
constexpr glm::vec2 kScreen{540.0f, 960.0f};
constexpr float kDt = 1.0f / 60.0f;
constexpr glm::vec4 kPink{0.97f, 0.45f, 0.68f, 1.0f};
constexpr glm::vec4 kTeal{0.12f, 0.7f, 0.7f, 1.0f};
// The work mat's green, as the standard shader lights it on the table.
constexpr glm::vec4 kMatGreen{0.62f, 0.86f, 0.8f, 1.0f};

// Rings of two dyes on white, as a spiral-tied shirt comes out of the paint.
std::shared_ptr<eng::Texture> DyedCloth() {
    constexpr int kSize = 128;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x - kSize / 2);
            const float dy = static_cast<float>(y - kSize / 2);
            // The distance makes rings, one full wave in about 18 pixels, and the angle twists
            // them into a spiral. Its factor must be whole: where atan2 jumps by a full turn the
            // sine moves on by two whole periods, so no seam shows.
            const float wave = std::sin(std::sqrt(dx * dx + dy * dy) * 0.35f + std::atan2(dy, dx) * 2.0f);
            const glm::vec4 dye = wave > 0.0f ? kTeal : kPink;
            // Cloth is white where the wave crosses zero and full dye from 0.625 upwards; a wave
            // of 0.25 gives a mix of 0.4.
            const glm::vec4 color = glm::mix(glm::vec4(1.0f), dye, std::min(1.0f, std::abs(wave) * 1.6f));
            for (int c = 0; c < 4; ++c) {
                // Rows follow one another with four bytes to a pixel, so x = 1, y = 2 starts at (2
                // * 128 + 1) * 4 = 1028. The colours stay within 0 to 1, so the rounded value fits
                // a byte.
                pixels[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(color[c] * 255.0f));
            }
        }
    }
    return std::make_shared<eng::Texture>(kSize, kSize, pixels);
}

// The window has the size of kScreen, so a pixel worked out by OnScreen is the same pixel in the
// picture read back.
eng::Window::Options PhoneWindow() {
    eng::Window::Options options;
    options.width = static_cast<int>(kScreen.x);
    options.height = static_cast<int>(kScreen.y);
    options.headless = true;
    return options;
}

// The workshop as the game builds it, drawn: the set with its sink and mat lid, a stand-in that
// brings a folded, banded and dyed shirt, the wash and unfold stations, and a stand-in after.
class WashShots : public ::testing::Test {
protected:
    // Made before the first fixture is constructed, because the constructor already loads shaders.
    // TubShots inherits both functions and runs them for its own suite, so the pointer is set and
    // cleared more than once.
    static void SetUpTestSuite() { window_ = new eng::Window(PhoneWindow()); }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    WashShots()
        : catalogue(ItemCatalogueLoader::LoadFile(SourceDir() / "assets" / "content" / "items.json")),
          wardrobe(eng::Shader::Load(Shaders() / "shirt.glsl"), eng::Shader::Load(Shaders() / "standard.glsl")),
          tubs(eng::Shader::Load(Shaders() / "standard.glsl"), eng::Shader::Load(Shaders() / "water.glsl")),
          sounds(feedback.Device(), std::filesystem::temp_directory_path()) {
        eng::Log::SetEcho(false);
        // The clip is put in before the theme's button feel is made from this sound.
        tap.Clip = feedback.Clip("tap");
        theme = std::make_shared<UiTheme>(eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf"),
                                          UiTheme::DefaultButtonFeel(tap));
        catalogue.SetTubModels([this](eng::Scene& s, const AquariumInventoryItem& item) { return tubs.Build(s, item); });
        auto level = std::make_unique<Level>();
        level->Model = wardrobe.Find("tshirt", "spiral");
        LevelDay day;
        // The day keeps a plain pointer and the series takes the ownership just below. Moving the
        // unique_ptr does not move the level itself, so the pointer stays good.
        day.Levels.push_back(level.get());
        series.OwnedLevels.push_back(std::move(level));
        series.Days.push_back(std::move(day));
    }

    ~WashShots() override {
        // The renderer refers to both passes and is destroyed after them, so they are taken out
        // first. They are null when a test never got as far as Build.
        if (particles) renderer.RemoveOverlayPass(*particles);
        if (canvases) renderer.RemoveOverlayPass(*canvases);
        // The objects go while the wardrobe, tubs, sounds and other members they were built from
        // are still alive.
        scene.DestroyAll();
    }

    static std::filesystem::path Shaders() { return SourceDir() / "assets" / "shaders"; }

    void Build(const std::string& tubId) {
        scene.GetTime().SetFixedStep(kDt);
        scene.GetInput().SetScreenSize(kScreen);
        scene.GetInput().SetSafeArea({0.0f, 0.0f, kScreen.x, kScreen.y});
        const TestSceneBuilder::Parts parts =
            TestSceneBuilder(scene)
                .Series(series)
                .Services(&progress, &sdk, &popup)
                .Feedback(feedback)
                .EventSystem()
                .SafeArea()
                .Inventory(catalogue, &wardrobe.Collection())
                .Workshop(theme, sounds, Shaders())
                .Build([&](const TestSceneBuilder::Parts& built) {
                    built.camera->ClearColor = {0.99f, 0.9f, 0.84f, 1.0f};
                    built.inventory->SetSelectedAquarium(catalogue.FindItem(tubId));
                    mat = WorkshopSet::Build(scene, built.root, eng::Shader::Load(Shaders() / "standard.glsl")).workMat;
                    start = StandIn(built.phaseParent, "CustomerPhase");
                    // The listener reads the controller member when it fires, and that is filled
                    // only after the builder returns, so no frame may run before then.
                    start->OnStandInEnter.AddListener([this] { controller->LoadNewTShirtModel(*series.OwnedLevels[0]->Model); });
                    const WorkshopContext context = built.Context();
                    wash = WashStation::Build(context, *built.shirtHolder);
                    unfold = UnfoldStation::Build(context, *built.shirtHolder);
                    after = StandIn(built.phaseParent, "SelfiePhase");
                    // The route of the level: each TriggerNextPhase goes one step along this list.
                    built.controller->Phases = {start, wash, unfold, after};
                    // The mat is told of the controller and the wash phase by hand, since it is
                    // built before either of them is linked to it; it lies over the sink outside
                    // the wash and is away during it.
                    mat->LevelController = built.controller;
                    mat->WashPhase = wash;
                });
        camera = parts.camera;
        controller = parts.controller;
        particles = std::make_unique<eng::ParticleRenderer>(scene, Shaders());
        canvases = std::make_unique<eng::CanvasRenderer>(scene, Shaders());
        renderer.AddOverlayPass(*particles, eng::Renderer::kParticlesPassOrder);
        renderer.AddOverlayPass(*canvases, eng::Renderer::kCanvasPassOrder);
    }

    PlaceholderPhase* StandIn(eng::Object* parent, const char* name) {
        eng::Object* object = scene.CreateObject(name, parent);
        object->AddComponent<Zoomable>();
        auto* phase = object->AddComponent<PlaceholderPhase>(name);
        phase->DontJump = true;
        return phase;
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame(kDt);
            // Input is turned over after the frame and not before it, so a pointer event set
            // between two calls still reaches the next frame.
            scene.GetInput().BeginFrame();
        }
    }
    // The added half rounds to the nearest frame: 0.4 seconds is 24 frames, where cutting off
    // could give 23 through float error.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kDt + 0.5f)); }
    // Gives up after 900 frames, fifteen seconds, by default. The condition is asked once more at
    // the end, so a change made by the last frame still counts.
    template <class Condition>
    bool RunUntil(Condition condition, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Run();
        return condition();
    }

    // The shirt as the paint phase leaves it: folded, banded, tightened and dyed in two colours.
    void BringDyedShirt() {
        ASSERT_TRUE(RunUntil([&] { return start->HasEnteredPhase && controller->TShirtController; }));
        Run(2);
        TShirtController& shirt = *controller->TShirtController;
        shirt.Fold->SetFold(1.0f);
        // Comes after the fold is set, so that the collider is taken from the folded shape and not
        // from the flat one.
        shirt.Fold->SetMeshCollider();
        for (const eng::Ref<eng::Animator>& band : shirt.RubberBandsAnimators) band->SetTrigger("Tie");
        shirt.TShirtAnimator->SetTrigger("Tighten");
        shirt.TShirtAnimator->SetBool("IsTighten", true);
        shirt.SetFluidTexture(DyedCloth());
        // The same two dyes that DyedCloth paints, so the recorded colours agree with the picture
        // on the cloth.
        shirt.UsedColors = {kPink, kTeal};
        // Ninety frames for the bands and the tightening to play out.
        RunSeconds(1.5f);
    }

    void EnterWash() {
        BringDyedShirt();
        controller->TriggerNextPhase(false, true);
        // This ends only the helper, so a test that calls it would still run its next lines.
        ASSERT_TRUE(RunUntil([&] { return wash->HasEnteredPhase; })) << "the wash never entered";
        RunSeconds(0.5f);
    }

    // A swipe from 0.7 of the screen height down to the bottom of the dip, the finger kept down.
    void DipToTheBottom() {
        // From y = 672 to 288 in sixteen moves of 24 pixels with a frame after each, so the drag
        // is seen as a movement and not as a jump. A caller that goes on to lift the shirt starts
        // from that height.
        const glm::vec2 top{270.0f, 0.7f * kScreen.y};
        scene.GetInput().PointerDown(top);
        Run();
        for (int i = 1; i <= 16; ++i) {
            scene.GetInput().PointerMove(top - glm::vec2(0.0f, 0.4f * kScreen.y * static_cast<float>(i) / 16.0f));
            Run();
        }
    }

    eng::Image Shoot(const std::string& name) {
        renderer.Render(scene, glm::ivec2(kScreen));
        eng::Image picture;
        EXPECT_TRUE(window_->ReadPixels(picture));
        const std::filesystem::path folder = "/work/shots/wash";
        // An error while making the folder is ignored on purpose: if there is no folder
        // afterwards, the picture goes to the temporary directory instead.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::filesystem::path output = std::filesystem::is_directory(folder)
                                                 ? folder / (name + ".png")
                                                 : std::filesystem::path(::testing::TempDir()) / (name + ".png");
        eng::ImageCodec::WritePng(output, picture);
        std::cout << "Wash picture: " << output.string() << "\n";
        return picture;
    }

    // Where a world point lands on the screen, in pixels from the lower left.
    glm::ivec2 OnScreen(glm::vec3 world) const {
        const glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
        // Dividing by w applies the perspective and gives -1 to 1 on each axis, which is then
        // scaled to pixels: (0, 0) lands on (270, 480). The point has to be in front of the camera
        // and inside the view.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc * 0.5f + 0.5f) * kScreen);
    }
    // Gives whatever is drawn at that pixel. Something standing in front of the point hides it, so
    // callers choose points with a clear line to the camera.
    glm::vec4 ColourAt(const eng::Image& picture, glm::vec3 world) const {
        const glm::ivec2 pixel = OnScreen(world);
        return PixelColor(picture, pixel.x, pixel.y);
    }

    static eng::Window* window_;

    TestFeedback feedback;
    SoundData tap;
    ItemCatalogue catalogue;
    ShirtWardrobe wardrobe;
    TubModels tubs;
    eng::AudioClipLibrary sounds;
    std::shared_ptr<UiTheme> theme;
    InMemoryLevelProgressStore progress;
    LevelSeries series;
    // The SDK and the popup below are given this scene's trace, so they must be declared after it.
    eng::Scene scene{5};
    InMemorySdkFacade sdk{scene.GetTrace()};
    InMemoryConfirmationPopup popup{scene.GetTrace()};
    eng::Renderer renderer;
    std::unique_ptr<eng::ParticleRenderer> particles;
    std::unique_ptr<eng::CanvasRenderer> canvases;

    // Filled by Build and null before it. The objects belong to the scene, so nothing here deletes
    // them.
    eng::Camera* camera = nullptr;
    WorkMat* mat = nullptr;
    LevelController* controller = nullptr;
    PlaceholderPhase* start = nullptr;
    WashPhase* wash = nullptr;
    UnfoldPhase* unfold = nullptr;
    PlaceholderPhase* after = nullptr;
};

eng::Window* WashShots::window_ = nullptr;

// A corner of the opening that no shirt covers, just above the table top.
constexpr glm::vec3 kOpeningCorner{TubModels::kOpeningHalfSize - 0.1f, 0.03f, -(TubModels::kOpeningHalfSize - 0.1f)};

// Alpha is left out. A difference of 0.1 in each channel gives about 0.17, which passes as the
// same colour under the limit of 0.2 used below.
float Distance(glm::vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

TEST_F(WashShots, TheMatLidsTheSinkOutsideTheWashAndMakesWayForIt) {
    Build("tub_plastic");
    BringDyedShirt();
    const eng::Image lidded = Shoot("workshop_lidded");
    EXPECT_FALSE(mat->IsAway());
    EXPECT_LT(Distance(ColourAt(lidded, kOpeningCorner), kMatGreen), 0.2f) << "the mat covers the opening";

    // The steps of EnterWash are written out because the picture with the lid on has to be taken
    // between bringing the shirt and moving on.
    controller->TriggerNextPhase(false, true);
    ASSERT_TRUE(RunUntil([&] { return wash->HasEnteredPhase; }));
    RunSeconds(0.5f);
    EXPECT_TRUE(mat->IsAway());
    const eng::Image open = Shoot("wash_before_dip");
    // A point on the water 1.2 from the middle, farther out than the shirt reaches, so its cloth
    // does not colour the reading.
    const glm::vec4 water = ColourAt(open, {0.0f, TubModels::kWaterY, -1.2f});
    EXPECT_GT(water.b, water.r + 0.1f) << "clean water shows in the open sink";
    EXPECT_GT(Distance(ColourAt(open, kOpeningCorner), kMatGreen), 0.2f) << "the mat is off the opening";
}

// The parameter is the id of a tub in the catalogue and also names the picture, so each tub gets a
// file of its own.
class TubShots : public WashShots, public ::testing::WithParamInterface<const char*> {};

TEST_P(TubShots, TheDippedShirtDyesTheWater) {
    Build(GetParam());
    EnterWash();
    DipToTheBottom();
    // If the drag stopped short of the end, the colours below would say nothing about a full dip.
    ASSERT_TRUE(wash->MoveTool->HasReachedEnd());
    // The splash still in the air, the dyes swirling in.
    RunSeconds(0.4f);
    const eng::Image picture = Shoot(GetParam());
    // Round the shirt the blue water has begun to turn pink (the teal is too near the water's own
    // colour to tell apart on screen).
    bool pink = false;
    // Sixteen steps of 0.3927, an eighth of pi, go once round a circle of radius 0.7 on the water.
    // The dye spreads unevenly, so a single point with more red than blue is enough.
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 0.3927f;
        const glm::vec4 water =
            ColourAt(picture, {0.7f * std::cos(angle), TubModels::kWaterY, 0.7f * std::sin(angle)});
        pink = pink || water.r > water.b;
    }
    EXPECT_TRUE(pink);
}

// The id becomes the end of the test's name, which may hold only letters, digits and underscores
// and must differ for each value.
INSTANTIATE_TEST_SUITE_P(EveryTub, TubShots, ::testing::Values("tub_plastic", "tub_wooden", "tub_enamel", "tub_glass"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(WashShots, TheUnfoldBurstsConfettiOverTheLiddedTable) {
    Build("tub_plastic");
    EnterWash();
    DipToTheBottom();
    // The shirt stays under for 72 frames before it is drawn up.
    RunSeconds(1.2f);
    for (int i = 15; i >= 0; --i) {
        // Counting i down from 15 to 0 takes the finger from 288, where the dip ended, up to 672.
        // The first move changes nothing, so the lift starts without a jump.
        scene.GetInput().PointerMove({270.0f, (0.3f + 0.4f * (1.0f - static_cast<float>(i) / 15.0f)) * kScreen.y});
        Run();
    }
    // Released where the last move ended, so letting go adds no movement of its own.
    scene.GetInput().PointerUp({270.0f, 0.7f * kScreen.y});
    ASSERT_TRUE(RunUntil([&] { return unfold->HasEnteredPhase; }));
    EXPECT_FALSE(mat->IsAway());
    scene.GetInput().PointerDown({270.0f, 480.0f});
    Run();
    scene.GetInput().PointerUp({270.0f, 480.0f});
    // The count of "Release" triggers shows when the shirt begins to open; the picture is then
    // taken 27 frames later, with the confetti in the air.
    ASSERT_TRUE(RunUntil([&] { return controller->TShirtController->TShirtAnimator->TriggerCount("Release") > 0; }));
    RunSeconds(0.45f);
    Shoot("unfold_confetti");
    // Compared exactly, so a mat that is still on its way back does not pass. The picture above is
    // only written out, and no colour in it is checked.
    EXPECT_EQ(mat->GetTransform().LocalPosition(), mat->CoveringPosition) << "the lid is back";
}

}  // namespace
}  // namespace dye::testing
