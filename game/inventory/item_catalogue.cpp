/*
 * Fills and searches the catalogue. Each item or record made by an Add call is a heap object whose
 * address goes into the lists callers read, while a private vector of unique_ptr keeps ownership,
 * so addresses hold as the vectors grow. Bottles and tubs also get a template record pointing back
 * at the item, and SetBottleModels and SetTubModels later give those templates their build
 * functions. Items must come before the records that refer to them, and a shop category before its
 * levels.
 */
#include "game/inventory/item_catalogue.h"

#include <cassert>
#include <utility>

namespace dye {

// The map compares with std::less<>, so a string_view is looked up without building a std::string.
// Shop levels are found here too.
const InventoryItem* ItemCatalogue::FindItem(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

// Scans the pairs by id; an id that no item carries gives false, just like a pair without a model.
bool ItemCatalogue::HasModel(std::string_view outfitId, std::string_view tieId) const {
    for (const ModelPair& model : models_) {
        if (model.Outfit->UniqueId == outfitId && model.Tie->UniqueId == tieId) return true;
    }
    return false;
}

template <class T>
T& ItemCatalogue::AddItem(std::string id, std::string icon, InventoryItemCollection<T>& collection) {
    auto item = std::make_unique<T>();
    item->UniqueId = std::move(id);
    item->Icon = std::move(icon);
    // Taken before the unique_ptr is moved into items_, which leaves item null; the object itself
    // stays where it is.
    T& added = *item;
    // The key is a copy of the id, and emplace keeps an entry that is already there, so ids must
    // be unique before they get here.
    byId_.emplace(added.UniqueId, &added);
    collection.Items.push_back(&added);
    items_.push_back(std::move(item));
    return added;
}

OutfitInventoryItem& ItemCatalogue::AddOutfit(std::string id, std::string icon) {
    return AddItem(std::move(id), std::move(icon), outfits_);
}

TieInventoryItem& ItemCatalogue::AddTie(std::string id, std::string icon) {
    return AddItem(std::move(id), std::move(icon), ties_);
}

DyeInventoryItem& ItemCatalogue::AddDye(std::string id, std::string icon) {
    return AddItem(std::move(id), std::move(icon), dyes_);
}

BandInventoryItem& ItemCatalogue::AddBand(std::string id, std::string icon) {
    return AddItem(std::move(id), std::move(icon), bands_);
}

BottleInventoryItem& ItemCatalogue::AddBottle(std::string id, std::string icon) {
    BottleInventoryItem& bottle = AddItem(std::move(id), std::move(icon), bottles_);
    auto tool = std::make_unique<ToolTemplate>();
    tool->BottleInventoryItem = &bottle;
    tools_.Tools.push_back(tool.get());
    toolRecords_.push_back(std::move(tool));
    return bottle;
}

AquariumInventoryItem& ItemCatalogue::AddAquarium(std::string id, std::string icon) {
    AquariumInventoryItem& aquarium = AddItem(std::move(id), std::move(icon), aquariums_);
    auto tub = std::make_unique<AquariumTemplate>();
    tub->AquariumInventoryItem = &aquarium;
    aquariumModels_.Aquariums.push_back(tub.get());
    aquariumRecords_.push_back(std::move(tub));
    return aquarium;
}

// Reaches only the bottles added so far; one added later has no model until this is called again.
void ItemCatalogue::SetBottleModels(BottleModelBuilder build) {
    for (const std::unique_ptr<ToolTemplate>& tool : toolRecords_) {
        // The closure holds its own copy of build and the item's address, not the catalogue's, so
        // it still works after the catalogue is moved.
        tool->Build = [build, item = tool->BottleInventoryItem](eng::Scene& scene) { return build(scene, *item); };
    }
}

void ItemCatalogue::SetTubModels(TubModelBuilder build) {
    for (const std::unique_ptr<AquariumTemplate>& tub : aquariumRecords_) {
        tub->Build = [build, item = tub->AquariumInventoryItem](eng::Scene& scene) { return build(scene, *item); };
    }
}

// Keeps the dye's address, so the dye must live as long as the record; one from this catalogue
// does.
PaintToolData& ItemCatalogue::AddPaint(const DyeInventoryItem& dye, glm::vec4 color) {
    auto paint = std::make_unique<PaintToolData>();
    paint->InventoryItem = &dye;
    paint->ColorToPaint = color;
    PaintToolData& added = *paint;
    paints_.Paints.push_back(&added);
    paintRecords_.push_back(std::move(paint));
    return added;
}

BandColorData& ItemCatalogue::AddBandColor(const BandInventoryItem& band, glm::vec4 color) {
    auto record = std::make_unique<BandColorData>();
    record->InventoryItem = &band;
    record->BandColor = color;
    BandColorData& added = *record;
    bandColors_.Bands.push_back(&added);
    bandColorRecords_.push_back(std::move(record));
    return added;
}

void ItemCatalogue::AddModel(const OutfitInventoryItem& outfit, const TieInventoryItem& tie) {
    models_.push_back({&outfit, &tie});
}

void ItemCatalogue::AddShopCategory(std::string key, std::string title) {
    shopCategories_.push_back({std::move(key), std::move(title), {}});
}

ShopItem& ItemCatalogue::AddShopLevel(std::string id, std::string icon, int cost) {
    // back() below needs a category to exist.
    assert(!shopCategories_.empty() && "a shop level belongs to the category added last");
    auto level = std::make_unique<ShopItem>();
    level->UniqueId = std::move(id);
    level->Icon = std::move(icon);
    level->Cost = cost;
    ShopItem& added = *level;
    byId_.emplace(added.UniqueId, &added);
    shopCategories_.back().Levels.push_back(&added);
    items_.push_back(std::move(level));
    return added;
}

void ItemCatalogue::SetDefaults(const AquariumInventoryItem& aquarium, const BandInventoryItem& bands,
                                const BottleInventoryItem& bottle) {
    defaultAquarium_ = &aquarium;
    defaultBands_ = &bands;
    defaultBottle_ = &bottle;
}

}  // namespace dye
