/*
 * Drives a customer's pose animation and the shirt shown on the body. A pose is either set once or
 * stepped through by an idle routine that repeats a fixed loop, and SetPose ends that routine.
 * Wearing a shirt records what is worn, hides the renderers listed for the outfit, then shows the
 * outfit's own renderers with the dyed texture and the overlay.
 */
#include "game/level/girl_controller.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture_source.h"
#include "engine/routine/routine.h"
#include "game/ui/animator_extensions.h"

namespace dye {
namespace {

// Breathing stands at every other step, so blink and wave are always apart, also where the loop
// wraps round; the VIP loop differs in waving first.
constexpr std::array<GirlPose, 4> kNormalLoop = {GirlPose::IdleBreathing, GirlPose::IdleBlink, GirlPose::IdleBreathing,
                                                 GirlPose::IdleWave};
constexpr std::array<GirlPose, 4> kVipLoop = {GirlPose::IdleBreathing, GirlPose::IdleWave, GirlPose::IdleBreathing,
                                              GirlPose::IdleBlink};

// The material takes shared textures; the dye simulation's outlives the customer wearing it.
std::shared_ptr<eng::TextureSource> Borrowed(eng::TextureSource* texture) {
    // The empty owner makes a pointer that counts and deletes nothing. Built from the raw pointer
    // alone, it would delete the simulation's texture along with its last holder.
    return std::shared_ptr<eng::TextureSource>(std::shared_ptr<void>(), texture);
}

}  // namespace

void GirlController::SetPose(GirlPose pose) {
    // A running idle loop would otherwise replace this pose at its next step.
    StopAllRoutines();
    if (PoseAnimation) PoseAnimation->SetInteger("Pose", static_cast<int>(pose));
}

void GirlController::StartIdleAnimSequence(bool isVip) { StartRoutine(IdleLoop(isVip)); }

eng::Routine GirlController::IdleLoop(bool isVip) {
    const auto& loop = isVip ? kVipLoop : kNormalLoop;
    for (std::size_t step = 0;; step = (step + 1) % loop.size()) {
        // Tested again on each step, because the animator may have gone during the wait.
        if (!PoseAnimation) co_return;
        PoseAnimation->SetInteger("Pose", static_cast<int>(loop[step]));
        co_await AnimatorExtensions::WaitForCompletion(PoseAnimation, 1.0f);
    }
}

void GirlController::WearShirt(std::string_view outfit, eng::TextureSource* texture,
                               std::shared_ptr<eng::TextureSource> overlay) {
    wearingShirt_ = true;
    wornOutfit_ = outfit;
    wornTexture_ = texture;
    wornOverlay_ = std::move(overlay);
    // Hiding goes before showing, so a renderer listed in both maps for this outfit ends up
    // visible.
    if (const auto hidden = RenderersToHideForOutfit.find(outfit); hidden != RenderersToHideForOutfit.end()) {
        for (const eng::Ref<eng::MeshRenderer>& renderer : hidden->second) {
            if (renderer) renderer->GetObject().SetActive(false);
        }
    }
    const auto garment = RendersForOutfit.find(outfit);
    // An outfit with no renderers of its own is still recorded as worn, and its hiding has already
    // been done.
    if (garment == RendersForOutfit.end()) return;
    for (const eng::Ref<eng::MeshRenderer>& renderer : garment->second) {
        if (!renderer) continue;
        renderer->GetObject().SetActive(true);
        // A renderer without a material is shown all the same; it merely has nothing to put the
        // textures on.
        if (!renderer->DrawnMaterial()) continue;
        eng::Material& material = renderer->GetMaterialInstance();
        material.SetTexture("_MainTex", Borrowed(texture));
        // Read from the member, since the parameter was moved from above.
        material.SetTexture("_OverlayMap", wornOverlay_);
        material.SetFloat("_OverlayOpacity", 1.0f);
    }
}

}  // namespace dye
