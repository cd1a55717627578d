#include "tests/gfx/gpu_test.h"

#include <cstdlib>
#include <stdexcept>

std::unique_ptr<eng::Window> GpuTest::window_;
std::unique_ptr<eng::Graphics> GpuTest::graphics_;

std::filesystem::path GpuTest::ShaderDir() {
    const char* source = std::getenv("DYE_SOURCE_DIR");
    if (source == nullptr) throw std::runtime_error("DYE_SOURCE_DIR is not set: run the GPU tests through ctest");
    return std::filesystem::path(source) / "assets" / "shaders";
}

void GpuTest::SetUpTestSuite() {
    eng::Window::Options options;
    options.width = 32;
    options.height = 48;
    options.headless = true;
    window_ = std::make_unique<eng::Window>(options);
    graphics_ = std::make_unique<eng::Graphics>(ShaderDir());
}

void GpuTest::TearDownTestSuite() {
    graphics_.reset();
    window_.reset();
}
