#pragma once

#include <string_view>

#include "game/inventory/item_catalogue.h"
#include "game/inventory/t_shirt_collection.h"
#include "game/level/i_level_content_resolver.h"

namespace dye {

// Resolves level ids against the item catalogue: a dye is known when the catalogue has it, a reward
// is any outfit, tie or dye of the catalogue, and a shirt model exists for the outfit and tie pairs the
// catalogue lists. The models themselves and the customers come from modelSource, which must outlive
// this resolver, as must the catalogue.
class CatalogueLevelContentResolver : public ILevelContentResolver {
public:
    // Throws ItemCatalogueError (naming catalogueSource) when modelSource has no model for a listed pair.
    CatalogueLevelContentResolver(const ItemCatalogue& catalogue, const ILevelContentResolver& modelSource,
                                  const std::string& catalogueSource);

    const TShirtTemplate* FindModel(std::string_view outfitId, std::string_view tieId) const override;
    const eng::Template<dye::GirlController>* FindCustomer(std::string_view customerId) const override;
    bool IsKnownDye(std::string_view dyeId) const override;
    bool IsKnownRewardItem(std::string_view itemId) const override;

    // The models of every listed pair, in catalogue order.
    const dye::TShirtCollection& GetTShirtCollection() const { return shirts_; }

private:
    const ItemCatalogue& catalogue_;
    const ILevelContentResolver& modelSource_;
    dye::TShirtCollection shirts_;
};

}  // namespace dye
