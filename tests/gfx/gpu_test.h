#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/gfx/graphics.h"
#include "engine/platform/window.h"

// Tests that draw: one small headless window (llvmpipe on EGL, no display) per suite,
// the pass shaders from the assets folder, and a Graphics over them.
class GpuTest : public ::testing::Test {
public:
    static std::filesystem::path ShaderDir();

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static eng::Window& GetWindow() { return *window_; }
    static eng::Graphics& GetGraphics() { return *graphics_; }

private:
    static std::unique_ptr<eng::Window> window_;
    static std::unique_ptr<eng::Graphics> graphics_;
};
