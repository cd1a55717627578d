/*
 * Links the catalogue's lists with the player's progress. UseCatalogue fills the list pointers and
 * defaults, and Awake then unlocks those defaults, so UseCatalogue has to run first. Choices are
 * kept as ids: the setters write them through WriteSelection, and the getters read them back
 * through ReadSelection and search the lists for the matching object.
 */
#include "game/inventory/tie_dye_inventory.h"

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/item_catalogue.h"

namespace dye {

namespace {

// Passes over a null collection, as the fields are before UseCatalogue has run.
template <class Item>
void UnlockEach(TieDyeInventory& inventory, const InventoryItemCollection<Item>* collection) {
    if (!collection) return;
    for (const Item* item : collection->Items) inventory.Unlock({item});
}

}  // namespace

// The cast passes a null instance through as null, so callers need a single check.
TieDyeInventory* TieDyeInventory::TieInstance(eng::Scene& scene) {
    return dynamic_cast<TieDyeInventory*>(Inventory::Instance(scene));
}

// Takes addresses and copies no list, so the catalogue and the shirt collection must outlive their
// use here.
void TieDyeInventory::UseCatalogue(const ItemCatalogue& catalogue, const dye::TShirtCollection* shirts) {
    InitialInventory = &catalogue.GetInitialInventory();
    TShirtCollection = shirts;
    PaintsCollection = &catalogue.GetPaints();
    ToolsCollection = &catalogue.GetTools();
    AquariumsCollection = &catalogue.GetAquariumModels();
    BandColorsCollection = &catalogue.GetBandColors();
    Outfits = &catalogue.GetOutfits();
    Ties = &catalogue.GetTies();
    Dyes = &catalogue.GetDyes();
    Aquariums = &catalogue.GetAquariums();
    Bands = &catalogue.GetBands();
    Bottles = &catalogue.GetBottles();
    DefaultAquarium = catalogue.GetDefaultAquarium();
    DefaultBands = catalogue.GetDefaultBands();
    DefaultBottle = catalogue.GetDefaultBottle();
}

void TieDyeInventory::Awake() {
    Inventory::Awake();
    // An object that is not the registered instance stops here, so it neither reports missing
    // defaults nor unlocks them.
    if (!IsRegisteredInstance()) return;
    std::string missing;
    // Gathers the names into one error message; with bands and bottle missing it ends in
    // "DefaultBands, DefaultBottle".
    auto require = [&missing](bool present, const char* name) {
        if (!present) missing += missing.empty() ? name : std::string(", ") + name;
    };
    require(DefaultAquarium != nullptr, "DefaultAquarium");
    require(DefaultBands != nullptr, "DefaultBands");
    require(DefaultBottle != nullptr, "DefaultBottle");
    if (!missing.empty()) eng::Log::Error("TieDyeInventory on '" + Name() + "' is missing " + missing);
    Unlock({DefaultAquarium});
    Unlock({DefaultBands});
    Unlock({DefaultBottle});
}

std::vector<const PaintToolData*> TieDyeInventory::GetUnlockedTools() const {
    std::vector<const PaintToolData*> tools;
    if (!Dyes || !PaintsCollection) return tools;
    // The outer loop sets the order and the inner one adds every record of that dye, so a dye can
    // give several entries or none. If the unlocked dyes come as blue, red and the records are
    // red1, blue1, red2, the result is blue1, red1, red2.
    for (const DyeInventoryItem* dye : FilterUnlocked(Dyes->Items, true)) {
        for (const PaintToolData* paint : PaintsCollection->Paints) {
            if (paint && paint->InventoryItem == dye) tools.push_back(paint);
        }
    }
    return tools;
}

// Returns the first record whose item is this very object. Items are compared by address, so a
// separate item with the same id finds nothing.
const PaintToolData* TieDyeInventory::GetPaintToolDataForDyeItem(const DyeInventoryItem* dye) const {
    if (!dye || !PaintsCollection) return nullptr;
    for (const PaintToolData* paint : PaintsCollection->Paints) {
        if (paint && paint->InventoryItem == dye) return paint;
    }
    return nullptr;
}

const BandColorData* TieDyeInventory::GetBandColorDataForBandItem(const BandInventoryItem* band) const {
    if (!band || !BandColorsCollection) return nullptr;
    for (const BandColorData* color : BandColorsCollection->Bands) {
        if (color && color->InventoryItem == band) return color;
    }
    return nullptr;
}

// Shirt models name their outfit and tie by id, so strings are compared here instead of addresses;
// the first model matching both wins.
const TShirtTemplate* TieDyeInventory::GetTShirtControllerForOutfitAndTie(const OutfitInventoryItem* outfit,
                                                                          const TieInventoryItem* tie) const {
    if (!outfit || !tie || !TShirtCollection) return nullptr;
    for (const TShirtTemplate* model : TShirtCollection->Items) {
        if (model && model->OutfitInventoryItem == outfit->UniqueId && model->TieInventoryItem == tie->UniqueId) {
            return model;
        }
    }
    return nullptr;
}

// The item's runtime type picks the store key. Casting null gives null, so a null item passes
// through all the branches, as do outfits, ties and dyes, which have no stored choice.
void TieDyeInventory::SetSelected(const IInventoryItem* item) {
    if (dynamic_cast<const AquariumInventoryItem*>(item)) {
        SetSelectedAquarium(item);
    } else if (dynamic_cast<const BandInventoryItem*>(item)) {
        SetSelectedBands(item);
    } else if (dynamic_cast<const BottleInventoryItem*>(item)) {
        SetSelectedBottle(item);
    }
}

void TieDyeInventory::SetSelectedAquarium(const IInventoryItem* item) { WriteSelection(kSelectedAquariumKey, item); }

void TieDyeInventory::SetSelectedBands(const IInventoryItem* item) { WriteSelection(kSelectedBandsKey, item); }

void TieDyeInventory::SetSelectedBottle(const IInventoryItem* item) { WriteSelection(kSelectedBottleKey, item); }

// Without an item or a store nothing is written, and an earlier choice stays in place.
void TieDyeInventory::WriteSelection(std::string_view key, const IInventoryItem* item) {
    if (item && Preferences) Preferences->SetString(key, item->GetUniqueId());
}

// The fallback id serves both as the store's default and as the answer when there is no store at
// all.
std::string TieDyeInventory::ReadSelection(std::string_view key, const IInventoryItem* fallback) const {
    const std::string fallbackId = fallback ? fallback->GetUniqueId() : std::string();
    return Preferences ? Preferences->GetString(key, fallbackId) : fallbackId;
}

std::string TieDyeInventory::GetSelectedAquariumId() const {
    return ReadSelection(kSelectedAquariumKey, DefaultAquarium);
}

std::string TieDyeInventory::GetSelectedBandsId() const { return ReadSelection(kSelectedBandsKey, DefaultBands); }

std::string TieDyeInventory::GetSelectedBottleId() const { return ReadSelection(kSelectedBottleKey, DefaultBottle); }

// The default applies only when no id is stored. A stored id that matches no tub gives null, not
// the default tub, so callers must handle null.
const AquariumTemplate* TieDyeInventory::GetSelectedAquarium() const {
    if (!AquariumsCollection) return nullptr;
    const std::string id = GetSelectedAquariumId();
    for (const AquariumTemplate* tub : AquariumsCollection->Aquariums) {
        if (tub && tub->AquariumInventoryItem && tub->AquariumInventoryItem->UniqueId == id) return tub;
    }
    return nullptr;
}

const BandColorData* TieDyeInventory::GetSelectedBandColor() const {
    if (!BandColorsCollection) return nullptr;
    const std::string id = GetSelectedBandsId();
    for (const BandColorData* band : BandColorsCollection->Bands) {
        // Records without an item are skipped before their id is read.
        if (band && band->InventoryItem && band->InventoryItem->UniqueId == id) return band;
    }
    return nullptr;
}

// Works like the tub and band lookups: the id is read from the store once, before the search, and
// the first matching model is returned.
const ToolTemplate* TieDyeInventory::GetSelectedBottle() const {
    if (!ToolsCollection) return nullptr;
    const std::string id = GetSelectedBottleId();
    for (const ToolTemplate* tool : ToolsCollection->Tools) {
        if (tool && tool->BottleInventoryItem && tool->BottleInventoryItem->UniqueId == id) return tool;
    }
    return nullptr;
}

// Outfits, ties and dyes keep their present state.
void TieDyeInventory::UnlockAll() {
    UnlockEach(*this, Aquariums);
    UnlockEach(*this, Bands);
    UnlockEach(*this, Bottles);
}

// Deleting the key, instead of storing the default's id, lets later reads follow whichever default
// is set then. Taking the store as a parameter lets this work without an inventory object.
void TieDyeInventory::ClearSelectedAquarium(eng::PreferenceStore& store) { store.DeleteKey(kSelectedAquariumKey); }

void TieDyeInventory::ClearSelectedBand(eng::PreferenceStore& store) { store.DeleteKey(kSelectedBandsKey); }

// Only the choice is forgotten; the items unlocked so far are not touched.
void TieDyeInventory::ClearSelectedBottle(eng::PreferenceStore& store) { store.DeleteKey(kSelectedBottleKey); }

}  // namespace dye
