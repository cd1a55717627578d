#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture_source.h"

namespace dye {

// Wet dye on the shirt: a 2D incompressible fluid in the shirt's texture space, solved on
// the GPU with stable fluids (semi-Lagrangian advection, then a Jacobi pressure projection).
// The paint tool queues colour splats and velocity impulses; each frame's step applies them,
// moves velocity and dye along the flow and keeps the flow divergence-free. The COLOR texture
// is the dye texture: it keeps its identity for the component's life and holds the frame's
// result after every step. Every other texture is internal.
//
// Two pipelines give the same COLOR. The literal one draws every pass into a buffer and
// copies it back into the main texture. The fast one swaps internal textures instead of
// copying, keeps pressure and divergence in point-sampled single-channel targets, blends
// splats and impulses straight onto their field over only the texels they reach, and skips
// passes that cannot change anything; it copies into COLOR at most once a frame. Either may
// solve the flow on a coarser grid than the dye (FlowTextureSize). It also rests: once the flow left could
// move the dye by less than RestTexels in all the frames to come, it zeroes the flow and issues
// nothing until the next impulse (a splat alone then costs one pass). The literal pipeline,
// the reference, never rests.
//
// Without Graphics (play tests that have no GPU) it runs logic-only: no materials, no
// textures, and each step just takes the queued splats and impulses, counting them.
class FluidSimulation : public eng::Component {
public:
    enum TextureType : std::int32_t {
        VELOCITY = 0,
        VELOCITY_BUFFER = 1,
        DIVERGENCE = 2,
        PRESSURE = 3,
        PRESSURE_BUFFER = 4,
        COLOR = 5,
        COLOR_BUFFER = 6,
        TEXTURE_COUNT = 7,
    };

    enum class PipelineKind { Literal, Fast };

    struct VelocityImpulse {
        VelocityImpulse(glm::vec2 impulseCenter, float impulseRadius, float impulseStrength)
            : ImpulseCenter(impulseCenter), ImpulseRadius(impulseRadius), ImpulseStrength(impulseStrength) {}

        glm::vec2 ImpulseCenter;  // texture coordinates 0..1
        float ImpulseRadius;      // texture-coordinate units
        float ImpulseStrength;    // size of the push, texture units per second
    };

    struct ColorSplat {
        ColorSplat(glm::vec2 splatCenter, float splatRadius, glm::vec4 splatColor)
            : SplatCenter(splatCenter), SplatRadius(splatRadius), SplatColor(splatColor) {}

        glm::vec2 SplatCenter;  // texture coordinates 0..1
        float SplatRadius;      // texture-coordinate units
        glm::vec4 SplatColor;   // RGBA; alpha scales how strongly the drop tints
    };

    static constexpr int kDefaultTextureSize = 512;
    static constexpr int kDefaultPoisonIterations = 50;
    // Dye carried a fraction d of a texel changes a texel's colour by at most d: a 255th of a
    // texel keeps every texel within 1/255 of where the flow would have taken it.
    static constexpr float kDefaultRestTexels = 1.0f / 255.0f;

    // The file names LoadShaders reads, beside Graphics::kPassVertexShader.
    static constexpr const char* kAdvectShaderFile = "fluid_advect.frag";
    static constexpr const char* kDivergenceShaderFile = "fluid_divergence.frag";
    static constexpr const char* kJacobiShaderFile = "fluid_jacobi.frag";
    static constexpr const char* kGradientShaderFile = "fluid_gradient.frag";
    static constexpr const char* kAddSplatShaderFile = "fluid_splat.frag";
    static constexpr const char* kAddVelocityShaderFile = "fluid_impulse.frag";
    static constexpr const char* kClearShaderFile = "fluid_clear.frag";

    // Editor fields. The shaders, Graphics and NoiseTexture must be set before the component
    // is created (all may stay empty for a logic-only run, which Graphics left null selects);
    // TextureSize, FlowTextureSize and Pipeline are read then and never again. The longevities,
    // Density, Alpha, Beta and Rdx reach the passes at creation and at every Reset.
    std::shared_ptr<eng::Shader> AdvectShader;
    std::shared_ptr<eng::Shader> DivergenceShader;
    std::shared_ptr<eng::Shader> JacobiShader;
    std::shared_ptr<eng::Shader> GradientShader;
    std::shared_ptr<eng::Shader> AddSplatShader;
    std::shared_ptr<eng::Shader> AddVelocityShader;
    std::shared_ptr<eng::Shader> ClearShader;
    int TextureSize = kDefaultTextureSize;
    // The side of the velocity, divergence and pressure grids; 0 makes them TextureSize. A
    // coarser flow under the dye costs a quarter of the solve per halving: the flow is smooth
    // at that scale, and the dye still moves and keeps its detail at its own size.
    int FlowTextureSize = 0;
    float TimeScale = 1.0f;
    float VelocityLongevity = 1.0f;
    float ColorLongevity = 1.0f;
    float Density = 1.0f;
    int PoisonIterations = kDefaultPoisonIterations;
    float Alpha = -1.0f;
    float Beta = 0.25f;
    float Rdx = 0.7f;
    bool AdvectVelocity = true;
    bool AdvectColor = true;
    bool ApplyPreassure = true;
    bool ClearPreassureEachStep = true;
    std::shared_ptr<eng::TextureSource> NoiseTexture;
    std::shared_ptr<eng::Graphics> Graphics;
    PipelineKind Pipeline = PipelineKind::Fast;
    // How far, in texels, the flow may still carry the dye when the fast pipeline lets it rest;
    // 0 never rests while anything flows.
    float RestTexels = kDefaultRestTexels;

    // Sets the seven shader fields from the fluid shaders in the folder. Throws GfxError
    // naming the file when one cannot be read.
    void LoadShaders(const std::filesystem::path& shaderDirectory);

    bool IsLogicOnly() const { return logicOnly_; }
    // The fast pipeline's flow is at rest, so a step with nothing queued issues no pass: from
    // creation and every reset until the first impulse, and again once the flow has settled.
    // Never for the literal pipeline, which runs every pass every step.
    bool IsResting() const { return pipeline_ == PipelineKind::Fast && flowAtRest_; }
    // An upper bound on the flow's speed anywhere, in texture units per second, tracked
    // without reading the GPU back: every impulse adds to it, every velocity advection scales
    // it by VelocityLongevity. Zero at rest; the fast pipeline only.
    float SpeedBound() const { return speedBound_; }

    // The dye texture (COLOR); null in a logic-only run.
    const std::shared_ptr<eng::RenderTexture>& GetFluidTexture() const { return Textures[COLOR]; }
    // The texture holding that field after the last step. Only COLOR keeps its identity:
    // the fast pipeline exchanges each main texture with its buffer. Null before creation.
    const std::shared_ptr<eng::RenderTexture>& GetTexture(TextureType type) const {
        assert(type >= 0 && type < TEXTURE_COUNT && "FluidSimulation::GetTexture: not a texture");
        return Textures[type];
    }

    // Both are applied by the next step, in the order they were added.
    void AddImpulse(const VelocityImpulse& impulse) { Impulses.push_back(impulse); }
    void AddColor(const ColorSplat& splat) { Splats.push_back(splat); }

    // Clears every texture (colour to white, the rest to black) and applies the settings
    // changed since creation, except the sizes and Pipeline. Nothing before creation.
    void Reset();

    // What the last step issued to the GPU: full-screen draws, texture copies, and clears
    // done without a draw; and the splats and impulses it took from the queues.
    struct StepStats {
        int Draws = 0;
        int Copies = 0;
        int Clears = 0;
        int Splats = 0;
        int Impulses = 0;
    };
    const StepStats& LastStepStats() const { return lastStep_; }

protected:
    void Awake() override;
    // After every Update, so the drops the tools queue this frame show this frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using TexturePtr = std::shared_ptr<eng::RenderTexture>;

    void CreateMaterials();
    void CreateTextures();
    void ResetTextures();
    void SetMaterialProperties();
    void ReleaseTextures();
    void ReleaseMaterials();

    void StepLiteral(float dt, float random);
    void StepFast(float dt, float random);
    // Fast pipeline, after a step: rests when what the flow can still do is below RestTexels.
    void RestIfSettled(float dt);
    void SetImpulse(const VelocityImpulse& impulse, float random);
    void SetSplat(const ColorSplat& splat, float random);

    void Draw(eng::Material& material, TextureType target);
    // Only the target's texels within area (texture coordinates).
    void Draw(eng::Material& material, TextureType target, const eng::Rect& area);
    void Copy(TextureType from, TextureType to);
    void ClearTexture(TextureType target, glm::vec4 color);
    // Fast pipeline: the buffer just drawn becomes the main texture.
    void Swap(TextureType main, TextureType buffer);

    float Epsilon = 0.0f;
    std::array<TexturePtr, TEXTURE_COUNT> Textures{};
    std::unique_ptr<eng::Material> AdvectVelocityMat;
    std::unique_ptr<eng::Material> AdvectColorMat;
    std::unique_ptr<eng::Material> Divergence;
    std::unique_ptr<eng::Material> Jacobi;
    std::unique_ptr<eng::Material> Gradient;
    std::unique_ptr<eng::Material> AddSplat;
    std::unique_ptr<eng::Material> AddVelocity;
    std::unique_ptr<eng::Material> Clear;
    // First in, first out, drained completely every step; vectors keep their storage from
    // frame to frame.
    std::vector<VelocityImpulse> Impulses;
    std::vector<ColorSplat> Splats;

    int textureSize_ = 0;
    int flowSize_ = 0;
    PipelineKind pipeline_ = PipelineKind::Fast;
    bool logicOnly_ = false;
    // Velocity and pressure are exactly zero from a reset, or from the flow's rest, until the
    // next impulse lands.
    bool flowAtRest_ = true;
    float speedBound_ = 0.0f;
    StepStats totals_;
    StepStats lastStep_;
};

}  // namespace dye
