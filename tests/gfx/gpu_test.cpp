/*
 * Makes and drops the headless window and the Graphics that the tests of a suite share.
 */
#include "tests/gfx/gpu_test.h"
#include "tests/support/source_dir.h"


std::unique_ptr<eng::Window> GpuTest::window_;
std::unique_ptr<eng::Graphics> GpuTest::graphics_;

std::filesystem::path GpuTest::ShaderDir() { return dye::testing::SourceDir() / "assets" / "shaders"; }

void GpuTest::SetUpTestSuite() {
    eng::Window::Options options;
    options.width = 32;
    options.height = 48;
    options.headless = true;
    window_ = std::make_unique<eng::Window>(options);
    graphics_ = std::make_unique<eng::Graphics>(ShaderDir());
}

void GpuTest::TearDownTestSuite() {
    // Graphics goes first, while the window and its context still exist.
    graphics_.reset();
    window_.reset();
}
