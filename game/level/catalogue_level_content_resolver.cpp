/*
 * Answers level content lookups from two sources: the catalogue decides which ids and pairs count,
 * and modelSource delivers the models and customers. The constructor walks the catalogue's pairs
 * once and collects their models, so a listed pair without a model fails at construction and not
 * at a later lookup.
 */
#include "game/level/catalogue_level_content_resolver.h"

#include "game/inventory/item_catalogue_error.h"

namespace dye {

CatalogueLevelContentResolver::CatalogueLevelContentResolver(const ItemCatalogue& catalogue,
                                                             const ILevelContentResolver& modelSource,
                                                             const std::string& catalogueSource)
    : catalogue_(catalogue), modelSource_(modelSource) {
    for (const ItemCatalogue::ModelPair& pair : catalogue.GetModels()) {
        const TShirtTemplate* model = modelSource.FindModel(pair.Outfit->UniqueId, pair.Tie->UniqueId);
        if (!model) {
            throw ItemCatalogueError(catalogueSource + ": models: there is no shirt model for outfit '" +
                                     pair.Outfit->UniqueId + "' with tie '" + pair.Tie->UniqueId + "'");
        }
        shirts_.Items.push_back(model);
    }
}

const TShirtTemplate* CatalogueLevelContentResolver::FindModel(std::string_view outfitId,
                                                               std::string_view tieId) const {
    // A pair the catalogue does not list gives null even when modelSource has a model for it.
    return catalogue_.HasModel(outfitId, tieId) ? modelSource_.FindModel(outfitId, tieId) : nullptr;
}

const eng::Template<GirlController>* CatalogueLevelContentResolver::FindCustomer(std::string_view customerId) const {
    return modelSource_.FindCustomer(customerId);
}

bool CatalogueLevelContentResolver::IsKnownDye(std::string_view dyeId) const {
    // The cast also gives null for an item of another kind, so the id of an outfit is not a known
    // dye.
    return dynamic_cast<const DyeInventoryItem*>(catalogue_.FindItem(dyeId)) != nullptr;
}

bool CatalogueLevelContentResolver::IsKnownRewardItem(std::string_view itemId) const {
    const InventoryItem* item = catalogue_.FindItem(itemId);
    // Being in the catalogue is not enough: an item that is none of these three types is refused
    // as a reward.
    return dynamic_cast<const OutfitInventoryItem*>(item) || dynamic_cast<const TieInventoryItem*>(item) ||
           dynamic_cast<const DyeInventoryItem*>(item);
}

}  // namespace dye
