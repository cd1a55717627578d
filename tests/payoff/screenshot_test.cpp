/*
 * Draws a two-colour scene on a headless GPU and checks the picture that dye::Screenshot cuts from
 * it. One HeadlessGpu serves the whole suite, while SetUp builds a fresh scene, camera, floor and
 * capture for each test. A test sets RenderRect, starts the CaptureScreenshot routine and runs one
 * frame, then reads the texture and sprite back from the capture. As the view is flat red below
 * and flat green above, one sampled pixel tells which half it came from.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/ui/sprite.h"
#include "game/ui/screenshot.h"
#include "tests/support/headless_gpu.h"
#include "tests/support/source_dir.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
const glm::vec4 kSky{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kGround{1.0f, 0.0f, 0.0f, 1.0f};

// A camera with a red floor over the lower half of its view and green sky above, and a capture of
// it; the capture draws through a camera that is switched off, as the selfie camera is.
class ScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gpu = std::make_unique<HeadlessGpu>(dye::testing::SourceDir() / "assets" / "shaders"); }
    static void TearDownTestSuite() { gpu.reset(); }

    void SetUp() override {
        eng::Scene::BuildScope scope(scene);
        eng::Object* cameraObject = scene.CreateObject("Camera");
        camera = cameraObject->AddComponent<eng::Camera>();
        // Half of 90 degrees has a tangent of 1, so one unit ahead the view reaches one unit below
        // its axis; the floor, spanning y = -1 to 0 there, fills the lower half.
        camera->FieldOfView = 90.0f;
        // Alpha is 0 here but 1 in kSky, so comparing a sky pixel with kSky fails unless the
        // capture makes the picture opaque.
        camera->ClearColor = {kSky.r, kSky.g, kSky.b, 0.0f};
        camera->SetEnabled(false);
        eng::Object* floor = scene.CreateObject("Floor");
        // Stood up facing the camera one unit ahead, its top edge on the view's horizon.
        floor->GetTransform().SetPosition({0.0f, -0.5f, 1.0f});
        floor->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 180.0f});
        auto* renderer = floor->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(eng::PrimitiveMeshes::Plane(10.0f, 1.0f));
        auto material =
            std::make_shared<eng::Material>(eng::Shader::Load(dye::testing::SourceDir() / "assets" / "shaders" / "unlit.glsl"));
        material->SetColor("_Color", kGround);
        material->SetCull(eng::CullMode::Off);
        renderer->SetSharedMaterial(material);
        capture = scene.CreateObject("Capture")->AddComponent<dye::Screenshot>();
        capture->ScreenshotCamera = camera;
        capture->CaptureWidth = kWidth;
        capture->CaptureHeight = kHeight;
        capture->Renderer = &renderer_;
        // The empty deleter keeps this pointer from freeing a Graphics that belongs to the suite's
        // gpu, which outlives each test's scene.
        capture->Graphics = std::shared_ptr<eng::Graphics>(&gpu->Graphics(), [](eng::Graphics*) {});
    }

    void Capture() {
        capture->StartRoutine(capture->CaptureScreenshot());
        scene.RunFrame(1.0f / 60.0f);
    }

    static glm::vec4 At(const eng::Texture& texture, int x, int y) { return PixelColor(texture.GetImage(), x, y); }

    static inline std::unique_ptr<HeadlessGpu> gpu;
    // Declared before the scene, so it is destroyed after it; the capture inside the scene is
    // given a plain pointer to it.
    eng::Renderer renderer_;
    eng::Scene scene{1};
    eng::Camera* camera = nullptr;
    dye::Screenshot* capture = nullptr;
};

TEST_F(ScreenshotTest, TheRectangleCountsFromTheBottomAndItsWholePartSizesThePicture) {
    struct Case {
        const char* name;
        eng::Rect rect;
        int width;
        int height;
        // Expected one row in from the bottom and top edges. Across the horizon, the rectangle
        // spans rows 8 to 24 and the horizon is at 16, so its row 1 is ground and its row 14 sky.
        glm::vec4 bottom;
        glm::vec4 top;
    } const cases[] = {
        {"the lower half", {0.0f, 0.0f, 40.7f, 16.2f}, 40, 16, kGround, kGround},
        {"the upper half", {10.0f, 16.0f, 54.0f, 16.0f}, 54, 16, kSky, kSky},
        {"across the horizon", {0.0f, 8.0f, 64.0f, 16.0f}, 64, 16, kGround, kSky},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture->RenderRect = c.rect;
        Capture();
        ASSERT_FALSE(capture->IsCapturePending());
        const std::shared_ptr<eng::Texture>& texture = capture->ScreenshotTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
        EXPECT_EQ(At(*texture, c.width / 2, 1), c.bottom);
        EXPECT_EQ(At(*texture, c.width / 2, c.height - 2), c.top) << "opaque, whatever the camera cleared to";
        ASSERT_TRUE(capture->ScreenshotSprite());
        EXPECT_EQ(capture->ScreenshotSprite()->GetTexture(), texture);
        EXPECT_FLOAT_EQ(capture->ScreenshotSprite()->PixelsPerUnit(), dye::Screenshot::kPixelsPerUnit);
    }
    EXPECT_FALSE(camera->Target) << "the camera draws to the screen again";
}

TEST_F(ScreenshotTest, RequestsInOneFrameShareOnePictureAndABadRectangleMakesNone) {
    capture->RenderRect = {0.0f, 0.0f, 32.0f, 32.0f};
    capture->StartRoutine(capture->CaptureScreenshot());
    capture->StartRoutine(capture->CaptureScreenshot());
    scene.RunFrame(1.0f / 60.0f);
    // Held by value, so the first texture stays alive and a second one could not reuse its address
    // and compare equal.
    const std::shared_ptr<eng::Texture> first = capture->ScreenshotTexture();
    ASSERT_TRUE(first);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(capture->ScreenshotTexture(), first) << "no second capture";

    // From x = 40 a width of 32 ends at 72, past the target's 64.
    capture->RenderRect = {40.0f, 0.0f, 32.0f, 32.0f};
    Capture();
    EXPECT_FALSE(capture->ScreenshotTexture()) << "a rectangle past the target's edge";
    EXPECT_FALSE(capture->IsCapturePending()) << "the waiting caller is let go";
}

}  // namespace
