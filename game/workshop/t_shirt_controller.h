#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/workshop/animator_trigger_recorder.h"

namespace eng {
class TextureSource;
}  // namespace eng

namespace dye {

// The shirt being worked on in a level: which outfit and tie it is, its textures and its animator.
class TShirtController : public eng::Component {
public:
    // Item ids.
    std::string OutfitInventoryItem;
    std::string TieInventoryItem;
    // Printed over the dye; none for plain shirts.
    eng::TextureSource* OverlayTexture = nullptr;
    eng::Ref<dye::AnimatorTriggerRecorder> TShirtAnimator;
    // The dye texture painted onto this shirt, once the paint step has bound one.
    eng::TextureSource* FluidTexture = nullptr;

    eng::TextureSource* GetFluidTexture() const { return FluidTexture; }
};

}  // namespace dye
