#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shader.h"
#include "tests/support/source_dir.h"

namespace render_test {

using Rgb = std::array<int, 3>;

inline std::filesystem::path ShaderDir() { return dye::testing::SourceDir() / "assets" / "shaders"; }

// The colour of one pixel of a top-row-first image.
inline Rgb PixelAt(const eng::Image& image, glm::ivec2 pixel) {
    const auto at = (static_cast<std::size_t>(pixel.y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(pixel.x)) * 4U;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

// A scene of unit quads seen by cameras, built the way game code builds one. Quads lie
// in their object's xy plane facing local +z, so a quad turned half round faces a
// camera that looks down +z from the origin.
class RenderScene {
public:
    RenderScene() : unlit_(eng::Shader::Load(ShaderDir() / "unlit.glsl")) {
        const std::array<glm::vec3, 4> positions{
            {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}};
        const std::array<glm::vec3, 4> normals{{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}};
        const std::array<glm::vec2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        const std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
        quad_->SetPositions(positions);
        quad_->SetNormals(normals);
        quad_->SetUv0(uv);
        quad_->SetIndices(indices);
    }

    eng::Scene& Get() { return scene_; }
    const std::shared_ptr<eng::Mesh>& Quad() const { return quad_; }

    eng::Camera* AddCamera(const std::string& name, glm::vec3 position = {0, 0, 0}) {
        eng::Object* object = scene_.CreateObject(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<eng::Camera>();
    }

    std::shared_ptr<eng::Material> Unlit(glm::vec4 color, bool transparent = false) const {
        auto material = std::make_shared<eng::Material>(unlit_);
        material->SetColor("_Color", color);
        if (transparent) {
            material->SetBlend(eng::BlendMode::Alpha);
            material->SetDepthWrite(false);
        }
        return material;
    }

    // A quad of the given size facing a camera at the origin that looks down +z.
    eng::MeshRenderer* AddQuad(const std::string& name, glm::vec3 position, float size,
                               std::shared_ptr<eng::Material> material,
                               eng::RenderQueue queue = eng::RenderQueue::Opaque, eng::Object* parent = nullptr) {
        eng::Object* object = scene_.CreateObject(name, parent);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        object->GetTransform().SetLocalScale(glm::vec3(size));
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(quad_);
        renderer->SetSharedMaterial(std::move(material));
        renderer->Queue = queue;
        return renderer;
    }

    // The top-row-first pixel that a world point lands on through the camera.
    static glm::ivec2 PixelOf(const eng::Camera& camera, glm::vec3 world, glm::ivec2 size) {
        const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x));
        const int y = static_cast<int>((ndc.y * 0.5f + 0.5f) * static_cast<float>(size.y));
        return {x, size.y - 1 - y};
    }

private:
    eng::Scene scene_;
    std::shared_ptr<eng::Shader> unlit_;
    std::shared_ptr<eng::Mesh> quad_ = std::make_shared<eng::Mesh>("quad");
};

}  // namespace render_test
