/*
 * Sets up a shirt's bands and material when it is created, then recolours, textures and fades that
 * material as the level proceeds. All material access goes through GetMaterial, which gives null
 * until the renderer has its own instance, so the texture and overlay calls do nothing to the
 * material before Awake has made one. The overlay fade runs as a tween registered under this
 * component, which lets OnDestroy stop it.
 */
#include "game/workshop/t_shirt_controller.h"

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_source.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "game/workshop/rubber_band_set.h"

namespace dye {

namespace {

glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace

void TShirtController::Awake() {
    if (RubberBandsTemplate) {
        RubberBandSet* set = GetScene().Instantiate(RubberBandsTemplate);
        if (set) {
            eng::Object& holder = set->GetObject();
            holder.GetTransform().SetPosition(glm::vec3(0.0f));
            holder.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            holder.SetParent(&GetObject(), true);
            RubberBandsHolder = &holder;
            std::vector<eng::Animator*> animators;
            holder.GetComponentsInChildren(animators);
            RubberBandsAnimators.assign(animators.begin(), animators.end());
        }
    }
    if (TShirtRenderer && TShirtRenderer->SharedMaterial()) {
        // Called for its side effect: it creates the instance that GetMaterial looks for. It has
        // to come before ResetOverlay below, which would otherwise find no material and leave the
        // overlay unset.
        TShirtRenderer->GetMaterialInstance();
    } else {
        eng::Log::Error("TShirtController on '" + Name() + "': the shirt renderer has no material");
    }
    ResetOverlay();
    ShowWashDrip(false);
}

void TShirtController::OnDestroy() {
    GetScene().Tweens().KillTarget(this);
    // The band set may hang under another parent by now.
    if (RubberBandsHolder) GetScene().Destroy(RubberBandsHolder.Get());
}

void TShirtController::ShowFailDrip() {
    if (FailDrip) FailDrip->SetActive(isFailDripOn_);
}

void TShirtController::ShowWashDrip(bool show) {
    if (!WashDrip) return;
    // Looked up again on each call, so a plane that appears later is picked up; when none is found
    // the previous one stays.
    if (eng::Object* plane = GetScene().FindWithTag(kDripPlaneTag)) WashDrip->Collision.Plane = plane;
    if (!show) {
        WashDrip->GetObject().SetActive(false);
        return;
    }
    eng::ParticleColor& color = WashDrip->StartColor;
    // Each end of the range keeps its own alpha, read before the colour is replaced. With no used
    // colours the effect keeps the colour it had.
    if (UsedColors.size() >= 2) {
        color.SetBetween(WithAlpha(UsedColors[0], color.Lower().a), WithAlpha(UsedColors[1], color.Upper().a));
    } else if (UsedColors.size() == 1) {
        color.SetColor(WithAlpha(UsedColors[0], color.Color().a));
    }
    WashDrip->GetObject().SetActive(true);
}

eng::Material* TShirtController::GetMaterial() const {
    return TShirtRenderer && TShirtRenderer->HasMaterialInstance() ? &TShirtRenderer->GetMaterialInstance() : nullptr;
}

void TShirtController::SetFluidTexture(std::shared_ptr<eng::TextureSource> fluidTexture) {
    // The raw pointer is taken before the next line moves the shared one away. It owns nothing, so
    // it is valid only while some shared owner keeps the texture alive.
    FluidTexture = fluidTexture.get();
    if (eng::Material* material = GetMaterial()) material->SetTexture("_MainTex", std::move(fluidTexture));
}

eng::TextureSource* TShirtController::GetOverlayTexture() const {
    const eng::Material* material = GetMaterial();
    return material ? material->GetTexture("_OverlayMap").get() : nullptr;
}

void TShirtController::ApplyOverlay(float overlayAppearDuration) {
    if (!GetMaterial()) return;
    // The tween's callbacks hold a Ref and fetch the material anew on every step, so a step taken
    // without the shirt or its material does nothing instead of using a stale pointer.
    const eng::Ref<TShirtController> self(this);
    auto material = [self]() -> eng::Material* { return self ? self->GetMaterial() : nullptr; };
    GetScene()
        .Tweens()
        .To<float>([material] { return material() ? material()->GetFloat("_OverlayOpacity") : 0.0f; },
                   [material](const float& value) {
                       if (eng::Material* target = material()) target->SetFloat("_OverlayOpacity", value);
                   },
                   1.0f, overlayAppearDuration)
        ->SetTarget(this);
}

void TShirtController::ResetOverlay() {
    eng::Material* material = GetMaterial();
    if (!material) return;
    material->SetTexture("_OverlayMap", OverlayTexture);
    // The overlay is bound but invisible until ApplyOverlay raises its opacity.
    material->SetFloat("_OverlayOpacity", 0.0f);
}

}  // namespace dye
