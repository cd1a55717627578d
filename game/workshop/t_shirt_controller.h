#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace eng {
class DeformedMeshRenderer;
class Material;
class Object;
class ParticleSystem;
class TextureSource;
}  // namespace eng

namespace dye {

class Fold;
class RubberBandSet;

// The shirt being worked on in a level: which outfit and tie it is, its fold, its band set, its
// own material (the dye texture and the washed overlay) and its drip effects. It sits at the
// root of the shirt model; on creation it instantiates the band set under itself and takes the
// renderer's own material.
class TShirtController : public eng::Component {
public:
    static constexpr const char* kDripPlaneTag = "DripPlane";

    // Editor fields.
    // Shared with the customer who wears the shirt, who may outlive this model.
    std::shared_ptr<eng::TextureSource> OverlayTexture;
    eng::Template<dye::RubberBandSet> RubberBandsTemplate;
    // Item ids.
    std::string OutfitInventoryItem;
    std::string TieInventoryItem;
    eng::Ref<eng::DeformedMeshRenderer> TShirtRenderer;
    eng::Ref<eng::Animator> TShirtAnimator;
    eng::Ref<dye::Fold> Fold;
    eng::Ref<eng::Object> FailDrip;
    eng::Ref<eng::ParticleSystem> WashDrip;

    // Run-time state.
    // Every distinct dye colour that has landed, in the order of first use.
    std::vector<glm::vec4> UsedColors;
    // The band set's animators, in hierarchy order, active objects only.
    std::vector<eng::Ref<eng::Animator>> RubberBandsAnimators;
    eng::Ref<eng::Object> RubberBandsHolder;
    // The dye texture bound as the material's "_MainTex"; SetFluidTexture keeps the two together.
    eng::TextureSource* FluidTexture = nullptr;

    void SetFailDrip(bool on) { isFailDripOn_ = on; }
    // Shows FailDrip exactly when SetFailDrip(true) was called.
    void ShowFailDrip();
    // Shows or hides the drops that fall from the shirt after washing, coloured by the first
    // two used colours; their collision plane follows the scene's "DripPlane" object if there is one.
    void ShowWashDrip(bool show);

    void SetFluidTexture(std::shared_ptr<eng::TextureSource> fluidTexture);
    eng::TextureSource* GetFluidTexture() const { return FluidTexture; }
    // The material's current "_OverlayMap"; null before creation.
    eng::TextureSource* GetOverlayTexture() const;
    // Fades "_OverlayOpacity" from where it is to 1 over the seconds; returns at once.
    void ApplyOverlay(float overlayAppearDuration);

    // The shirt renderer's own material instance; null when the renderer had no material.
    eng::Material* GetMaterial() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetOverlay();

    bool isFailDripOn_ = false;
};

}  // namespace dye
