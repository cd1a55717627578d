#include "game/workshop/rubber_bands_tool.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/routine/waits.h"
#include "game/ui/safe_area_input.h"
#include "game/workshop/i_crafting_host.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

// Waits a frame (the trigger is taken then), then until the state it led to has played through
// once or handed over to the next: a clip that moves on at its end is over when it does, not
// when the state after it has also played once.
eng::Routine WaitForStateEnd(eng::Ref<eng::Animator> animator) {
    co_await eng::NextFrame();
    if (!animator || !animator->Controller()) co_return;
    const std::string state = animator->CurrentStateName();
    while (animator && !animator->IsDestroyed() && animator->IsInState(state) && animator->NormalizedTime() < 1.0f) {
        co_await eng::NextFrame();
    }
}

}  // namespace

void RubberBandsTool::Reset() {
    HasTriggeredEnd = false;
    LastTiedRubberBandIndex = -1;
}

void RubberBandsTool::Update() {
    const SafeAreaInput* safeArea = SafeAreaInput::Instance(GetScene());
    if (HasTriggeredEnd || !safeArea || !safeArea->MouseUp(true)) return;
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt) return;
    ++LastTiedRubberBandIndex;
    StartRoutine(TieRubberBands(LastTiedRubberBandIndex));
    const auto count = static_cast<float>(shirt->RubberBandsAnimators.size());
    // A shirt without bands is done at the first tap.
    if (Progress) Progress->AnimateFill(count > 0.0f ? static_cast<float>(LastTiedRubberBandIndex + 1) / count : 1.0f);
}

eng::Routine RubberBandsTool::TieRubberBands(int rubberBandToAnimate) {
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt) co_return;
    const int count = static_cast<int>(shirt->RubberBandsAnimators.size());
    if (count == 0) {
        if (rubberBandToAnimate == 0) co_await TightenAll();
        co_return;
    }
    if (rubberBandToAnimate < 0 || rubberBandToAnimate >= count) co_return;
    const eng::Ref<eng::Animator> band = shirt->RubberBandsAnimators[static_cast<std::size_t>(rubberBandToAnimate)];
    if (!band) co_return;
    band->SetTrigger("Tie");
    if (HapticPlay) HapticPlay->Play();
    if (TyingSound) TyingSound->Play();
    co_await WaitForStateEnd(band);
    if (rubberBandToAnimate == count - 1) co_await TightenAll();
}

eng::Routine RubberBandsTool::TightenAll() {
    HasTriggeredEnd = true;
    if (!LevelController) co_return;
    const eng::Ref<dye::TShirtController> shirt = LevelController->GetTShirtController();
    if (!shirt) co_return;
    for (const eng::Ref<eng::Animator>& band : shirt->RubberBandsAnimators) {
        if (band) band->SetTrigger("Tighten");
    }
    const eng::Ref<eng::Animator> shirtAnimator = shirt->TShirtAnimator;
    if (shirtAnimator) {
        shirtAnimator->SetTrigger("Tighten");
        shirtAnimator->SetBool("IsTighten", true);
        co_await WaitForStateEnd(shirtAnimator);
        // A shirt still landing from its jump goes from the wobble straight to its tight pose;
        // the unused trigger must not cinch it again once it is released.
        if (shirtAnimator) shirtAnimator->ResetTrigger("Tighten");
    }
    SetMeshColliders();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

void RubberBandsTool::SetMeshColliders() {
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt) return;
    for (const eng::Ref<eng::Animator>& band : shirt->RubberBandsAnimators) {
        if (!band) continue;
        eng::Object& object = band->GetObject();
        auto* renderer = object.GetComponentInChildren<eng::DeformedMeshRenderer>();
        auto* collider = object.GetComponentInChildren<eng::MeshCollider>();
        if (!renderer || !collider) continue;
        eng::Transform& transform = object.GetTransform();
        const glm::vec3 localScale = transform.LocalScale();
        const glm::vec3 worldScale = transform.LossyScale();
        if (worldScale.x == 0.0f || worldScale.y == 0.0f || worldScale.z == 0.0f) {
            eng::Log::Error("Rubber band '" + object.Name() + "': cannot bake its pose at a world scale of zero");
            continue;
        }
        // The collider applies the world scale itself, so the pose is baked at a world scale of 1.
        transform.SetLocalScale(localScale / worldScale);
        eng::Mesh baked(object.Name() + " baked");
        renderer->BakeMesh(baked);
        collider->SetMesh(baked);
        transform.SetLocalScale(localScale);
    }
}

}  // namespace dye
