#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/i_render_pass.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"

namespace eng {

class Camera;
class ParticleSystem;
class Scene;

// The overlay pass that draws a scene's particle systems through its main camera, after
// the cameras and before the canvases: one dynamic mesh of camera-facing quads per
// system, systems farthest first, the particles of an alpha-blended system sorted
// farthest first too. Quads test against the depth the cameras left (the table hides
// what falls behind it) and do not write it. The sprites are made in code. Meshes,
// buffers and sort space are reused, so a warm frame allocates nothing.
class ParticleRenderer : public IRenderPass {
public:
    static constexpr const char* kShaderFile = "particle.glsl";
    static constexpr int kSpriteSize = 64;

    // The shader from the folder; throws GfxError when it cannot be read. The scene must
    // outlive the pass.
    ParticleRenderer(Scene& scene, const std::filesystem::path& shaderDirectory);
    ~ParticleRenderer() override;
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // Builds every visible system's quads for the main camera and a target of this size
    // without drawing (needs no GL context). Returns the number of quads.
    std::size_t Collect(glm::ivec2 targetSize);
    // Collect, then draw with a viewport over the whole target; draws nothing without a
    // live context or a main camera.
    void Render(glm::ivec2 targetSize) override;

    // What the last Collect built, farthest system first.
    std::size_t BatchCount() const { return batches_.size(); }
    const Mesh& BatchMesh(std::size_t index) const { return *meshes_[index]; }
    const ParticleSystem& BatchSystem(std::size_t index) const { return *batches_[index].system; }
    std::size_t LastDrawCalls() const { return drawCalls_; }

    // The sprites, white with the shape in alpha; a sampler reads (0, 0) at the lower left.
    const std::shared_ptr<Texture>& SoftRoundSprite() const { return softRound_; }
    const std::shared_ptr<Texture>& FlakeSprite() const { return flake_; }

private:
    struct Batch {
        ParticleSystem* system;
        float depth;
        std::uint32_t sequence;
    };
    struct View {
        glm::vec3 position;
        glm::vec3 forward;
        glm::vec3 right;
        glm::vec3 up;
    };

    void Build(const ParticleSystem& system, Mesh& mesh, const View& view);

    Scene& scene_;
    Material material_;
    std::shared_ptr<Texture> softRound_;
    std::shared_ptr<Texture> flake_;
    std::vector<Batch> batches_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::pair<float, std::uint32_t>> order_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> indices_;
    glm::mat4 viewMatrix_{1.0f};
    glm::mat4 projection_{1.0f};
    bool hasCamera_ = false;
    bool warnedNoCamera_ = false;
    std::size_t drawCalls_ = 0;
};

}  // namespace eng
