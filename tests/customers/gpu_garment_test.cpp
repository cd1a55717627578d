/*
 * Renders a customer off screen, before and after she puts on a shirt, and reads pixels back to
 * check that the dye lands on the same side as on the flat texture. The suite shares one headless
 * GPU; each test gets its own models, scene, camera and render target. World points on her chest
 * are projected through the camera to find the pixels to compare.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/light.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "game/level/girl_controller.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/models/customer_models.h"
#include "tests/support/headless_gpu.h"

namespace {

std::filesystem::path ShaderDir() {
    const char* source = std::getenv("DYE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / "shaders";
}

// A customer drawn on llvmpipe, front-on, as the selfie sees her.
class GpuGarmentTest : public ::testing::Test {
protected:
    // Runs before any fixture is constructed, so the GPU already exists when the member
    // initialisers load the shaders.
    static void SetUpTestSuite() { gpu = std::make_unique<HeadlessGpu>(ShaderDir()); }
    static void TearDownTestSuite() { gpu.reset(); }
    static inline std::unique_ptr<HeadlessGpu> gpu;

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    dye::CustomerModels models{eng::Shader::Load(ShaderDir() / "standard.glsl"),
                               eng::Shader::Load(ShaderDir() / "garment.glsl")};
    dye::InMemoryLevelContentResolver resolver{nullptr, nullptr, &models};
    eng::Scene scene{2};
    eng::Renderer renderer;
    eng::Camera* camera = nullptr;

    void SetUp() override {
        scene.CreateObject("Sun")->AddComponent<eng::Light>();
        eng::Object* eye = scene.CreateObject("Camera");
        eye->GetTransform().SetLocalPosition({0.0f, 0.9f, -2.4f});
        camera = eye->AddComponent<eng::Camera>();
        camera->FieldOfView = 30.0f;
        camera->Target = std::make_shared<eng::RenderTexture>(kWidth, kHeight, eng::RenderTextureFormat::Rgba8, true);
    }

    eng::Image Render() {
        renderer.RenderCamera(*camera, {kWidth, kHeight});
        eng::Image picture;
        EXPECT_TRUE(gpu->Graphics().ReadPixels(*camera->Target, picture));
        return picture;
    }
    glm::vec4 At(const eng::Image& picture, glm::vec3 world) {
        // The pixel is looked up through the same camera that drew the picture, so the sample
        // points stay right if the camera or the picture size is changed.
        const std::optional<glm::vec2> screen = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(screen.has_value());
        return PixelColor(picture, static_cast<int>(screen->x), static_cast<int>(screen->y));
    }
};

TEST_F(GpuGarmentTest, HerShirtShowsTheDyeWhereItLayOnTheFlatShirt) {
    // The flat shirt's left half dyed red and its right half blue, as the table shows it.
    constexpr int kSize = 64;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kSize + x) * 4U;
            const bool left = x < kSize / 2;
            pixels[at] = left ? 230 : 30;
            pixels[at + 1] = 30;
            pixels[at + 2] = left ? 30 : 230;
            pixels[at + 3] = 255;
        }
    }
    const auto dye = std::make_shared<eng::Texture>(kSize, kSize, pixels);
    const std::array<std::uint8_t, 4> grey = {128, 128, 128, 255};
    const auto overlay = std::make_shared<eng::Texture>(1, 1, grey);

    dye::GirlController* girl = scene.Instantiate(*resolver.FindCustomer("mia"));
    // No scene frame runs in this test, so the animator is evaluated by hand before the first
    // picture.
    girl->PoseAnimation->Evaluate(0.0f);
    // Two points mirrored about her middle, on the side of her that faces the camera at z = -2.4.
    const glm::vec3 chestLeft(-0.07f, 0.85f, -0.2f);
    const glm::vec3 chestRight(0.07f, 0.85f, -0.2f);
    const eng::Image before = Render();
    const glm::vec4 ownTop = At(before, chestLeft);

    girl->WearShirt("tshirt", dye.get(), overlay);
    const eng::Image after = Render();
    const glm::vec4 left = At(after, chestLeft);
    const glm::vec4 right = At(after, chestRight);
    // The dyed halves differ by 200 of 255 between red and blue, about 0.78; asking for 0.3 leaves
    // room for shading.
    EXPECT_GT(left.r, left.b + 0.3f) << "red on the left of her chest";
    EXPECT_GT(right.b, right.r + 0.3f) << "blue on the right";
    // Without this a top that was red from the start would pass the check on the left.
    EXPECT_LT(ownTop.r - ownTop.b, 0.3f) << "her own top is not the dye";
}

}  // namespace
