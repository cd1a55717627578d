#pragma once

#include <cstddef>
#include <filesystem>

#include <gtest/gtest.h>
#include <glm/vec4.hpp>

#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/platform/window.h"

// A small off-screen window that gives a test suite its GL context (llvmpipe here), and the
// graphics to draw and read back with. Make one per suite: opening a window is slow.
class HeadlessGpu {
public:
    explicit HeadlessGpu(const std::filesystem::path& shaderDir) : window_(WindowOptions()), graphics_(shaderDir) {}

    eng::Graphics& Graphics() { return graphics_; }

private:
    static eng::Window::Options WindowOptions() {
        eng::Window::Options options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        return options;
    }

    eng::Window window_;
    eng::Graphics graphics_;
};

// Colour of a read-back picture (top row first) at a screen point, in pixels from the
// lower-left corner.
inline glm::vec4 PixelColor(const eng::Image& picture, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(picture.height - 1 - y);
    const std::size_t index = (row * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4U;
    return glm::vec4(picture.pixels[index], picture.pixels[index + 1], picture.pixels[index + 2],
                     picture.pixels[index + 3]) /
           255.0f;
}

inline void ExpectColor(glm::vec4 actual, glm::vec4 expected, float tolerance = 3.0f / 255.0f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}
