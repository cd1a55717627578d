#pragma once

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/render_texture.h"
#include "engine/ui/canvas_renderer.h"
#include "tests/support/headless_gpu.h"
#include "tests/support/source_dir.h"

// A fixture on Base for the tests that draw a scene's canvases on llvmpipe at the game's default
// 540 x 960, read the picture back to check what landed where, and leave it in the build folder
// to be looked at. One GL context serves the whole suite.
template <class Base>
class CanvasPictureTest : public Base {
protected:
    static constexpr glm::ivec2 kScreen{540, 960};

    static void SetUpTestSuite() { gpu = std::make_unique<HeadlessGpu>(dye::testing::SourceDir() / "assets" / "shaders"); }
    static void TearDownTestSuite() { gpu.reset(); }

    // Draws every canvas the renderer sees over `background` into `picture`.
    ::testing::AssertionResult DrawCanvases(eng::CanvasRenderer& renderer, glm::vec4 background) {
        eng::RenderTexture target(kScreen.x, kScreen.y);
        if (!gpu->Graphics().Clear(target, background)) return ::testing::AssertionFailure() << "cannot clear the target";
        if (!target.BindTarget()) return ::testing::AssertionFailure() << "cannot draw into the target";
        renderer.Render(kScreen);
        if (!gpu->Graphics().ReadPixels(target, picture)) return ::testing::AssertionFailure() << "cannot read it back";
        return ::testing::AssertionSuccess();
    }

    // Writes the picture as `name` in the build folder (the test's temporary folder outside ctest) and
    // says where.
    void KeepPicture(const std::string& name, std::string_view what) const {
        const char* binary = std::getenv("DYE_BINARY_DIR");
        const std::filesystem::path output = std::filesystem::path(binary ? binary : ::testing::TempDir()) / name;
        eng::ImageCodec::WritePng(output, picture);
        std::cout << what << " picture: " << output.string() << "\n";
    }

    glm::vec4 At(int x, int y) const { return PixelColor(picture, x, y); }

    static inline std::unique_ptr<HeadlessGpu> gpu;
    eng::Image picture;
};
