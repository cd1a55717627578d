#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {
class TextureSource;
}  // namespace eng

namespace dye {

// A customer model. For now it remembers what it was dressed in.
class GirlController : public eng::Component {
public:
    // The customer puts on the finished shirt: its outfit, its dyed texture and its overlay.
    void WearShirt(std::string_view outfit, eng::TextureSource* texture, eng::TextureSource* overlay);

    bool IsWearingShirt() const { return wearingShirt_; }
    const std::string& WornOutfit() const { return wornOutfit_; }
    eng::TextureSource* WornTexture() const { return wornTexture_; }
    eng::TextureSource* WornOverlay() const { return wornOverlay_; }

private:
    bool wearingShirt_ = false;
    std::string wornOutfit_;
    eng::TextureSource* wornTexture_ = nullptr;
    eng::TextureSource* wornOverlay_ = nullptr;
};

}  // namespace dye
