/*
 * Draws small scenes through the renderer into one off-screen window and compares single pixels
 * with the colours expected there. The tests place quads and cameras, run a frame, and mostly find
 * the pixel to look at by projecting a world point through the camera that drew it. They cover
 * draw order, blending, culling, material copies, several cameras, render targets, lighting and
 * overlay passes. The window, and with it the GL context, is shared by the whole suite, while the
 * fixture's scene and renderer are new for each test.
 */
#include <GLES3/gl3.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/i_render_pass.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"
#include "tests/render/render_scene.h"

namespace {

using render_test::Near;
using render_test::PixelAt;
using render_test::RenderScene;
using render_test::Rgb;

constexpr glm::ivec2 kScreen{32, 48};
constexpr glm::vec4 kBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// One small off-screen window for the suite; each test builds its own scene.
class RendererTest : public ::testing::Test {
protected:
    // The window is created before the first test and released after the last, so each fixture's
    // scene and renderer are destroyed while the GL context still exists.
    static void SetUpTestSuite() {
        eng::Window::Options options;
        options.width = kScreen.x;
        options.height = kScreen.y;
        options.headless = true;
        window_ = std::make_unique<eng::Window>(options);
    }
    static void TearDownTestSuite() { window_.reset(); }

    // No app is running here to report the window's size, so it is set by hand. The camera takes
    // its aspect from it: 32 / 48, about 0.67.
    void SetUp() override { scene_.Get().GetInput().SetScreenSize(glm::vec2(kScreen)); }

    eng::Camera* MainCamera() {
        eng::Camera* camera = scene_.AddCamera("camera");
        camera->ClearColor = kBackground;
        return camera;
    }

    // Renders one frame the way the app does and reads the screen back.
    eng::Image RenderFrame() {
        scene_.Get().RunFrame(1.0f / 60.0f);
        renderer_.Render(scene_.Get(), kScreen);
        eng::Image screen;
        // Pixels are read before the swap, because the back buffer's contents are undefined
        // afterwards.
        EXPECT_TRUE(window_->ReadPixels(screen));
        window_->SwapBuffers();
        return screen;
    }

    Rgb ColorAt(const eng::Image& screen, const eng::Camera& camera, glm::vec3 world) const {
        return PixelAt(screen, RenderScene::PixelOf(camera, world, kScreen));
    }

    static std::unique_ptr<eng::Window> window_;
    RenderScene scene_;
    eng::Renderer renderer_;
};

std::unique_ptr<eng::Window> RendererTest::window_;

TEST_F(RendererTest, NearerOpaqueQuadsHideFartherOnesWhateverTheirOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near quad created first" : "far quad created first");
        RenderScene scene;
        scene.Get().GetInput().SetScreenSize(glm::vec2(kScreen));
        eng::Camera* camera = scene.AddCamera("camera");
        camera->ClearColor = kBackground;
        // The near quad covers the middle; the far one is larger and shows round it.
        const auto addNear = [&] { scene.AddQuad("near", {0, 0, 4}, 1.0f, scene.Unlit(kRed)); };
        const auto addFar = [&] { scene.AddQuad("far", {0, 0, 8}, 4.0f, scene.Unlit(kGreen)); };
        if (nearFirst) {
            addNear();
            addFar();
        } else {
            addFar();
            addNear();
        }
        scene.Get().RunFrame(1.0f / 60.0f);
        renderer_.Render(scene.Get(), kScreen);
        eng::Image screen;
        ASSERT_TRUE(window_->ReadPixels(screen));
        window_->SwapBuffers();

        const auto at = [&](glm::vec3 world) { return PixelAt(screen, RenderScene::PixelOf(*camera, world, kScreen)); };
        EXPECT_EQ(at({0, 0, 4}), (Rgb{255, 0, 0}));
        // The line of sight to this point crosses z = 4 at (0.75, 0.75), outside the near quad's
        // half size of 0.5, so the far quad is seen.
        EXPECT_EQ(at({1.5f, 1.5f, 8}), (Rgb{0, 255, 0}));
        EXPECT_EQ(PixelAt(screen, {0, 0}), (Rgb{0, 0, 0}));
    }
}

TEST_F(RendererTest, TheViewIsLeftHandedLikeTheContentIsAuthored) {
    RenderScene scene;
    scene.Get().GetInput().SetScreenSize(glm::vec2(kScreen));
    eng::Camera* camera = scene.AddCamera("camera");
    camera->ClearColor = kBackground;
    scene.AddQuad("right", {1.0f, 0, 5}, 0.8f, scene.Unlit(kRed));
    scene.AddQuad("up", {0, 1.0f, 5}, 0.8f, scene.Unlit(kGreen));
    scene.Get().RunFrame(1.0f / 60.0f);
    renderer_.Render(scene.Get(), kScreen);
    eng::Image screen;
    ASSERT_TRUE(window_->ReadPixels(screen));
    window_->SwapBuffers();

    // Looking down +z, +x is on the right of the screen and +y at the top.
    const glm::ivec2 right = RenderScene::PixelOf(*camera, {1.0f, 0, 5}, kScreen);
    const glm::ivec2 up = RenderScene::PixelOf(*camera, {0, 1.0f, 5}, kScreen);
    // PixelOf uses the camera's own matrices, so a mirrored view would move the expected pixel as
    // well. These two comparisons tie the directions to the screen: right of column 16, and above
    // row 24, as rows count from the top.
    EXPECT_GT(right.x, kScreen.x / 2);
    EXPECT_LT(up.y, kScreen.y / 2);
    EXPECT_EQ(PixelAt(screen, right), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(screen, up), (Rgb{0, 255, 0}));
}

TEST_F(RendererTest, TransparentQuadsBlendFarthestFirstAfterTheOpaqueOnes) {
    eng::Camera* camera = MainCamera();
    const glm::vec4 halfGreen{0.0f, 1.0f, 0.0f, 0.5f};
    const glm::vec4 halfBlue{0.0f, 0.0f, 1.0f, 0.5f};
    // Created nearest first, so only sorting draws them in the right order; the opaque
    // quad comes last and the transparent ones must still land over it.
    scene_.AddQuad("near glass", {0, 0, 3}, 0.6f, scene_.Unlit(halfGreen, true), eng::RenderQueue::Transparent);
    scene_.AddQuad("far glass", {0, 0, 5}, 2.0f, scene_.Unlit(halfBlue, true), eng::RenderQueue::Transparent);
    // This one lies behind the wall: the sight line through (-1.6, 0, 7) meets z = 9 at about x =
    // -2.06, within its span of -2.5 to -1.5.
    scene_.AddQuad("hidden glass", {-2, 0, 9}, 1.0f, scene_.Unlit(halfGreen, true), eng::RenderQueue::Transparent);
    scene_.AddQuad("wall", {0, 0, 7}, 4.0f, scene_.Unlit(kRed));

    const eng::Image screen = RenderFrame();
    // Blue over red, then green over that: 0.5 green + 0.25 blue + 0.25 red.
    EXPECT_TRUE(Near(ColorAt(screen, *camera, {0, 0, 3}), Rgb{64, 128, 64}));
    // Only the far glass over the wall.
    EXPECT_TRUE(Near(ColorAt(screen, *camera, {0.9f, 0.9f, 5}), Rgb{128, 0, 128}));
    // Glass behind the wall is hidden by the wall's depth.
    EXPECT_EQ(ColorAt(screen, *camera, {-1.6f, 0, 7}), (Rgb{255, 0, 0}));
}

TEST_F(RendererTest, HiddenDisabledAndInactiveRenderersDrawNothing) {
    eng::Camera* camera = MainCamera();
    eng::Object* group = scene_.Get().CreateObject("group");
    eng::MeshRenderer* hidden = scene_.AddQuad("hidden", {1.5f, 2, 6}, 1.0f, scene_.Unlit(kRed));
    eng::MeshRenderer* disabled = scene_.AddQuad("disabled", {-1.5f, 2, 6}, 1.0f, scene_.Unlit(kRed));
    eng::MeshRenderer* child = scene_.AddQuad("child", {1.5f, -2, 6}, 1.0f, scene_.Unlit(kRed),
                                              eng::RenderQueue::Opaque, group);
    eng::MeshRenderer* bare = scene_.AddQuad("no material", {-1.5f, -2, 6}, 1.0f, nullptr);
    hidden->Visible = false;
    disabled->SetEnabled(false);
    group->SetActive(false);

    // Same order as the quads above, so spots[2] is the child that is destroyed at the end.
    const std::vector<glm::vec3> spots{{1.5f, 2, 6}, {-1.5f, 2, 6}, {1.5f, -2, 6}, {-1.5f, -2, 6}};
    eng::Image screen = RenderFrame();
    for (const glm::vec3& spot : spots) EXPECT_EQ(ColorAt(screen, *camera, spot), (Rgb{0, 0, 0}));

    // Undoing each switch brings the same quads back, which shows that the black spots came from
    // the switches and not from misplaced points.
    hidden->Visible = true;
    disabled->SetEnabled(true);
    group->SetActive(true);
    bare->SetSharedMaterial(scene_.Unlit(kRed));
    screen = RenderFrame();
    for (const glm::vec3& spot : spots) EXPECT_EQ(ColorAt(screen, *camera, spot), (Rgb{255, 0, 0}));

    scene_.Get().Destroy(&child->GetObject());
    screen = RenderFrame();
    EXPECT_EQ(ColorAt(screen, *camera, spots[2]), (Rgb{0, 0, 0}));
}

TEST_F(RendererTest, MeshesWhollyOutsideTheViewAreSkippedAndOnesAcrossItsEdgeStillDraw) {
    eng::Camera* camera = MainCamera();
    scene_.AddQuad("in view", {0, 0, 6}, 1.0f, scene_.Unlit(kRed));
    scene_.AddQuad("behind", {0, 0, -6}, 1.0f, scene_.Unlit(kRed));
    scene_.AddQuad("far to the left", {-40, 0, 6}, 1.0f, scene_.Unlit(kRed));
    scene_.AddQuad("beyond the far clip", {0, 0, camera->FarClip + 10.0f}, 1.0f, scene_.Unlit(kRed));
    // Its centre is off screen, but its right half reaches in across the left edge.
    const float edge = 6.0f * std::tan(glm::radians(camera->FieldOfView * 0.5f)) *
                       (static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y));
    // With a width of 2 and its centre 0.5 beyond the edge, the quad reaches 0.5 units into view.
    scene_.AddQuad("across the edge", {-edge - 0.5f, -1.5f, 6}, 2.0f, scene_.Unlit(kGreen));

    const eng::Image screen = RenderFrame();
    // Only the quad in view and the one across the edge are drawn; the other three are culled
    // before they cost a draw call.
    EXPECT_EQ(renderer_.DrawCalls(), 2);
    EXPECT_EQ(ColorAt(screen, *camera, {0, 0, 6}), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(screen, {0, RenderScene::PixelOf(*camera, {0, -1.5f, 6}, kScreen).y}), (Rgb{0, 255, 0}));

    // A deformed or rebuilt mesh is judged by where its vertices are now.
    eng::MeshRenderer* moving = scene_.AddQuad("moving", {0, 0, 6}, 1.0f, scene_.Unlit(kRed));
    auto mesh = std::make_shared<eng::Mesh>("moving quad");
    const auto shifted = [&](glm::vec3 offset) {
        std::vector<glm::vec3> positions = scene_.Quad()->Positions();
        for (glm::vec3& position : positions) position += offset;
        return positions;
    };
    // The object stays at (0, 0, 6), in view; just the vertices lie 40 units aside. Culling by the
    // object's position would draw it and give 3 calls.
    mesh->SetPositions(shifted({40, 0, 0}));
    mesh->SetIndices(scene_.Quad()->Indices());
    moving->SetMesh(mesh);
    RenderFrame();
    EXPECT_EQ(renderer_.DrawCalls(), 2);
    // Changes the mesh in place without another SetMesh, so the bounds used for culling have to
    // follow the new vertices.
    mesh->SetPositions(shifted({0, 0, 0}));
    RenderFrame();
    EXPECT_EQ(renderer_.DrawCalls(), 3);
}

TEST_F(RendererTest, AMaterialInstanceBelongsToOneRenderer) {
    eng::Camera* camera = MainCamera();
    auto shared = scene_.Unlit(kRed);
    eng::MeshRenderer* left = scene_.AddQuad("left", {1.5f, 0, 6}, 1.0f, shared);
    eng::MeshRenderer* right = scene_.AddQuad("right", {-1.5f, 0, 6}, 1.0f, shared);

    // The first call gives this renderer a copy of the shared material, and later calls return
    // that same copy. The reference is not used after SetSharedMaterial below, which drops the
    // copy.
    eng::Material& instance = right->GetMaterialInstance();
    EXPECT_EQ(&right->GetMaterialInstance(), &instance);  // copied once
    instance.SetColor("_Color", kBlue);
    EXPECT_EQ(shared->GetColor("_Color"), kRed);
    EXPECT_EQ(left->DrawnMaterial(), shared.get());
    EXPECT_EQ(right->DrawnMaterial(), &instance);

    eng::Image screen = RenderFrame();
    EXPECT_EQ(ColorAt(screen, *camera, {1.5f, 0, 6}), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColorAt(screen, *camera, {-1.5f, 0, 6}), (Rgb{0, 0, 255}));

    // A new shared material replaces the instance.
    right->SetSharedMaterial(scene_.Unlit(kGreen));
    EXPECT_FALSE(right->HasMaterialInstance());
    screen = RenderFrame();
    EXPECT_EQ(ColorAt(screen, *camera, {-1.5f, 0, 6}), (Rgb{0, 255, 0}));
}

TEST_F(RendererTest, CamerasDrawInDepthOrderAndLaterOnesCanKeepTheColour) {
    eng::Camera* over = scene_.AddCamera("over");
    eng::Camera* under = scene_.AddCamera("under");
    // Created first but with the higher depth, so it has to draw second; creation order would give
    // the opposite.
    over->Depth = 1.0f;
    over->ClearColor = kBlue;
    under->ClearColor = kGreen;
    scene_.AddQuad("quad", {0, 0, 6}, 1.0f, scene_.Unlit(kRed));

    // The later camera wipes what the earlier one drew.
    eng::Image screen = RenderFrame();
    EXPECT_EQ(PixelAt(screen, {0, 0}), (Rgb{0, 0, 255}));

    // Clearing only depth, it draws over the earlier camera's picture.
    over->Clear = eng::CameraClear::Depth;
    screen = RenderFrame();
    EXPECT_EQ(PixelAt(screen, {0, 0}), (Rgb{0, 255, 0}));
    EXPECT_EQ(ColorAt(screen, *over, {0, 0, 6}), (Rgb{255, 0, 0}));

    // An inactive camera draws nothing; with none left the screen is black.
    over->GetObject().SetActive(false);
    // One camera goes off through its object and the other through its component, and either way
    // it must not draw. The inactive camera still supplies the matrices for the pixel lookup
    // below.
    under->SetEnabled(false);
    screen = RenderFrame();
    EXPECT_EQ(PixelAt(screen, {0, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(ColorAt(screen, *over, {0, 0, 6}), (Rgb{0, 0, 0}));
}

TEST_F(RendererTest, ACameraWithATargetDrawsIntoItAtItsOwnAspect) {
    constexpr glm::ivec2 kTarget{64, 32};
    eng::Camera* screenCamera = MainCamera();
    screenCamera->ClearColor = kBlue;
    eng::Camera* capture = scene_.AddCamera("capture");
    capture->Target = std::make_shared<eng::RenderTexture>(kTarget.x, kTarget.y, eng::RenderTextureFormat::Rgba8, true);
    capture->ClearColor = kGreen;
    scene_.AddQuad("quad", {0, 0, 6}, 2.0f, scene_.Unlit(kRed));
    // Each camera's aspect comes from where it draws: 64 / 32 = 2 for the target, 32 / 48 for the
    // screen.
    EXPECT_FLOAT_EQ(capture->Aspect(), 2.0f);
    EXPECT_FLOAT_EQ(screenCamera->Aspect(), static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y));

    const eng::Image screen = RenderFrame();
    EXPECT_EQ(ColorAt(screen, *screenCamera, {0, 0, 6}), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(screen, {0, 0}), (Rgb{0, 0, 255}));

    eng::Graphics graphics(render_test::ShaderDir());
    eng::Image captured;
    ASSERT_TRUE(graphics.ReadPixels(*capture->Target, captured));
    EXPECT_EQ(PixelAt(captured, {0, 0}), (Rgb{0, 255, 0}));
    // The square quad stays square on the wide target.
    int wide = 0;
    int high = 0;
    // Counts red pixels along the middle row and then the middle column. Had the target been drawn
    // with the screen's aspect, the quad would come out 2 / (2/3) = 3 times as wide as it is high.
    for (int x = 0; x < kTarget.x; ++x) wide += PixelAt(captured, {x, kTarget.y / 2}) == Rgb{255, 0, 0} ? 1 : 0;
    for (int y = 0; y < kTarget.y; ++y) high += PixelAt(captured, {kTarget.x / 2, y}) == Rgb{255, 0, 0} ? 1 : 0;
    // Guards against an empty picture, where both counts would be 0 and so equal.
    EXPECT_GT(high, 4);
    EXPECT_NEAR(wide, high, 1);
}

TEST_F(RendererTest, TheStandardShaderLightsSoftlyFromTheLightDirection) {
    struct Case {
        const char* name;
        glm::vec3 towardsLight;
        // The cases fit ambient + light * ((d + 1) / 2) squared, where d is the cosine between the
        // surface normal and the direction to the light. Edge on, d = 0, so 0.25 + 0.5 * 0.25 =
        // 0.375.
        float expected;  // of the texture's colour
    };
    const Case cases[] = {
        {"facing the light", {0, 0, -1}, 0.75f},   // ambient 0.25 + light 0.5
        {"edge on", {1, 0, 0}, 0.375f},           // wrapped: half the light, squared
        {"facing away", {0, 0, 1}, 0.25f},        // ambient only
    };
    eng::Camera* camera = MainCamera();
    auto material = std::make_shared<eng::Material>(eng::Shader::Load(render_test::ShaderDir() / "standard.glsl"));
    material->SetColor("_Color", glm::vec4(1.0f));
    const std::vector<std::uint8_t> texel{200, 100, 240, 255};
    material->SetTexture("_MainTex", std::make_shared<eng::Texture>(1, 1, texel));
    scene_.AddQuad("lit", {0, 0, 6}, 2.0f, material);
    renderer_.LightColor = glm::vec4(0.5f);
    renderer_.AmbientColor = glm::vec4(0.25f);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction points from the surface towards the light. The quad faces the camera,
        // along -z, so (0, 0, -1) lights it fully.
        renderer_.LightDirection = c.towardsLight;
        const Rgb lit = ColorAt(RenderFrame(), *camera, {0, 0, 6});
        EXPECT_TRUE(Near(lit, Rgb{static_cast<int>(200 * c.expected), static_cast<int>(100 * c.expected),
                                  static_cast<int>(240 * c.expected)}))
            << lit[0] << " " << lit[1] << " " << lit[2];
    }
}

// Fills the screen's lower-left corner and records what it was given.
class CornerPass : public eng::IRenderPass {
public:
    // The calls vector is shared between passes and held by reference, so it must outlive them;
    // the order of ids in it is the order of drawing.
    CornerPass(std::vector<int>& calls, int id, glm::vec4 color) : calls_(calls), id_(id), color_(color) {}
    void Render(glm::ivec2 targetSize) override {
        calls_.push_back(id_);
        size = targetSize;
        // The scissor limits glClear to a 4 by 4 block. GL counts from the lower left, so this is
        // rows 44 to 47 of the image read back. It is switched off again because it would
        // otherwise restrict later clears too.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 4, 4);
        glClearColor(color_.r, color_.g, color_.b, color_.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glm::ivec2 size{0};

private:
    std::vector<int>& calls_;
    int id_;
    glm::vec4 color_;
};

TEST_F(RendererTest, OverlayPassesDrawOverTheCamerasInTheirOrder) {
    MainCamera()->ClearColor = kBlue;
    // A second camera with its own target, so a pass run once per camera, or given the target's
    // size, would show up in the checks.
    eng::Camera* capture = scene_.AddCamera("capture");
    capture->Target = std::make_shared<eng::RenderTexture>(8, 8);
    std::vector<int> calls;
    CornerPass canvas(calls, 2, kGreen);
    CornerPass particles(calls, 1, kRed);
    CornerPass removed(calls, 3, kRed);
    renderer_.AddOverlayPass(canvas, eng::Renderer::kCanvasPassOrder);
    renderer_.AddOverlayPass(removed, eng::Renderer::kCanvasPassOrder);
    // Added last but with the lower order, so it has to draw first and be covered by the canvas in
    // the corner.
    renderer_.AddOverlayPass(particles, eng::Renderer::kParticlesPassOrder);
    renderer_.RemoveOverlayPass(removed);

    const eng::Image screen = RenderFrame();
    // Once per frame, however many cameras there are, onto the screen.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(canvas.size, kScreen);
    // The bottom-left pixel is green because the canvas pass drew last. Column 8 lies outside the
    // 4-pixel block and keeps the camera's blue.
    EXPECT_EQ(PixelAt(screen, {0, kScreen.y - 1}), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(screen, {8, kScreen.y - 1}), (Rgb{0, 0, 255}));
}

}  // namespace
