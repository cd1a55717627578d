// What one screenful of each scene shader costs, drawn and finished through the renderer on a
// phone-sized screen: shown, and hidden behind a nearer surface (what the depth test saves).
// For a phone-like budget on llvmpipe:
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen taskset -c 0,1 bench_render
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"

namespace {

const std::filesystem::path kShaderDir = std::filesystem::path(DYE_ASSETS_DIR) / "shaders";
constexpr glm::ivec2 kScreen{540, 960};
const std::array<const char*, 6> kShaders{"unlit.glsl", "standard.glsl", "shirt.glsl", "garment.glsl", "water.glsl",
                                          "liquid.glsl"};

eng::Window& HeadlessWindow() {
    static const std::unique_ptr<eng::Window> window = [] {
        eng::Window::Options options;
        options.width = kScreen.x;
        options.height = kScreen.y;
        options.headless = true;
        return std::make_unique<eng::Window>(options);
    }();
    return *window;
}

// A plane stood up to cover the whole screen of a camera at the origin looking down +z.
void AddCover(eng::Scene& scene, std::shared_ptr<eng::Material> material, float distance) {
    eng::Object* object = scene.CreateObject("cover");
    object->GetTransform().SetPosition({0.0f, 0.0f, distance});
    object->GetTransform().SetEulerAngles({90.0f, 0.0f, 180.0f});
    auto* renderer = object->AddComponent<eng::MeshRenderer>();
    renderer->SetMesh(eng::PrimitiveMeshes::Plane(distance * 2.0f, distance * 2.0f));
    renderer->SetSharedMaterial(std::move(material));
}

void ShaderFill(benchmark::State& state) {
    eng::Window& window = HeadlessWindow();
    const char* file = kShaders[static_cast<std::size_t>(state.range(0))];
    const bool hidden = state.range(1) != 0;
    eng::Scene scene(1);
    eng::Renderer renderer;
    {
        eng::Scene::BuildScope scope(scene);
        scene.CreateObject("camera")->AddComponent<eng::Camera>();
        auto material = std::make_shared<eng::Material>(eng::Shader::Load(kShaderDir / file));
        material->SetColor("_Color", glm::vec4(0.8f, 0.7f, 0.6f, 1.0f));
        material->SetTexture("_MainTex", eng::Texture::White());
        // The bottle's liquid shows only below its fill line: filled past the screen's top.
        material->SetFloat("_FillHeight", 1000.0f);
        material->SetColor("_BottomColor", glm::vec4(0.8f, 0.7f, 0.6f, 1.0f));
        AddCover(scene, std::move(material), 4.0f);
        if (hidden) {
            auto unlit = std::make_shared<eng::Material>(eng::Shader::Load(kShaderDir / "unlit.glsl"));
            unlit->SetColor("_Color", glm::vec4(1.0f));
            AddCover(scene, std::move(unlit), 2.0f);
        }
    }
    scene.GetInput().SetScreenSize(glm::vec2(kScreen));
    scene.RunFrame(1.0f / 60.0f);
    renderer.Render(scene, kScreen);
    // The covers must face the camera and fill the screen, or the timing would be of a clear.
    eng::Image screen;
    const bool read = window.ReadPixels(screen);
    window.Finish();
    const auto lit = [&](std::size_t pixel) {
        return screen.pixels[pixel * 4] + screen.pixels[pixel * 4 + 1] + screen.pixels[pixel * 4 + 2] > 0;
    };
    if (!read || !lit(0) || !lit(screen.pixels.size() / 4 - 1) || renderer.DrawCalls() != (hidden ? 2 : 1)) {
        state.SkipWithError("the covers do not fill the screen");
        return;
    }
    for (auto _ : state) {
        renderer.Render(scene, kScreen);
        window.Finish();
    }
    state.SetLabel(std::string(file) + (hidden ? " behind an unlit cover" : " over the screen"));
}

}  // namespace

// The frame around the draws: the camera's clear and the finish.
void ClearOnly(benchmark::State& state) {
    eng::Window& window = HeadlessWindow();
    eng::Scene scene(1);
    eng::Renderer renderer;
    {
        eng::Scene::BuildScope scope(scene);
        scene.CreateObject("camera")->AddComponent<eng::Camera>();
    }
    scene.GetInput().SetScreenSize(glm::vec2(kScreen));
    scene.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        renderer.Render(scene, kScreen);
        window.Finish();
    }
}

BENCHMARK(ClearOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShaderFill)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
