#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/inventory/t_shirt_collection.h"
#include "game/inventory/t_shirt_template.h"

namespace eng {
class Shader;
}  // namespace eng

namespace dye {

// Every shirt model, made in code: one template for each outfit and tie. A model is a root with
// its TShirtController and the shirt's animator; under it the "Cloth" (the outfit's cloth mesh
// posed by the tie's fold, the Fold driver and the baked collider), the wash drip and the fail
// drip; its band set comes from the tie's band placements. Meshes, folds, materials and
// controllers are shared by every model that uses them and live as long as any template or
// model does; each cloth mesh and overlay is made the first time its model is built, and each
// pose's collider shape the first time a model of the pair bakes it.
class ShirtWardrobe {
public:
    // Layers of the baked shirt colliders (the paint rays' layer) and of the band colliders.
    static constexpr int kPaintLayer = 8;
    static constexpr int kBandLayer = 9;
    static constexpr int kOverlaySize = 256;

    // The shaders may be null, for models that are only simulated: they then draw nothing.
    ShirtWardrobe(std::shared_ptr<eng::Shader> shirtShader, std::shared_ptr<eng::Shader> bandShader);
    ShirtWardrobe(const ShirtWardrobe&) = delete;
    ShirtWardrobe& operator=(const ShirtWardrobe&) = delete;

    // Outfits in OutfitOutline order, each with the ties in TieFold order.
    const std::vector<TShirtTemplate>& Templates() const { return templates_; }
    // Null when the outfit or the tie is not known.
    const TShirtTemplate* Find(std::string_view outfit, std::string_view tie) const;
    // Every template; valid while the wardrobe is.
    const TShirtCollection& Collection() const { return collection_; }

private:
    std::vector<TShirtTemplate> templates_;
    TShirtCollection collection_;
};

}  // namespace dye
