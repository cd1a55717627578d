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
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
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

std::shared_ptr<eng::Mesh> ScreenQuad() {
    auto quad = std::make_shared<eng::Mesh>("screen quad");
    const std::array<glm::vec3, 4> positions{{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}};
    const std::array<glm::vec3, 4> normals{{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}};
    const std::array<glm::vec2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    quad->SetPositions(positions);
    quad->SetNormals(normals);
    quad->SetUv0(uv);
    quad->SetIndices(indices);
    return quad;
}

// A quad that covers the whole screen of a camera at the origin looking down +z.
void AddCover(eng::Scene& scene, const std::shared_ptr<eng::Mesh>& quad, std::shared_ptr<eng::Material> material,
              float distance) {
    eng::Object* object = scene.CreateObject("cover");
    object->GetTransform().SetPosition({0.0f, 0.0f, distance});
    object->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    object->GetTransform().SetLocalScale(glm::vec3(distance * 2.0f, distance * 2.0f, 1.0f));
    auto* renderer = object->AddComponent<eng::MeshRenderer>();
    renderer->SetMesh(quad);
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
        const auto quad = ScreenQuad();
        AddCover(scene, quad, std::move(material), 4.0f);
        if (hidden) {
            auto unlit = std::make_shared<eng::Material>(eng::Shader::Load(kShaderDir / "unlit.glsl"));
            AddCover(scene, quad, std::move(unlit), 2.0f);
        }
    }
    scene.GetInput().SetScreenSize(glm::vec2(kScreen));
    scene.RunFrame(1.0f / 60.0f);
    renderer.Render(scene, kScreen);
    window.Finish();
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
