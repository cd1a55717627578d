/*
 * Turns live particles into camera-facing quads on the CPU and draws them with one mesh per
 * system. Render calls Collect, which reads the main camera, sorts the non-empty systems by depth
 * and has Build fill a mesh for each; Render then sets blend and sprite per batch and draws.
 * batches_ and meshes_ share an index, while the vertex, index and sort vectors are scratch space
 * handed from one Build to the next.
 */
#include "engine/particles/particle_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/camera.h"
#include "engine/core/enabled_set.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/shader.h"
#include "engine/particles/particle_system.h"

namespace eng {
namespace {

// The edges must differ, since their gap is the divisor. SoftRound at radius 0.675 gives t =
// (0.675 - 0.35) / 0.65 = 0.5 and so an alpha of 0.5.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// White pixels with coverage(x, y) in alpha, x and y from -1 to 1 across the sprite.
std::shared_ptr<Texture> MakeSprite(const std::function<float(float, float)>& coverage) {
    constexpr int size = ParticleRenderer::kSpriteSize;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4U, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at texel centres, which keeps the sprite symmetric: x = 0 gives -0.984 and x
            // = 63 gives +0.984.
            const float u = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float alpha = std::clamp(coverage(u, v), 0.0f, 1.0f);
            const auto at = static_cast<std::size_t>(y * size + x) * 4U + 3U;
            pixels[at] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return std::make_shared<Texture>(size, size, pixels);
}

// A dense core that fades smoothly to nothing at the rim: reads as a drop or a puff.
float SoftRound(float u, float v) { return 1.0f - Smoothstep(0.35f, 1.0f, std::sqrt(u * u + v * v)); }

// A paper piece: a rounded rectangle filling the quad, its edge smoothed over about a
// texel so it stays clean when small.
float Flake(float u, float v) {
    constexpr float corner = 0.25f;
    constexpr float inset = 0.06f;
    constexpr float texel = 2.0f / ParticleRenderer::kSpriteSize;
    // Signed distance to the rounded rectangle, negative inside. The straight edges lie at 1 -
    // 0.06 = 0.94, and qx and qy measure from the corner circles' centres at 0.69.
    const float qx = std::abs(u) - (1.0f - inset - corner);
    const float qy = std::abs(v) - (1.0f - inset - corner);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    const float distance = outside + std::min(std::max(qx, qy), 0.0f) - corner;
    // Alpha is 0.5 on the edge itself and runs from 1 to 0 over 1.5 texels, about 0.047 units;
    // MakeSprite clamps what lies beyond that.
    return 0.5f - distance / (1.5f * texel);
}

}  // namespace

ParticleRenderer::ParticleRenderer(Scene& scene, const std::filesystem::path& shaderDirectory)
    : scene_(scene),
      material_(Shader::Load(shaderDirectory / kShaderFile)),
      softRound_(MakeSprite(SoftRound)),
      flake_(MakeSprite(Flake)) {
    material_.SetDepthTest(true);
    material_.SetDepthWrite(false);
    material_.SetCull(CullMode::Off);
}

ParticleRenderer::~ParticleRenderer() = default;

std::size_t ParticleRenderer::Collect(glm::ivec2 targetSize) {
    // Emptied before the camera is looked up, so a frame without a camera reports no batches
    // instead of the previous ones.
    batches_.clear();
    hasCamera_ = false;
    Camera* camera = Camera::Main(scene_);
    if (camera == nullptr) {
        if (!warnedNoCamera_) {
            Log::Warning("ParticleRenderer: the scene has no active main camera, so no particles are drawn");
            warnedNoCamera_ = true;
        }
        return 0;
    }
    hasCamera_ = true;
    // Arms the warning again: it appears once each time the camera goes missing, not once per
    // frame.
    warnedNoCamera_ = false;

    viewMatrix_ = camera->ViewMatrix();
    projection_ = camera->ProjectionMatrix();
    // The pass draws onto the screen it is given, whatever aspect the camera assumed.
    if (targetSize.x > 0 && targetSize.y > 0) {
        // Derives the horizontal scale from the vertical one, which keeps the vertical field of
        // view. On a 1600 x 800 target x gets half the scale of y. An empty target skips this and
        // so avoids dividing by zero.
        projection_[0][0] = projection_[1][1] * static_cast<float>(targetSize.y) / static_cast<float>(targetSize.x);
    }
    const Transform& eye = camera->GetTransform();
    const View view{eye.Position(), eye.Forward(), eye.Right(), eye.Up()};

    const std::vector<ParticleSystem*>& systems = scene_.Service<EnabledSet<ParticleSystem>>().Items();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* system = systems[i];
        if (system->ParticleCount() == 0) continue;
        // Depth is taken at the system's own position, not at its particles, so two overlapping
        // systems are drawn one wholly after the other.
        const float depth = glm::dot(system->GetTransform().Position() - view.position, view.forward);
        batches_.push_back({system, depth, static_cast<std::uint32_t>(i)});
    }
    // std::sort is not stable, so equal depths fall back to the order in the enabled set;
    // otherwise systems at the same depth could swap places between frames.
    std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
    while (meshes_.size() < batches_.size()) meshes_.push_back(std::make_unique<Mesh>("particles"));

    std::size_t quads = 0;
    // meshes_ never shrinks and may be longer than batches_ after a busier frame; only the leading
    // entries are rebuilt here and drawn later.
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        Build(*batches_[i].system, *meshes_[i], view);
        quads += batches_[i].system->ParticleCount();
    }
    return quads;
}

void ParticleRenderer::Build(const ParticleSystem& system, Mesh& mesh, const View& view) {
    const std::span<const Particle> particles = system.Particles();
    const std::size_t count = particles.size();

    order_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Pairs each depth with the particle's index, so sorting moves small pairs and leaves the
        // system's storage alone. An additive system keeps the identity order written here.
        order_[i] = {glm::dot(particles[i].position - view.position, view.forward), static_cast<std::uint32_t>(i)};
    }
    // Blending over needs the far ones first; adding does not care.
    if (system.Blending == ParticleSystem::Blend::Alpha) {
        std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
    }

    positions_.resize(count * 4);
    uvs_.resize(count * 4);
    colors_.resize(count * 4);
    const bool stretched = system.Rendering == ParticleSystem::RenderMode::Stretched;
    for (std::size_t k = 0; k < count; ++k) {
        const Particle& particle = particles[order_[k].second];
        const float size = system.SizeOf(particle);
        glm::vec3 across{0.0f};  // half the quad's width
        glm::vec3 along{0.0f};   // half its height
        bool placed = false;
        if (stretched) {
            // Drops the part of the velocity along the view, leaving the direction seen on screen.
            // A particle flying almost straight at or away from the camera has none left and falls
            // through to the upright quad below.
            const glm::vec3 flat = particle.velocity - view.forward * glm::dot(particle.velocity, view.forward);
            const float flatLength = glm::length(flat);
            if (flatLength > 1e-5f) {
                const glm::vec3 direction = flat / flatLength;
                // The stretch uses the full speed, not just its visible part. Size 0.1,
                // LengthScale 2, VelocityScale 0.05 and speed 4 give 0.2 + 0.2 = 0.4.
                const float length = size * system.LengthScale + glm::length(particle.velocity) * system.VelocityScale;
                across = glm::normalize(glm::cross(view.forward, direction)) * (size * system.Aspect * 0.5f);
                along = direction * (length * 0.5f);
                placed = true;
            }
        }
        if (!placed) {
            const float angle = glm::radians(particle.rotation);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            // Turns the camera's right and up by the rotation, anticlockwise on screen: at 90
            // degrees across points up and along points left. Aspect scales the width only.
            across = (view.right * c + view.up * s) * (size * system.Aspect * 0.5f);
            along = (view.up * c - view.right * s) * (size * 0.5f);
        }
        const std::size_t v = k * 4;
        const glm::vec3 centre = particle.position;
        // Corners run lower left, lower right, upper right, upper left. The texture coordinates
        // and the index pattern both rely on this order.
        positions_[v] = centre - across - along;
        positions_[v + 1] = centre + across - along;
        positions_[v + 2] = centre + across + along;
        positions_[v + 3] = centre - across + along;
        uvs_[v] = {0.0f, 0.0f};
        uvs_[v + 1] = {1.0f, 0.0f};
        uvs_[v + 2] = {1.0f, 1.0f};
        uvs_[v + 3] = {0.0f, 1.0f};
        const glm::vec4 color = system.ColorOf(particle);
        colors_[v] = color;
        colors_[v + 1] = color;
        colors_[v + 2] = color;
        colors_[v + 3] = color;
    }

    // The index pattern only grows; each mesh takes the prefix it needs.
    for (auto quad = static_cast<std::uint32_t>(indices_.size() / 6); quad < count; ++quad) {
        // Quad 2 starts at vertex 8 and adds 8, 9, 10 and 8, 10, 11.
        const std::uint32_t first = quad * 4;
        for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) indices_.push_back(first + corner);
    }
    mesh.SetPositions(positions_);
    mesh.SetUv0(uvs_);
    mesh.SetColors(colors_);
    // The indices depend on nothing but the quad count, so a mesh that already has the right
    // number has the right contents and needs no new ones.
    if (mesh.Indices().size() != count * 6) mesh.SetIndices(std::span<const std::uint32_t>(indices_.data(), count * 6));
}

void ParticleRenderer::Render(glm::ivec2 targetSize) {
    drawCalls_ = 0;
    Collect(targetSize);
    // Collect has already run by now, so the batches can be inspected even when nothing can be
    // drawn.
    if (!GpuContext::IsLive() || !hasCamera_ || batches_.empty()) return;
    glViewport(0, 0, targetSize.x, targetSize.y);
    material_.SetMatrix("_View", viewMatrix_);
    material_.SetMatrix("_Projection", projection_);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const ParticleSystem& system = *batches_[i].system;
        material_.SetBlend(system.Blending == ParticleSystem::Blend::Additive ? BlendMode::Additive
                                                                                : BlendMode::Premultiplied);
        material_.SetTexture("_MainTex", system.SpriteType == ParticleSystem::Sprite::Flake ? flake_ : softRound_);
        // Bound anew for each batch because blend and sprite may differ. A failed bind ends the
        // pass, and batches drawn before it stay counted.
        if (!material_.Bind()) return;
        if (meshes_[i]->Draw()) ++drawCalls_;
    }
}

}  // namespace eng
