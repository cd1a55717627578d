/*
 * Passes the dye colour and the squeeze state on to the bottle's body, liquid, animator and
 * stream, skipping whichever of them is not set.
 */
#include "game/workshop/tool_controller.h"

#include "engine/anim/animator.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/particles/particle_system.h"

namespace dye {

void ToolController::SetColor(glm::vec4 color) {
    if (SetRendererColor) {
        // The shared material is checked first, so a renderer without one is never asked for an
        // instance.
        if (eng::MeshRenderer* body = Renderer.Get(); body && body->SharedMaterial()) {
            body->GetMaterialInstance().SetColor("_Color", color);
        }
    }
    // The liquid takes the colour even when SetRendererColor is off; that flag guards the body
    // alone.
    if (eng::MeshRenderer* liquid = LiquidRenderer.Get(); liquid && liquid->SharedMaterial()) {
        liquid->GetMaterialInstance().SetColor("_BottomColor", color);
    }
    if (eng::ParticleSystem* stream = Particles.Get()) {
        // The stream keeps its own transparency.
        const float alpha = stream->StartColor.Color().a;
        stream->StartColor.SetColor(glm::vec4(color.r, color.g, color.b, alpha));
    }
}

void ToolController::Move(bool /*onTarget*/, bool isInteracting, glm::vec3 /*newPosition*/) {
    if (eng::Animator* animator = Animator.Get()) animator->SetBool("IsInteracting", isInteracting);
    if (eng::ParticleSystem* stream = Particles.Get()) {
        if (isInteracting) {
            stream->Play(true);
        } else {
            stream->Stop(false, true);
        }
    }
}

}  // namespace dye
