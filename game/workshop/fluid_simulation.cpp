/*
 * Spreads dye over cloth with a two-dimensional fluid step on the GPU. Pushes and drops wait in
 * Impulses and Splats until LateUpdate, which advects the velocity, adds both queues, removes
 * divergence through a pressure solve, lets the flow carry the colour and empties the queues. The
 * literal pipeline draws into buffers and copies back; the fast one draws pushes and drops in
 * place, swaps flow textures and skips flow passes while flowAtRest_ holds. Without Graphics there
 * are no textures, and the queues are only counted and emptied.
 */
#include "game/workshop/fluid_simulation.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/scene.h"

namespace dye {
namespace {

constexpr glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
constexpr glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
// No texel's speed after an impulse and its projection exceeds this many times the impulse's
// strength: the push peaks near 2.4 times it, and tests read the flow back against the bound.
constexpr float kImpulseSpeedFactor = 4.0f;
// How far, in radii, a drop and a push reach at most: kOutOfReach in fluid_splat.frag and
// fluid_impulse.frag, past which their overlays discard every fragment.
constexpr float kSplatReach = 2.4f;
constexpr float kImpulseReach = 1.3f;

// The square reaching radius to each side of center, as corner and size: centre (0.5, 0.5) with
// radius 0.24 gives corner (0.26, 0.26) and size 0.48. The absolute value keeps the size positive
// for a negative radius.
eng::Rect Around(glm::vec2 center, float radius) {
    const float reach = std::abs(radius);
    return {center.x - reach, center.y - reach, 2.0f * reach, 2.0f * reach};
}

}  // namespace

// Every pass shares one vertex shader and differs in its fragment shader. With Graphics set, this
// must run before Awake, which builds the materials from these shaders.
void FluidSimulation::LoadShaders(const std::filesystem::path& shaderDirectory) {
    const auto load = [&shaderDirectory](const char* file) {
        return eng::Shader::Load(shaderDirectory / eng::Graphics::kPassVertexShader, shaderDirectory / file);
    };
    AdvectShader = load(kAdvectShaderFile);
    DivergenceShader = load(kDivergenceShaderFile);
    JacobiShader = load(kJacobiShaderFile);
    GradientShader = load(kGradientShaderFile);
    AddSplatShader = load(kAddSplatShaderFile);
    AddVelocityShader = load(kAddVelocityShaderFile);
    ClearShader = load(kClearShaderFile);
}

void FluidSimulation::Awake() {
    assert(TextureSize > 0 && "FluidSimulation: TextureSize must be positive");
    assert(FlowTextureSize >= 0 && "FluidSimulation: FlowTextureSize must not be negative");
    // The sizes and the pipeline are copied once, so textures, materials and steps keep agreeing
    // if the public fields change later.
    textureSize_ = TextureSize;
    // A FlowTextureSize of 0 gives the flow the dye's own size. Epsilon below is the width of one
    // flow texel: 256 texels give 0.00390625.
    flowSize_ = FlowTextureSize > 0 ? FlowTextureSize : TextureSize;
    pipeline_ = Pipeline;
    Epsilon = 1.0f / static_cast<float>(flowSize_);
    if (!Graphics) {
        logicOnly_ = true;
        return;
    }
    assert(Graphics && "FluidSimulation: set Graphics before the component is created");
    assert(AdvectShader && DivergenceShader && JacobiShader && GradientShader && AddSplatShader &&
           AddVelocityShader && ClearShader && "FluidSimulation: set all seven shaders before the component is created");
    assert(NoiseTexture && "FluidSimulation: set NoiseTexture before the component is created");
    // The order matters: CreateTextures ends by drawing with the Clear material, and
    // SetMaterialProperties binds the textures just made.
    CreateMaterials();
    CreateTextures();
    SetMaterialProperties();
}

void FluidSimulation::LateUpdate() {
    const int splats = static_cast<int>(Splats.size());
    const int impulses = static_cast<int>(Impulses.size());
    // The queues are emptied here too, or they would grow every frame; the step still reports how
    // many pushes and drops it took.
    if (!Textures[COLOR]) {
        Impulses.clear();
        Splats.clear();
        lastStep_ = StepStats{};
        lastStep_.Splats = splats;
        lastStep_.Impulses = impulses;
        return;
    }
    const eng::Time& time = GetScene().GetTime();
    const float dt = time.DeltaTime() * TimeScale;
    // One value for every drop of the frame.
    const auto random = static_cast<float>(time.TimeSinceStart());
    // The step's figures are the growth of the running totals, so draws made by a Reset between
    // two frames belong to no step.
    const StepStats before = totals_;
    if (pipeline_ == PipelineKind::Literal) {
        StepLiteral(dt, random);
    } else {
        StepFast(dt, random);
        RestIfSettled(dt);
    }
    Impulses.clear();
    Splats.clear();
    lastStep_.Draws = totals_.Draws - before.Draws;
    lastStep_.Copies = totals_.Copies - before.Copies;
    lastStep_.Clears = totals_.Clears - before.Clears;
    lastStep_.Splats = splats;
    lastStep_.Impulses = impulses;
}

// Afterwards the textures and Clear are null, so LateUpdate would only empty the queues and Reset
// would return at once.
void FluidSimulation::OnDestroy() {
    ReleaseTextures();
    ReleaseMaterials();
}

void FluidSimulation::Reset() {
    if (!Clear) return;
    ResetTextures();
    // Binds the textures again and also hands the materials the current density and longevity
    // values.
    SetMaterialProperties();
}

void FluidSimulation::CreateMaterials() {
    AdvectVelocityMat = std::make_unique<eng::Material>(AdvectShader);
    AdvectColorMat = std::make_unique<eng::Material>(AdvectShader);
    Divergence = std::make_unique<eng::Material>(DivergenceShader);
    Jacobi = std::make_unique<eng::Material>(JacobiShader);
    Gradient = std::make_unique<eng::Material>(GradientShader);
    AddSplat = std::make_unique<eng::Material>(AddSplatShader);
    AddVelocity = std::make_unique<eng::Material>(AddVelocityShader);
    Clear = std::make_unique<eng::Material>(ClearShader);
    if (pipeline_ == PipelineKind::Fast) {
        // Drops mix into the colour and pushes add to the velocity in place: no read of the
        // field, no buffer, no copy.
        AddSplat->SetFloat("_Overlay", 1.0f);
        AddSplat->SetBlend(eng::BlendMode::Alpha);
        AddVelocity->SetFloat("_Overlay", 1.0f);
        AddVelocity->SetBlend(eng::BlendMode::Additive);
    }
}

void FluidSimulation::CreateTextures() {
    const bool fast = pipeline_ == PipelineKind::Fast;
    for (int type = 0; type < TEXTURE_COUNT; ++type) {
        const bool scalar = type == DIVERGENCE || type == PRESSURE || type == PRESSURE_BUFFER;
        // Only the colour and its buffer take the dye's size. A field and its buffer must match in
        // size and format, because the steps copy or swap one into the other.
        const int size = type == COLOR || type == COLOR_BUFFER ? textureSize_ : flowSize_;
        auto texture = std::make_shared<eng::RenderTexture>(
            size, size,
            fast && scalar ? eng::RenderTextureFormat::R16F : eng::RenderTextureFormat::Rgba16F);
        // Scalars are only ever read at texel centres, where bilinear filtering returns the
        // texel itself: point sampling gives the same values for much less work on the CPU
        // renderers of weak devices.
        if (fast && scalar) texture->SetFilter(eng::FilterMode::Point);
        Textures[static_cast<std::size_t>(type)] = std::move(texture);
    }
    ResetTextures();
}

void FluidSimulation::ResetTextures() {
    if (!Textures[COLOR]) return;
    for (int type = 0; type < TEXTURE_COUNT; ++type) {
        // The material keeps the last colour set here, and the pressure clears of both steps reuse
        // it.
        Clear->SetColor("_Color", type == COLOR ? kWhite : kBlack);
        Draw(*Clear, static_cast<TextureType>(type));
    }
    // Velocity and pressure are now zero, so the fast step can skip its flow passes until a push
    // arrives.
    flowAtRest_ = true;
    speedBound_ = 0.0f;
}

// The literal step relies on these bindings as they stand, since it copies results back into the
// same textures. The fast step swaps velocity and pressure, so it binds those again before the
// passes that sample them.
void FluidSimulation::SetMaterialProperties() {
    AdvectVelocityMat->SetFloat("_Dissipation", VelocityLongevity);
    AdvectVelocityMat->SetTexture("_Velocity", Textures[VELOCITY]);
    AdvectVelocityMat->SetTexture("_Field", Textures[VELOCITY]);

    AdvectColorMat->SetFloat("_Dissipation", ColorLongevity);
    AdvectColorMat->SetTexture("_Velocity", Textures[VELOCITY]);
    AdvectColorMat->SetTexture("_Field", Textures[COLOR]);

    Divergence->SetFloat("_Density", Density);
    Divergence->SetFloat("_Epsilon", Epsilon);
    Divergence->SetFloat("_Rdx", Rdx);
    Divergence->SetTexture("_Velocity", Textures[VELOCITY]);

    Jacobi->SetFloat("_Epsilon", Epsilon);
    Jacobi->SetFloat("_Alpha", Alpha);
    Jacobi->SetFloat("_Beta", Beta);
    Jacobi->SetTexture("_Divergence", Textures[DIVERGENCE]);
    Jacobi->SetTexture("_Pressure", Textures[PRESSURE]);

    Gradient->SetFloat("_Density", Density);
    Gradient->SetFloat("_Epsilon", Epsilon);
    Gradient->SetFloat("_Rdx", Rdx);
    Gradient->SetTexture("_Velocity", Textures[VELOCITY]);
    Gradient->SetTexture("_Pressure", Textures[PRESSURE]);

    AddSplat->SetTexture("_Field", Textures[COLOR]);
    AddSplat->SetTexture("_Noise", NoiseTexture);

    AddVelocity->SetTexture("_Field", Textures[VELOCITY]);
    AddVelocity->SetTexture("_Noise", NoiseTexture);
}

void FluidSimulation::ReleaseTextures() {
    // Whoever still shows the dye texture (the shirt, a customer's garment) keeps it alive
    // until it lets go; everything else goes now.
    for (TexturePtr& texture : Textures) texture.reset();
}

void FluidSimulation::ReleaseMaterials() {
    AdvectVelocityMat.reset();
    AdvectColorMat.reset();
    Divergence.reset();
    Jacobi.reset();
    Gradient.reset();
    AddSplat.reset();
    AddVelocity.reset();
    Clear.reset();
}

// A pass cannot sample the texture it draws into, so each pass that changes a field writes to the
// buffer first and is copied back. With 12 pressure passes and the clear, the projection alone
// takes 15 draws and 13 copies.
void FluidSimulation::StepLiteral(float dt, float random) {
    if (AdvectVelocity) {
        AdvectVelocityMat->SetFloat("_Timestep", dt);
        Draw(*AdvectVelocityMat, VELOCITY_BUFFER);
        Copy(VELOCITY_BUFFER, VELOCITY);
    }
    // The copy belongs inside the loop: each push reads the field left by the one before, and
    // without it only the last push would remain.
    for (const VelocityImpulse& impulse : Impulses) {
        SetImpulse(impulse, random);
        Draw(*AddVelocity, VELOCITY_BUFFER);
        Copy(VELOCITY_BUFFER, VELOCITY);
    }
    for (const ColorSplat& splat : Splats) {
        SetSplat(splat, random);
        Draw(*AddSplat, COLOR_BUFFER);
        Copy(COLOR_BUFFER, COLOR);
    }
    if (ApplyPreassure) {
        Divergence->SetFloat("_Timestep", dt);
        Draw(*Divergence, DIVERGENCE);
        // Whatever "_Color" the clear last received: black since the last reset.
        if (ClearPreassureEachStep) Draw(*Clear, PRESSURE);
        // Each pass refines the pressure left by the one before. If the pressure was not cleared,
        // the solve starts from the previous step's result.
        for (int i = 0; i < PoisonIterations; ++i) {
            Draw(*Jacobi, PRESSURE_BUFFER);
            Copy(PRESSURE_BUFFER, PRESSURE);
        }
        Gradient->SetFloat("_Timestep", dt);
        Draw(*Gradient, VELOCITY_BUFFER);
        Copy(VELOCITY_BUFFER, VELOCITY);
    }
    if (AdvectColor) {
        AdvectColorMat->SetFloat("_Timestep", dt);
        Draw(*AdvectColorMat, COLOR_BUFFER);
        Copy(COLOR_BUFFER, COLOR);
    }
}

void FluidSimulation::StepFast(float dt, float random) {
    // From a reset until the first impulse, velocity and pressure are exactly zero: advecting
    // zero, projecting it and subtracting a zero gradient all give zero again.
    if (AdvectVelocity && !flowAtRest_) {
        AdvectVelocityMat->SetFloat("_Timestep", dt);
        // Earlier swaps may have put another texture object at VELOCITY, so the material must be
        // pointed at the current one.
        AdvectVelocityMat->SetTexture("_Velocity", Textures[VELOCITY]);
        AdvectVelocityMat->SetTexture("_Field", Textures[VELOCITY]);
        Draw(*AdvectVelocityMat, VELOCITY_BUFFER);
        Swap(VELOCITY, VELOCITY_BUFFER);
        // speedBound_ is an upper estimate of the flow's speed; it fades with the velocity and is
        // what RestIfSettled judges by.
        speedBound_ *= std::abs(VelocityLongevity);
    }
    // Each drop and push draws only the texels it can reach.
    for (const VelocityImpulse& impulse : Impulses) {
        SetImpulse(impulse, random);
        Draw(*AddVelocity, VELOCITY, Around(impulse.ImpulseCenter, kImpulseReach * impulse.ImpulseRadius));
        // Ends the rest before the pressure block below, so a push is projected in the frame it
        // arrives.
        flowAtRest_ = false;
        // Overlapping pushes add up, so their bounds are summed by size whatever their sign:
        // strengths 0.5 and -0.25 raise the bound by 2 + 1 = 3.
        speedBound_ += kImpulseSpeedFactor * std::abs(impulse.ImpulseStrength);
    }
    // Drops blend in queue order, so where two overlap the later one lies on top.
    for (const ColorSplat& splat : Splats) {
        SetSplat(splat, random);
        Draw(*AddSplat, COLOR, Around(splat.SplatCenter, kSplatReach * splat.SplatRadius));
    }
    // With 12 pressure passes and the clear, this takes 14 draws, one clear and no copies.
    if (ApplyPreassure && !flowAtRest_) {
        Divergence->SetFloat("_Timestep", dt);
        Divergence->SetTexture("_Velocity", Textures[VELOCITY]);
        Draw(*Divergence, DIVERGENCE);
        if (ClearPreassureEachStep) ClearTexture(PRESSURE, Clear->GetColor("_Color"));
        Jacobi->SetTexture("_Divergence", Textures[DIVERGENCE]);
        for (int i = 0; i < PoisonIterations; ++i) {
            // The swap below moves the newest pressure into another texture object, so this
            // binding must be renewed on each pass; otherwise a pass could sample the texture it
            // is drawing into.
            Jacobi->SetTexture("_Pressure", Textures[PRESSURE]);
            Draw(*Jacobi, PRESSURE_BUFFER);
            Swap(PRESSURE, PRESSURE_BUFFER);
        }
        Gradient->SetFloat("_Timestep", dt);
        Gradient->SetTexture("_Velocity", Textures[VELOCITY]);
        Gradient->SetTexture("_Pressure", Textures[PRESSURE]);
        Draw(*Gradient, VELOCITY_BUFFER);
        Swap(VELOCITY, VELOCITY_BUFFER);
    }
    // Without flow and without fading, advection would give every texel its own colour back.
    const bool colorStill = flowAtRest_ && AdvectColorMat->GetFloat("_Dissipation") == 1.0f;
    // The fading test above asks the material, because its value is the one the shader uses.
    if (AdvectColor && !colorStill) {
        AdvectColorMat->SetFloat("_Timestep", dt);
        AdvectColorMat->SetTexture("_Velocity", Textures[VELOCITY]);
        Draw(*AdvectColorMat, COLOR_BUFFER);
        // The colour is copied, never swapped: whoever shows the dye holds this texture object,
        // and the "_Field" binding of AdvectColorMat also stays on it. A swap would leave them
        // with the buffer.
        Copy(COLOR_BUFFER, COLOR);
    }
}

// Ends the flow once what is left of it can no longer move the dye noticeably, so that StepFast
// can skip its passes again.
void FluidSimulation::RestIfSettled(float dt) {
    // A frame of no length would make the remaining distance 0 and stop a flow that is still
    // moving. Without velocity advection the bound never shrinks, so the sum below would not hold.
    if (flowAtRest_ || !AdvectVelocity || dt <= 0.0f) return;
    const float longevity = std::abs(VelocityLongevity);
    // At 1 or more the flow does not fade, and the division below would be by zero or a negative
    // number.
    if (longevity >= 1.0f) return;
    // The bound shrinks geometrically: the whole distance the flow can still carry the dye.
    const float remainingTexels = speedBound_ * dt * static_cast<float>(textureSize_) / (1.0f - longevity);
    // For example, a bound of 2, a dt of 0.02, 512 texels and a longevity of 0.9 leave 20.48 / 0.1
    // = 204.8 texels to travel.
    if (remainingTexels >= RestTexels) return;
    // Rest means exact zeros, so both fields are wiped before the flag is set. The buffers and the
    // divergence may keep old values, as each is redrawn before it is next sampled.
    ClearTexture(VELOCITY, kBlack);
    ClearTexture(PRESSURE, kBlack);
    flowAtRest_ = true;
    speedBound_ = 0.0f;
}

// All pushes share one material, so each must be drawn before the next is set; SetSplat works the
// same way for drops.
void FluidSimulation::SetImpulse(const VelocityImpulse& impulse, float random) {
    AddVelocity->SetVector("_Center", glm::vec4(impulse.ImpulseCenter, 0.0f, 0.0f));
    AddVelocity->SetFloat("_Radius", impulse.ImpulseRadius);
    AddVelocity->SetFloat("_Random", random);
    AddVelocity->SetFloat("_Strength", impulse.ImpulseStrength);
}

void FluidSimulation::SetSplat(const ColorSplat& splat, float random) {
    AddSplat->SetVector("_Center", glm::vec4(splat.SplatCenter, 0.0f, 0.0f));
    AddSplat->SetFloat("_Radius", splat.SplatRadius);
    AddSplat->SetFloat("_Random", random);
    AddSplat->SetColor("_Color", splat.SplatColor);
}

void FluidSimulation::Draw(eng::Material& material, TextureType target) {
    Graphics->Blit(material, *Textures[target]);
    ++totals_.Draws;
}

void FluidSimulation::Draw(eng::Material& material, TextureType target, const eng::Rect& area) {
    Graphics->Blit(material, *Textures[target], area);
    ++totals_.Draws;
}

void FluidSimulation::Copy(TextureType from, TextureType to) {
    Graphics->Blit(*Textures[from], *Textures[to]);
    ++totals_.Copies;
}

void FluidSimulation::ClearTexture(TextureType target, glm::vec4 color) {
    Graphics->Clear(*Textures[target], color);
    ++totals_.Clears;
}

// Exchanges only the pointers, with no GPU work, but materials stay bound to the old objects until
// they are set again.
void FluidSimulation::Swap(TextureType main, TextureType buffer) { std::swap(Textures[main], Textures[buffer]); }

}  // namespace dye
