/*
 * Renders the paint phase into a headless window, saves the picture and checks a few of its
 * pixels. The rig supplies the scene with real shaders and the workshop around it, a generated
 * cloth stands in for the painting, and the canvas is drawn as an overlay pass on top. Sample
 * points come from the buttons' own screen rectangles, so the checks follow the layout, while the
 * colour limits are loose enough for shading and blending.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas_renderer.h"
#include "game/scene/workshop_set.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/paint_phase/paint_rig.h"
#include "tests/support/headless_gpu.h"

namespace dye::testing {
namespace {

// Rings of two dyes on white, as a spiral-tied shirt comes out, so the picture has a dyed shirt.
std::shared_ptr<eng::Texture> DyedCloth() {
    constexpr int kSize = 128;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    const glm::vec4 a = ColorOf("teal");
    const glm::vec4 b = ColorOf("pink");
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x - kSize / 2);
            const float dy = static_cast<float>(y - kSize / 2);
            // The phase grows with the radius and with twice the angle, which bends the rings into
            // a two-armed spiral. Along a radius one cycle takes 2π / 0.35, about 18 pixels. Where
            // atan2 jumps by 2π the phase jumps by 4π, two whole cycles, so no seam shows.
            const float wave = std::sin(std::sqrt(dx * dx + dy * dy) * 0.35f + std::atan2(dy, dx) * 2.0f);
            const glm::vec4 dye = wave > 0.0f ? a : b;
            // The dye is at full strength once the wave reaches 0.625 in size and fades to white
            // where it crosses zero, which leaves a pale line between the two colours.
            const float amount = std::min(1.0f, std::abs(wave) * 1.6f);
            const glm::vec4 color = glm::mix(glm::vec4(1.0f), dye, amount);
            for (int c = 0; c < 4; ++c) {
                // Rows follow one another with four bytes to a pixel: x = 1, y = 1 starts at (128
                // + 1) * 4 = 516.
                pixels[(static_cast<std::size_t>(y) * kSize + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(color[c] * 255.0f));
            }
        }
    }
    return std::make_shared<eng::Texture>(kSize, kSize, pixels);
}

eng::Window::Options PhoneWindow() {
    eng::Window::Options options;
    // The window has the size of the rig's screen, so a screen position can be used directly as a
    // pixel position.
    options.width = static_cast<int>(PaintRig::kScreen.x);
    options.height = static_cast<int>(PaintRig::kScreen.y);
    options.headless = true;
    return options;
}

// The paint phase drawn on llvmpipe over the workshop: the dye row with its first dye chosen,
// the controls in after the first drop. The picture goes to the shots folder to be looked at.
TEST(GpuPaintRowTest, TheDyeRowReadsOverTheWorkshop) {
    // Declared first, so it exists before the shaders and textures are made and is destroyed after
    // the rig and the renderers.
    eng::Window window(PhoneWindow());
    const std::filesystem::path shaders = SourceDir() / "assets" / "shaders";
    PaintRig::Options options{{"red", "orange", "yellow", "green", "blue", "purple"},
                              {"teal", "pink"},
                              eng::Shader::Load(shaders / "shirt.glsl"),
                              eng::Shader::Load(shaders / "standard.glsl"),
                              [&shaders](eng::Scene& scene, eng::Object* root) {
                                  // Runs inside the rig's constructor, while the scene is still
                                  // being built.
                                  WorkshopSet::Build(scene, root, eng::Shader::Load(shaders / "standard.glsl"));
                              }};
    PaintRig rig(std::move(options));
    rig.EnterPaint();
    rig.controller->TShirtController->SetFluidTexture(DyedCloth());
    // Reports a drop without pouring any dye; that is the signal that brings the controls in, and
    // the second that follows lets them finish sliding.
    rig.paintTool->OnPaint.Invoke();
    rig.RunSeconds(1.0f);

    eng::Renderer renderer;
    eng::CanvasRenderer canvases(rig.scene, shaders);
    renderer.AddOverlayPass(canvases, eng::Renderer::kCanvasPassOrder);
    renderer.Render(rig.scene, glm::ivec2(PaintRig::kScreen));
    eng::Image picture;
    ASSERT_TRUE(window.ReadPixels(picture));
    // Taken off while both objects are alive; canvases is declared after the renderer and so is
    // destroyed before it.
    renderer.RemoveOverlayPass(canvases);

    const std::filesystem::path folder = "/work/shots/paintphase";
    std::error_code ignored;
    // The overload with an error code does not throw, so a machine where the folder cannot be made
    // falls back to the test's temporary directory.
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path output =
        std::filesystem::is_directory(folder) ? folder / "paint_row.png"
                                              : std::filesystem::path(::testing::TempDir()) / "paint_row.png";
    eng::ImageCodec::WritePng(output, picture);
    std::cout << "Paint row picture: " << output.string() << "\n";

    auto at = [&](glm::vec2 point) {
        return PixelColor(picture, static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // Every drop shows its own dye, in the row's order.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Sampled 8 pixels below the icon's centre, as y grows upwards.
        const glm::vec2 drop = PaintRig::ScreenCentre(rig.Button(i).DrawIcon->GetObject()) - glm::vec2(0.0f, 8.0f);
        const glm::vec4 dye = rig.Button(i).DrawIcon->Color;
        const glm::vec4 drawn = at(drop);
        // Compared with the icon's own tint, channel by channel and without alpha, so a change to
        // the catalogue's colours needs no change here.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(drawn[c], dye[c], 0.2f) << "channel " << c;
    }
    // The chosen dye wears the orange ring; its neighbour does not.
    const eng::Rect first = rig.Button(0).GetObject().GetComponent<eng::RectTransform>()->ScreenRect();
    // Three pixels inside the middle of the top edge, where the ring runs. On a white plate red
    // and blue are nearly equal, so a gap of 0.4 tells the two apart.
    const glm::vec4 ring = at({first.Center().x, first.Max().y - 3.0f});
    EXPECT_GT(ring.r, ring.b + 0.4f) << "orange";
    const eng::Rect second = rig.Button(1).GetObject().GetComponent<eng::RectTransform>()->ScreenRect();
    const glm::vec4 plain = at({second.Center().x, second.Max().y - 3.0f});
    EXPECT_GT(plain.b, 0.8f) << "the plate's paper white";
    // Between buttons lies the cream tray, and the controls stand below the row.
    const glm::vec4 tray = at({(first.Max().x + second.Min().x) * 0.5f, first.Center().y});
    EXPECT_GT(tray.r, 0.9f);
    EXPECT_LT(rig.controls->ConfirmButton->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Max().y,
              rig.Row().ScreenRect().Min().y);
}

}  // namespace
}  // namespace dye::testing
