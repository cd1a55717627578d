#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/inventory/aquarium_collection.h"
#include "game/inventory/aquarium_inventory_item.h"
#include "game/inventory/band_color_data_collection.h"
#include "game/inventory/band_inventory_item.h"
#include "game/inventory/bottle_inventory_item.h"
#include "game/inventory/dye_inventory_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/outfit_inventory_item.h"
#include "game/inventory/paint_tool_data_collection.h"
#include "game/inventory/t_shirt_collection.h"
#include "game/inventory/tie_inventory_item.h"
#include "game/inventory/tool_collection.h"

namespace dye {

class ItemCatalogue;

// The inventory of this game: the item catalogue, the default tub, bands and bottle, and the
// player's current choice of each. Choices are not cached: every read goes to the store.
class TieDyeInventory : public Inventory {
public:
    static constexpr std::string_view kSelectedAquariumKey = "bazence";
    static constexpr std::string_view kSelectedBandsKey = "lastici";
    static constexpr std::string_view kSelectedBottleKey = "kecap_majonez";

    // Set before the object wakes; the lists belong to their catalogue.
    const dye::TShirtCollection* TShirtCollection = nullptr;
    const PaintToolDataCollection* PaintsCollection = nullptr;
    const ToolCollection* ToolsCollection = nullptr;
    const AquariumCollection* AquariumsCollection = nullptr;
    const BandColorDataCollection* BandColorsCollection = nullptr;
    const OutfitInventoryItemCollection* Outfits = nullptr;
    const TieInventoryItemCollection* Ties = nullptr;
    const DyeInventoryItemCollection* Dyes = nullptr;
    const AquariumInventoryItemCollection* Aquariums = nullptr;
    const BandInventoryItemCollection* Bands = nullptr;
    const BottleInventoryItemCollection* Bottles = nullptr;
    // Always unlocked, and chosen until the player picks another.
    const AquariumInventoryItem* DefaultAquarium = nullptr;
    const BandInventoryItem* DefaultBands = nullptr;
    const BottleInventoryItem* DefaultBottle = nullptr;

    // Null when there is no inventory in the scene or it is not this game's.
    static TieDyeInventory* TieInstance(eng::Scene& scene);

    // Points every catalogue field above at the catalogue's lists (the initial inventory too);
    // the shirt models come from their own owner.
    void UseCatalogue(const ItemCatalogue& catalogue, const dye::TShirtCollection* shirts);

    // The dye colours of unlocked dyes, newest dye first, each dye's records in collection order.
    std::vector<const PaintToolData*> GetUnlockedTools() const;
    const PaintToolData* GetPaintToolDataForDyeItem(const DyeInventoryItem* dye) const;
    const BandColorData* GetBandColorDataForBandItem(const BandInventoryItem* band) const;
    // Null when no model has that outfit and tie, or either is missing.
    const TShirtTemplate* GetTShirtControllerForOutfitAndTie(const OutfitInventoryItem* outfit,
                                                             const TieInventoryItem* tie) const;

    // Stores the choice for a tub, band or bottle item; anything else (or none) is ignored.
    void SetSelected(const IInventoryItem* item);
    // Store the item's id without checking its kind or whether it is unlocked.
    void SetSelectedAquarium(const IInventoryItem* item);
    void SetSelectedBands(const IInventoryItem* item);
    void SetSelectedBottle(const IInventoryItem* item);

    // The stored id, or the default item's id when none is stored.
    std::string GetSelectedAquariumId() const;
    std::string GetSelectedBandsId() const;
    std::string GetSelectedBottleId() const;

    // The catalogue object carrying the selected id; null when none does.
    const AquariumTemplate* GetSelectedAquarium() const;
    const BandColorData* GetSelectedBandColor() const;
    const ToolTemplate* GetSelectedBottle() const;

    // Unlocks every tub, band and bottle, one Unlock call each. For development controls.
    void UnlockAll();

    static void ClearSelectedAquarium(eng::PreferenceStore& store);
    static void ClearSelectedBand(eng::PreferenceStore& store);
    static void ClearSelectedBottle(eng::PreferenceStore& store);

protected:
    void Awake() override;

private:
    std::string ReadSelection(std::string_view key, const IInventoryItem* fallback) const;
    void WriteSelection(std::string_view key, const IInventoryItem* item);
};

}  // namespace dye
