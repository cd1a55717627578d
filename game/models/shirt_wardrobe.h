#pragma once

#include <cstddef>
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
// model does. A pair's cloth mesh, overlay and baked collider shapes are made when its model is
// built and live while a model of the pair (or the customer wearing its shirt) does, or while the
// pair is among the kRecentModels built last; a model built after that makes them again.
class ShirtWardrobe {
public:
    // Layers of the baked shirt colliders (the paint rays' layer) and of the band colliders.
    static constexpr int kPaintLayer = 8;
    static constexpr int kBandLayer = 9;
    static constexpr int kOverlaySize = 256;
    // Pairs whose art outlives their models: the level just played and the one before it.
    static constexpr std::size_t kRecentModels = 2;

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
