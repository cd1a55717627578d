#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"
#include "game/workshop/fluid_simulation.h"

// A field read back from the GPU, addressed from the lower-left texel like the texture.
struct FieldImage {
    int size = 0;
    std::vector<glm::vec4> texels;  // top row first, as read

    const glm::vec4& At(int x, int y) const {
        return texels[static_cast<std::size_t>((size - 1 - y) * size + x)];
    }
};

// GPU tests of the dye simulation: one small headless window (llvmpipe) per suite and a fresh
// scene per test that simulations are built into.
class FluidTest : public ::testing::Test {
public:
    static constexpr int kSize = 64;
    static constexpr float kFrame = 1.0f / 60.0f;

    using Pipeline = dye::FluidSimulation::PipelineKind;

    static std::filesystem::path SourceDir();

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    void SetUp() override { NewScene(); }
    // Drops the simulations built so far; frame times start again from zero.
    void NewScene();

    // A simulation of kSize texels, created (awoken) with whatever configure sets first.
    dye::FluidSimulation& Create(Pipeline pipeline,
                                 const std::function<void(dye::FluidSimulation&)>& configure = {});

    void Frame() { scene_->RunFrame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Any texture of the simulation as four floats per texel; single-channel ones read (r, 0, 0, 1).
    FieldImage Read(const dye::FluidSimulation& simulation, dye::FluidSimulation::TextureType type);

    static eng::Graphics& GetGraphics() { return *graphics_; }

    std::unique_ptr<eng::Scene> scene_;

private:
    static std::unique_ptr<eng::Window> window_;
    static std::shared_ptr<eng::Graphics> graphics_;
    static std::shared_ptr<eng::Texture> noise_;
};
