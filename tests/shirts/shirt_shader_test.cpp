/*
 * Renders one shirt through the real shaders in a headless window and judges the colour of the
 * screen's middle pixel. A camera looks straight down on cloth dyed in a single colour, and the
 * same scene is drawn again after each change to the overlay texture or its opacity. The first
 * reading is the reference for the later ones, so the checks compare colours with each other and
 * do not depend on exact lighting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/camera.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"
#include "game/models/shirt_wardrobe.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/support/source_dir.h"

namespace {

constexpr glm::ivec2 kScreen{64, 64};

std::filesystem::path ShaderDir() { return dye::testing::SourceDir() / "assets" / "shaders"; }

// A single texel makes the colour the same at every texture coordinate, so it does not matter
// which part of the cloth lies under the pixel that is read.
std::shared_ptr<eng::Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::vector<std::uint8_t> rgba{r, g, b, 255};
    return std::make_shared<eng::Texture>(1, 1, rgba);
}

// The shirt drawn with its real shader, on llvmpipe: the dye is the cloth's colour, lit softly,
// and the washed overlay shades it as far as its opacity says.
TEST(ShirtShaderTest, TheDyeIsTheClothColourAndTheOverlayShadesItByItsOpacity) {
    eng::Window::Options options;
    options.width = kScreen.x;
    options.height = kScreen.y;
    options.headless = true;
    // Created before the shaders and the renderer because they need its graphics context. As
    // locals are destroyed in reverse order, it also outlives them.
    eng::Window window(options);
    const dye::ShirtWardrobe wardrobe(eng::Shader::Load(ShaderDir() / "shirt.glsl"),
                                      eng::Shader::Load(ShaderDir() / "standard.glsl"));
    eng::Scene scene;
    scene.GetInput().SetScreenSize(glm::vec2(kScreen));
    eng::Object* eye = scene.CreateObject("camera");
    eye->SetTag(eng::Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    eye->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // From 3 units up, 20 degrees covers about 2 * 3 * tan(10°) = 1.06 units at table height,
    // which keeps the middle pixel well within the shirt.
    eye->AddComponent<eng::Camera>()->FieldOfView = 20.0f;
    dye::TShirtController* shirt = scene.Instantiate(wardrobe.Find("tshirt", "bullseye")->Build);
    shirt->SetFluidTexture(Solid(200, 40, 60));
    scene.RunFrame(1.0f / 60.0f);

    eng::Renderer renderer;
    // Draws afresh on each call, so a material change made just before it shows. The pixels are
    // read before the swap, since the back buffer's contents are not defined after it.
    const auto centre = [&] {
        renderer.Render(scene, kScreen);
        eng::Image screen;
        EXPECT_TRUE(window.ReadPixels(screen));
        window.SwapBuffers();
        // Four bytes per pixel, row by row: for 64 by 64 this is (32 * 64 + 32) * 4 = 8320, the
        // red byte of the middle pixel.
        const std::size_t at = (static_cast<std::size_t>(kScreen.y / 2) * kScreen.x + kScreen.x / 2) * 4;
        return glm::ivec3(screen.pixels[at], screen.pixels[at + 1], screen.pixels[at + 2]);
    };
    const glm::ivec3 dyed = centre();
    EXPECT_GT(dyed.r, 120);
    EXPECT_GT(dyed.r, dyed.g * 3) << "red dye reads red";
    EXPECT_GT(dyed.r, dyed.b * 2);

    // Red a quarter: shading that halves the colour; blue one half: the cloth keeps all its dye.
    shirt->GetMaterial()->SetTexture("_OverlayMap", Solid(64, 64, 128));
    shirt->GetMaterial()->SetFloat("_OverlayOpacity", 1.0f);
    const glm::ivec3 washed = centre();
    EXPECT_NEAR(washed.r, dyed.r / 2, 12) << "a quarter-grey overlay halves the colour";
    EXPECT_LE(washed.g, dyed.g / 2 + 2) << "the rinsed dye sits deeper in the cloth, never paler";
    // The overlay texture stays bound, so opacity alone has to switch its effect off.
    shirt->GetMaterial()->SetFloat("_OverlayOpacity", 0.0f);
    EXPECT_NEAR(centre().r, dyed.r, 2) << "an invisible overlay changes nothing";

    // Blue near nothing: a band held the cloth there, and the washed cloth is nearly undyed.
    shirt->GetMaterial()->SetTexture("_OverlayMap", Solid(128, 128, 8));
    shirt->GetMaterial()->SetFloat("_OverlayOpacity", 1.0f);
    const glm::ivec3 resisted = centre();
    EXPECT_GT(resisted.g, dyed.g + 60) << "the band's line washes out";
    EXPECT_NEAR(resisted.r, resisted.g, 25) << "to pale, nearly white cloth";
    // Half opacity must land clearly between the two ends. The check above put them more than 60
    // apart, which leaves room for a margin of 10 on both sides.
    shirt->GetMaterial()->SetFloat("_OverlayOpacity", 0.5f);
    const glm::ivec3 halfway = centre();
    EXPECT_GT(halfway.g, dyed.g + 10) << "the line appears as the dye is rinsed";
    EXPECT_LT(halfway.g, resisted.g - 10);
}

}  // namespace
