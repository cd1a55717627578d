/*
 * Turns a finished shirt into a gallery entry. KeepShirt first makes sure the scene has a storage,
 * then has ReadPainted turn the shirt's fluid texture into an independent texture, and moves all
 * three pictures into the background save. Each failure ends in a warning and false.
 */
#include "game/phases/shirt_keeper.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/texture.h"
#include "game/storage/completed_level_storage.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

std::shared_ptr<eng::Texture> ShirtKeeper::ReadPainted(const TShirtController& shirt) const {
    eng::TextureSource* source = shirt.GetFluidTexture();
    // A source that is already a plain texture is rebuilt from its image without the GPU. A null
    // source fails both casts and ends as nullptr below.
    if (auto* texture = dynamic_cast<eng::Texture*>(source)) return std::make_shared<eng::Texture>(texture->GetImage());
    auto* target = dynamic_cast<eng::RenderTexture*>(source);
    eng::Image image;
    if (!target || !Graphics || !Graphics->ReadPixels(*target, image)) return nullptr;
    // The dye's alpha is how much dye lies there, not how opaque the picture is.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return std::make_shared<eng::Texture>(std::move(image));
}

bool ShirtKeeper::KeepShirt(const TShirtController& shirt, std::shared_ptr<eng::Texture> thumbnail,
                            std::shared_ptr<eng::Texture> selfie) {
    const std::string what = "The finished " + shirt.OutfitInventoryItem + " (" + shirt.TieInventoryItem + ")";
    CompletedLevelStorage* storage = CompletedLevelStorage::Instance(GetScene());
    if (!storage) {
        eng::Log::Warning(what + " is not kept: the scene has no gallery");
        return false;
    }
    // Done only after the storage is found, so no GPU readback is spent on a shirt that has
    // nowhere to go.
    std::shared_ptr<eng::Texture> painted = ReadPainted(shirt);
    if (!painted || !thumbnail || !selfie) {
        eng::Log::Warning(what + " is not kept in the gallery: its pictures could not be taken");
        return false;
    }
    try {
        // True means only that this call did not throw; the writing itself may still be under way.
        storage->SaveNewLevelInBackground(shirt.OutfitInventoryItem, shirt.TieInventoryItem, std::move(painted),
                                          std::move(thumbnail), std::move(selfie));
    } catch (const std::exception& fault) {
        eng::Log::Warning(what + " is not kept in the gallery: " + fault.what());
        return false;
    }
    return true;
}

}  // namespace dye
