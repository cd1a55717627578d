/*
 * Tints a band tile's icon from the inventory's colour record for the item on show, and falls back
 * to the base class tints when there is no such record.
 */
#include "game/level/bands_item_element.h"

#include "game/inventory/band_color_data.h"
#include "game/inventory/band_inventory_item.h"
#include "game/inventory/tie_dye_inventory.h"

namespace dye {

namespace {

// Null when the inventory is missing or the item is null or no band, so both tints need just one
// check.
const BandColorData* ColorOf(const TieDyeInventory* inventory, const IDisplayableInventoryItem* item) {
    const auto* band = dynamic_cast<const BandInventoryItem*>(item);
    return inventory && band ? inventory->GetBandColorDataForBandItem(band) : nullptr;
}

}  // namespace

glm::vec4 BandsItemElement::GetEnabledTint() const {
    const BandColorData* color = ColorOf(Inventory.Get(), Item);
    return color ? color->BandColor : ItemElement::GetEnabledTint();
}

glm::vec4 BandsItemElement::GetDisabledTint() const {
    const BandColorData* color = ColorOf(Inventory.Get(), Item);
    return color ? color->BandColor * TintDisabledItemColor : ItemElement::GetDisabledTint();
}

}  // namespace dye
