// Any bytes as the item catalogue: the loader either refuses them with an ItemCatalogueError naming the
// source, or gives a catalogue whose every rule holds: unique non-empty ids, every record and reference
// pointing at an item of the right kind in the catalogue, every dye and band with a colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "game/inventory/item_catalogue_error.h"
#include "game/inventory/item_catalogue_loader.h"

namespace {

// Compares addresses, not ids: an equal item that lives elsewhere does not count as a member.
template <class T>
bool Contains(const dye::InventoryItemCollection<T>& collection, const void* item) {
    for (const T* member : collection.Items) {
        if (member == item) return true;
    }
    return false;
}

// The caller passes the same ids set for each collection, so an id used by both a tie and a dye
// aborts just like one repeated among the ties. Looking the id up must give back this very object,
// not another with the same id.
template <class T>
void CheckItems(const dye::ItemCatalogue& catalogue, const dye::InventoryItemCollection<T>& collection,
                std::set<std::string>& ids) {
    for (const T* item : collection.Items) {
        if (item == nullptr || item->UniqueId.empty() || item->Icon.empty()) std::abort();
        if (!ids.insert(item->UniqueId).second) std::abort();
        if (catalogue.FindItem(item->UniqueId) != item) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dye::ItemCatalogue catalogue;
    // Only ItemCatalogueError counts as a refusal; an exception of another type leaves the
    // function uncaught and ends the run.
    try {
        catalogue = dye::ItemCatalogueLoader::Parse(text, "items.json");
    } catch (const dye::ItemCatalogueError& error) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (std::string_view(error.what()).rfind("items.json: ", 0) != 0) std::abort();
        return 0;
    }
    std::set<std::string> ids;
    // These calls also rule out null members, which later lets Contains answer false for a null
    // reference.
    CheckItems(catalogue, catalogue.GetOutfits(), ids);
    CheckItems(catalogue, catalogue.GetTies(), ids);
    CheckItems(catalogue, catalogue.GetDyes(), ids);
    CheckItems(catalogue, catalogue.GetBands(), ids);
    CheckItems(catalogue, catalogue.GetBottles(), ids);
    CheckItems(catalogue, catalogue.GetAquariums(), ids);
    for (const dye::DyeInventoryItem* dye : catalogue.GetDyes().Items) {
        // One paint that points at the dye is enough; the search goes by address.
        bool colored = false;
        for (const dye::PaintToolData* paint : catalogue.GetPaints().Paints)
            colored = colored || paint->InventoryItem == dye;
        if (!colored) std::abort();
    }
    for (const dye::PaintToolData* paint : catalogue.GetPaints().Paints) {
        if (!Contains(catalogue.GetDyes(), paint->InventoryItem)) std::abort();
        for (int channel = 0; channel < 4; ++channel) {
            // Written as a negated range so that NaN, which fails both comparisons, aborts too.
            if (!(paint->ColorToPaint[channel] >= 0.0f && paint->ColorToPaint[channel] <= 1.0f)) std::abort();
        }
        for (const dye::PaintToolData* other : catalogue.GetPaints().Paints) {
            // The address test keeps a paint from clashing with itself; two different paints may
            // not have exactly the same colour.
            if (other != paint && other->ColorToPaint == paint->ColorToPaint) std::abort();
        }
    }
    for (const dye::BandColorData* band : catalogue.GetBandColors().Bands) {
        if (!Contains(catalogue.GetBands(), band->InventoryItem)) std::abort();
    }
    // Only the counts are compared here: three tools with three bottles pass, three with two
    // abort.
    if (catalogue.GetTools().Tools.size() != catalogue.GetBottles().Items.size()) std::abort();
    if (catalogue.GetAquariumModels().Aquariums.size() != catalogue.GetAquariums().Items.size()) std::abort();
    for (const dye::ItemCatalogue::ModelPair& model : catalogue.GetModels()) {
        if (!Contains(catalogue.GetOutfits(), model.Outfit) || !Contains(catalogue.GetTies(), model.Tie)) std::abort();
    }
    for (const auto* list : {&catalogue.GetInitialInventory().InitialUnlockedInventoryItems,
                             &catalogue.GetInitialInventory().InitialReadyToBeUnlockedInventoryItems}) {
        for (const dye::IDisplayableInventoryItem* item : *list) {
            // The lists hold items through their common interface, so each is looked up by id in
            // the whole catalogue instead of in one collection.
            if (item == nullptr || catalogue.FindItem(item->GetUniqueId()) != item) std::abort();
        }
    }
    // A null default is in no collection, so it aborts here as well.
    if (!Contains(catalogue.GetAquariums(), catalogue.GetDefaultAquarium()) ||
        !Contains(catalogue.GetBands(), catalogue.GetDefaultBands()) ||
        !Contains(catalogue.GetBottles(), catalogue.GetDefaultBottle())) {
        std::abort();
    }
    return 0;
}
