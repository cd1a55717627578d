#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/gfx/mesh_renderer.h"
#include "game/level/girl_pose.h"

namespace eng {
class TextureSource;
}  // namespace eng

namespace dye {

// A customer model: her poses, her idle loop and the finished shirt she puts on.
class GirlController : public eng::Component {
public:
    // Plays the poses; each pose state plays once through, driven by the integer "Pose".
    eng::Ref<eng::Animator> PoseAnimation;
    // By outfit id: the parts of her own clothing a shirt of that outfit covers.
    std::map<std::string, std::vector<eng::Ref<eng::MeshRenderer>>, std::less<>> RenderersToHideForOutfit;
    // By outfit id: the garment that shows the dyed shirt of that outfit on her (its body and
    // sleeves); inactive until worn.
    std::map<std::string, std::vector<eng::Ref<eng::MeshRenderer>>, std::less<>> RendersForOutfit;

    // Stops every routine on her (the idle loop included), then sets "Pose".
    void SetPose(GirlPose pose);
    // Forever: a pose, then wait until it has played through once. Normal customers breathe,
    // blink, breathe and wave; VIPs breathe, wave, breathe and blink.
    void StartIdleAnimSequence(bool isVip);
    // The customer puts on the finished shirt: its outfit, its dyed texture and its overlay. An
    // outfit she has no garment for leaves her as she is.
    // She keeps the overlay for as long as she wears it.
    void WearShirt(std::string_view outfit, eng::TextureSource* texture, std::shared_ptr<eng::TextureSource> overlay);

    bool IsWearingShirt() const { return wearingShirt_; }
    const std::string& WornOutfit() const { return wornOutfit_; }
    eng::TextureSource* WornTexture() const { return wornTexture_; }
    eng::TextureSource* WornOverlay() const { return wornOverlay_.get(); }

private:
    eng::Routine IdleLoop(bool isVip);

    bool wearingShirt_ = false;
    std::string wornOutfit_;
    eng::TextureSource* wornTexture_ = nullptr;
    std::shared_ptr<eng::TextureSource> wornOverlay_;
};

}  // namespace dye
