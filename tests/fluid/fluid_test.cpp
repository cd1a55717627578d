/*
 * Builds the shared ground of the GPU fluid tests: window, Graphics and noise texture live for a
 * whole suite, while NewScene replaces the scene that simulations go into. Create hands the shared
 * objects to a new simulation, and Read fetches one of its textures through the same Graphics.
 */
#include "tests/fluid/fluid_test.h"


#include "engine/core/object.h"
#include "game/workshop/fluid_noise.h"
#include "tests/support/source_dir.h"

std::unique_ptr<eng::Window> FluidTest::window_;
std::shared_ptr<eng::Graphics> FluidTest::graphics_;
std::shared_ptr<eng::Texture> FluidTest::noise_;

std::filesystem::path FluidTest::SourceDir() { return dye::testing::SourceDir(); }

void FluidTest::SetUpTestSuite() {
    eng::Window::Options options;
    options.width = 32;
    options.height = 32;
    options.headless = true;
    window_ = std::make_unique<eng::Window>(options);
    graphics_ = std::make_shared<eng::Graphics>(SourceDir() / "assets" / "shaders");
    noise_ = dye::FluidNoise::CreateTexture();
}

void FluidTest::TearDownTestSuite() {
    // Released in reverse order of creation, so that GL objects go while the window's context
    // still exists.
    noise_.reset();
    graphics_.reset();
    window_.reset();
}

void FluidTest::NewScene() {
    scene_ = std::make_unique<eng::Scene>(1);
    scene_->GetTime().SetFixedStep(kFrame);
}

dye::FluidSimulation& FluidTest::Create(Pipeline pipeline, const std::function<void(dye::FluidSimulation&)>& configure) {
    // Stays open until the return, so the fields below are set before the simulation awakes.
    eng::Scene::BuildScope scope(*scene_);
    auto* simulation = scene_->CreateObject("FluidSimulation")->AddComponent<dye::FluidSimulation>();
    simulation->LoadShaders(SourceDir() / "assets" / "shaders");
    simulation->Graphics = graphics_;
    simulation->NoiseTexture = noise_;
    simulation->TextureSize = kSize;
    simulation->Pipeline = pipeline;
    // Comes last so that a test can override the defaults above.
    if (configure) configure(*simulation);
    return *simulation;
}

FieldImage FluidTest::Read(const dye::FluidSimulation& simulation, dye::FluidSimulation::TextureType type) {
    eng::RenderTexture& texture = *simulation.GetTexture(type);
    FieldImage image;
    // FieldImage::At flips rows with this one number, so the texture has to be square.
    image.size = texture.Width();
    if (texture.Format() == eng::RenderTextureFormat::R16F) {
        // Read-back takes four channels: go through a copy.
        eng::RenderTexture wide(texture.Width(), texture.Height(), eng::RenderTextureFormat::Rgba16F);
        EXPECT_TRUE(graphics_->Blit(texture, wide));
        EXPECT_TRUE(graphics_->ReadPixels(wide, image.texels));
    } else {
        EXPECT_TRUE(graphics_->ReadPixels(texture, image.texels));
    }
    return image;
}
