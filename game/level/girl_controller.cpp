#include "game/level/girl_controller.h"

namespace dye {

void GirlController::WearShirt(std::string_view outfit, eng::TextureSource* texture, eng::TextureSource* overlay) {
    wearingShirt_ = true;
    wornOutfit_ = outfit;
    wornTexture_ = texture;
    wornOverlay_ = overlay;
}

}  // namespace dye
