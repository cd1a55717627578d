/*
 * Checks a resolver that joins two sources: the item catalogue decides which models, dyes and
 * rewards exist, while an in-memory resolver supplies the model and customer objects. The fixture
 * fills the catalogue, then each test builds the resolver over both. Listed pairs are matched with
 * models during construction, so a test must finish changing the catalogue before that.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/inventory/item_catalogue_error.h"
#include "game/level/catalogue_level_content_resolver.h"
#include "game/level/in_memory_level_content_resolver.h"

namespace dye::testing {
namespace {

class CatalogueResolverTest : public ::testing::Test {
protected:
    // Both outfits are paired with spiral and crumple is left without a model, which gives the
    // tests a known tie in an unlisted pair. The pointers are kept while more items are added, so
    // the catalogue must not move its items.
    CatalogueResolverTest() {
        tshirt = &catalogue.AddOutfit("tshirt", "icon");
        const auto& dress = catalogue.AddOutfit("dress", "icon");
        spiral = &catalogue.AddTie("spiral", "icon");
        catalogue.AddTie("crumple", "icon");
        catalogue.AddDye("red", "icon");
        catalogue.AddBand("band_white", "icon");
        catalogue.AddModel(*tshirt, *spiral);
        catalogue.AddModel(dress, *spiral);
    }

    ItemCatalogue catalogue;
    InMemoryLevelContentResolver models;
    const OutfitInventoryItem* tshirt = nullptr;
    const TieInventoryItem* spiral = nullptr;
};

TEST_F(CatalogueResolverTest, ModelsAreTheListedPairsFromTheModelSource) {
    const CatalogueLevelContentResolver resolver(catalogue, models, "items.json");

    EXPECT_EQ(resolver.FindModel("tshirt", "spiral"), models.FindModel("tshirt", "spiral"));
    EXPECT_NE(resolver.FindModel("tshirt", "spiral"), nullptr);
    EXPECT_EQ(resolver.FindModel("tshirt", "crumple"), nullptr) << "the catalogue lists no such model";
    ASSERT_EQ(resolver.GetTShirtCollection().Items.size(), 2u);
    // The collection follows the order of the AddModel calls, so the dress pair is second.
    EXPECT_EQ(resolver.GetTShirtCollection().Items[1], models.FindModel("dress", "spiral"));
    EXPECT_EQ(resolver.FindCustomer("mia"), models.FindCustomer("mia"));
    EXPECT_EQ(resolver.FindCustomer("nobody"), nullptr);
}

TEST_F(CatalogueResolverTest, DyesAndRewardsComeFromTheCatalogue) {
    const CatalogueLevelContentResolver resolver(catalogue, models, "items.json");

    EXPECT_TRUE(resolver.IsKnownDye("red"));
    EXPECT_FALSE(resolver.IsKnownDye("teal")) << "the model source knows teal, the catalogue does not";
    // The id exists, but as an outfit: the lookup goes by kind as well as by id.
    EXPECT_FALSE(resolver.IsKnownDye("tshirt"));
    EXPECT_TRUE(resolver.IsKnownRewardItem("dress"));
    EXPECT_TRUE(resolver.IsKnownRewardItem("crumple"));
    EXPECT_TRUE(resolver.IsKnownRewardItem("red"));
    // Outfits, ties and dyes can be rewards; a band cannot, although the catalogue has it.
    EXPECT_FALSE(resolver.IsKnownRewardItem("band_white"));
    EXPECT_FALSE(resolver.IsKnownRewardItem("gold"));
}

TEST_F(CatalogueResolverTest, AListedPairWithoutAModelRefusesTheStart) {
    // The catalogue accepts the pair, but the model source has nothing for it, so the constructor
    // throws. The message opens with the name passed as the third argument.
    catalogue.AddModel(catalogue.AddOutfit("cape", "icon"), *spiral);
    try {
        const CatalogueLevelContentResolver resolver(catalogue, models, "items.json");
        ADD_FAILURE() << "no error";
    } catch (const ItemCatalogueError& error) {
        EXPECT_STREQ(error.what(), "items.json: models: there is no shirt model for outfit 'cape' with tie 'spiral'");
    }
}

}  // namespace
}  // namespace dye::testing
