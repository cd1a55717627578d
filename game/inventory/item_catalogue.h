#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/inventory/aquarium_collection.h"
#include "game/inventory/aquarium_inventory_item.h"
#include "game/inventory/band_color_data_collection.h"
#include "game/inventory/band_inventory_item.h"
#include "game/inventory/bottle_inventory_item.h"
#include "game/inventory/dye_inventory_item.h"
#include "game/inventory/initial_inventory.h"
#include "game/inventory/outfit_inventory_item.h"
#include "game/inventory/paint_tool_data_collection.h"
#include "game/inventory/shop_category.h"
#include "game/inventory/shop_item.h"
#include "game/inventory/tie_inventory_item.h"
#include "game/inventory/tool_collection.h"

namespace dye {

// The game's items of all six kinds and the records that point back at them: dye colours, band
// colours, bottle and tub models, which outfit and tie pairs have a shirt model, the shop's upgrade
// ladders, the first-run state and the default tub, bands and bottle. It owns every item and record, so each is one object for the
// whole run and the lists hand out stable addresses; moving the catalogue keeps them. It is filled by
// its loader (or a test) through the Add calls, which check nothing: the loader validates.
class ItemCatalogue {
public:
    struct ModelPair {
        const OutfitInventoryItem* Outfit = nullptr;
        const TieInventoryItem* Tie = nullptr;
    };

    ItemCatalogue() = default;
    ItemCatalogue(ItemCatalogue&&) = default;
    ItemCatalogue& operator=(ItemCatalogue&&) = default;
    ItemCatalogue(const ItemCatalogue&) = delete;
    ItemCatalogue& operator=(const ItemCatalogue&) = delete;

    const OutfitInventoryItemCollection& GetOutfits() const { return outfits_; }
    const TieInventoryItemCollection& GetTies() const { return ties_; }
    const DyeInventoryItemCollection& GetDyes() const { return dyes_; }
    const BandInventoryItemCollection& GetBands() const { return bands_; }
    const BottleInventoryItemCollection& GetBottles() const { return bottles_; }
    const AquariumInventoryItemCollection& GetAquariums() const { return aquariums_; }

    const PaintToolDataCollection& GetPaints() const { return paints_; }
    const BandColorDataCollection& GetBandColors() const { return bandColors_; }
    const ToolCollection& GetTools() const { return tools_; }
    const AquariumCollection& GetAquariumModels() const { return aquariumModels_; }
    // In catalogue order.
    const std::vector<ModelPair>& GetModels() const { return models_; }
    // The shop's upgrade ladders, in board order.
    const std::vector<ShopCategory>& GetShopCategories() const { return shopCategories_; }

    const dye::InitialInventory& GetInitialInventory() const { return initialInventory_; }
    const AquariumInventoryItem* GetDefaultAquarium() const { return defaultAquarium_; }
    const BandInventoryItem* GetDefaultBands() const { return defaultBands_; }
    const BottleInventoryItem* GetDefaultBottle() const { return defaultBottle_; }

    // Null for an id no item carries.
    const InventoryItem* FindItem(std::string_view id) const;
    bool HasModel(std::string_view outfitId, std::string_view tieId) const;

    // Appends to the kind's list; a bottle or tub gets its model too.
    OutfitInventoryItem& AddOutfit(std::string id, std::string icon);
    TieInventoryItem& AddTie(std::string id, std::string icon);
    DyeInventoryItem& AddDye(std::string id, std::string icon);
    BandInventoryItem& AddBand(std::string id, std::string icon);
    BottleInventoryItem& AddBottle(std::string id, std::string icon);
    AquariumInventoryItem& AddAquarium(std::string id, std::string icon);
    PaintToolData& AddPaint(const DyeInventoryItem& dye, glm::vec4 color);
    BandColorData& AddBandColor(const BandInventoryItem& band, glm::vec4 color);
    void AddModel(const OutfitInventoryItem& outfit, const TieInventoryItem& tie);
    // A new, empty ladder; then its levels in buying order.
    void AddShopCategory(std::string key, std::string title);
    ShopItem& AddShopLevel(std::string id, std::string icon, int cost);
    void SetInitialInventory(dye::InitialInventory initialInventory) {
        initialInventory_ = std::move(initialInventory);
    }
    void SetDefaults(const AquariumInventoryItem& aquarium, const BandInventoryItem& bands,
                     const BottleInventoryItem& bottle);

    // The models that bottle and tub items show; until they are set, the templates build nothing.
    // The workshop's BareModels make bare roots carrying only their item, for logic tests.
    using BottleModelBuilder = std::function<ToolController*(eng::Scene&, const BottleInventoryItem&)>;
    using TubModelBuilder = std::function<AquariumController*(eng::Scene&, const AquariumInventoryItem&)>;
    void SetBottleModels(BottleModelBuilder build);
    void SetTubModels(TubModelBuilder build);

private:
    template <class T>
    T& AddItem(std::string id, std::string icon, InventoryItemCollection<T>& collection);

    std::vector<std::unique_ptr<InventoryItem>> items_;
    std::vector<std::unique_ptr<PaintToolData>> paintRecords_;
    std::vector<std::unique_ptr<BandColorData>> bandColorRecords_;
    std::vector<std::unique_ptr<ToolTemplate>> toolRecords_;
    std::vector<std::unique_ptr<AquariumTemplate>> aquariumRecords_;
    std::map<std::string, const InventoryItem*, std::less<>> byId_;

    OutfitInventoryItemCollection outfits_;
    TieInventoryItemCollection ties_;
    DyeInventoryItemCollection dyes_;
    BandInventoryItemCollection bands_;
    BottleInventoryItemCollection bottles_;
    AquariumInventoryItemCollection aquariums_;
    PaintToolDataCollection paints_;
    BandColorDataCollection bandColors_;
    ToolCollection tools_;
    AquariumCollection aquariumModels_;
    std::vector<ModelPair> models_;
    std::vector<ShopCategory> shopCategories_;
    dye::InitialInventory initialInventory_;
    const AquariumInventoryItem* defaultAquarium_ = nullptr;
    const BandInventoryItem* defaultBands_ = nullptr;
    const BottleInventoryItem* defaultBottle_ = nullptr;
};

}  // namespace dye
