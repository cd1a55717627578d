/*
 * Turns the catalogue's JSON text into an ItemCatalogue, or throws at the first fault found.
 * LoadFile reads the file and hands its text to Parse, which walks the sections in order of
 * dependence: the six item lists, the shop, then the sections that refer to items by id. One
 * Reader does the checks and words the errors; it looks references up in the very catalogue Parse
 * is filling, so a section can name only items read before it. The origins map remembers where
 * each id was declared, for duplicate checks and later messages. The catalogue is a local returned
 * at the end, so a caller never sees a half-read one.
 */
#include "game/inventory/item_catalogue_loader.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/content/content_file.h"
#include "game/inventory/item_catalogue_error.h"

namespace dye {

namespace {

using nlohmann::json;

// Control characters are shown as '?' so that a message stays on one line.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
    // count as below 0x20 and turn into '?'.
    for (const char c : text) quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return quoted + "'";
}

// Gives "paints[2]" for the third entry of paints: positions in messages count from zero.
std::string Indexed(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// The last line takes whatever the casts above did not match, so a new kind of item needs its own
// cast here.
const char* KindName(const InventoryItem& item) {
    if (dynamic_cast<const ShopItem*>(&item)) return "a shop level";
    if (dynamic_cast<const OutfitInventoryItem*>(&item)) return "an outfit";
    if (dynamic_cast<const TieInventoryItem*>(&item)) return "a tie";
    if (dynamic_cast<const DyeInventoryItem*>(&item)) return "a dye";
    if (dynamic_cast<const BandInventoryItem*>(&item)) return "a band";
    if (dynamic_cast<const BottleInventoryItem*>(&item)) return "a bottle";
    return "an aquarium";
}

// Names the type asked for, where KindName names the item found; together they read "'x' is a tie,
// not a dye".
template <class T>
constexpr const char* WantedKind() {
    if constexpr (std::is_same_v<T, OutfitInventoryItem>) return "an outfit";
    if constexpr (std::is_same_v<T, TieInventoryItem>) return "a tie";
    if constexpr (std::is_same_v<T, DyeInventoryItem>) return "a dye";
    if constexpr (std::is_same_v<T, BandInventoryItem>) return "a band";
    if constexpr (std::is_same_v<T, BottleInventoryItem>) return "a bottle";
    if constexpr (std::is_same_v<T, AquariumInventoryItem>) return "an aquarium";
    return "an item";
}

// Bytes from 0x80 up pass, so UTF-8 text is accepted. Empty text passes as well, which is why Text
// tests for it separately.
bool IsPrintable(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// On false, bytes may be partly overwritten, so callers use it only after true.
bool ParseColorBytes(std::string_view text, std::array<std::uint8_t, 4>& bytes) {
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts opaque and stays so for the short form: "#FF0000" and "#FF0000FF" give the same
    // four bytes.
    bytes = {0, 0, 0, 255};
    // Channel n has its digits at 2n+1 and 2n+2. With 7 characters the loop ends after channel 2,
    // since 3*2+1 is not below 7; with 9 it goes on to channel 3, the alpha.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[channel * 2 + 1]);
        const int low = HexDigit(text[channel * 2 + 2]);
        if (high < 0 || low < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, and "FF" gives 15 * 16 + 15 = 255, so the result always
        // fits a byte.
        bytes[channel] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

glm::vec4 ToColor(const std::array<std::uint8_t, 4>& bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// Compares addresses, as an item is one object. It serves paints and band colours alike because
// both records call their item pointer InventoryItem.
template <class Record, class Item>
bool HasRecordFor(const std::vector<const Record*>& records, const Item* item) {
    for (const Record* record : records) {
        if (record->InventoryItem == item) return true;
    }
    return false;
}

// Reads one catalogue file into a catalogue, reporting faults as "<source>: <entry>: <fault>".
class Reader {
public:
    Reader(const std::string& source, const ItemCatalogue& catalogue,
           std::map<std::string, std::string, std::less<>>& origins)
        : source_(source), catalogue_(catalogue), origins_(origins) {}

    [[noreturn]] void Fail(const std::string& entry, const std::string& fault) const {
        // An empty entry means the fault concerns the whole file, and the message goes straight
        // from the source to the fault.
        throw ItemCatalogueError(source_ + ": " + (entry.empty() ? "" : entry + ": ") + fault);
    }

    // Every one of keys must be there; optionalKeys may be.
    const json& Object(const json& value, const std::string& entry, std::initializer_list<std::string_view> keys,
                       std::initializer_list<std::string_view> optionalKeys = {}) const {
        if (!value.is_object()) Fail(entry, "expected an object");
        // Unknown fields are looked for before missing ones, so a misspelt key is reported by the
        // name written in the file. The value is handed back unchanged, so a call can be used in
        // place.
        for (const auto& [key, field] : value.items()) {
            bool known = false;
            for (std::string_view allowed : keys) known = known || key == allowed;
            for (std::string_view allowed : optionalKeys) known = known || key == allowed;
            if (!known) Fail(entry, "unknown field " + Quoted(key));
        }
        for (std::string_view key : keys) {
            if (!value.contains(key)) Fail(entry, "missing field " + Quoted(key));
        }
        return value;
    }

    const json& Array(const json& object, const std::string& entry, const std::string& key) const {
        // Object must have checked the key already: for a missing one, at() throws the JSON
        // library's own exception, not an ItemCatalogueError.
        const json& field = object.at(key);
        if (!field.is_array()) Fail(Path(entry, key), "expected a list");
        return field;
    }

    std::string String(const json& value, const std::string& entry) const {
        if (!value.is_string()) Fail(entry, "expected a string");
        return value.get<std::string>();
    }

    std::string Text(const json& object, const std::string& entry, const std::string& key) const {
        std::string text = String(object.at(key), Path(entry, key));
        if (text.empty()) Fail(Path(entry, key), "is empty");
        if (!IsPrintable(text)) Fail(Path(entry, key), "holds a control character");
        return text;
    }

    // Returns bytes rather than floats so that the paints section can compare colours exactly.
    std::array<std::uint8_t, 4> Color(const json& object, const std::string& entry) const {
        // Uses String, not Text: an empty string fails the colour test anyway, and the message
        // then shows the expected form.
        const std::string text = String(object.at("color"), Path(entry, "color"));
        std::array<std::uint8_t, 4> bytes{};
        if (!ParseColorBytes(text, bytes)) {
            Fail(Path(entry, "color"), Quoted(text) + " is not a colour of the form #RRGGBB or #RRGGBBAA");
        }
        return bytes;
    }

    int Int(const json& value, const std::string& entry) const {
        // Unsigned values are tested as unsigned, because 18446744073709551615 read as int64_t
        // would become -1 and seem to fit. 2147483647 passes and 2147483648 does not; 3.0 is
        // refused, being stored as a floating-point number.
        const bool fits =
            value.is_number_integer() &&
            (value.is_number_unsigned()
                 ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                 : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                       value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) Fail(entry, "expected a whole number that fits in 32 bits");
        return static_cast<int>(value.get<std::int64_t>());
    }

    // Reads one kind's list, adding each item through add(id, icon).
    template <class Add>
    void Items(const json& root, const std::string& key, Add add) const {
        const json& list = Array(root, "", key);
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string entry = Indexed(key, i);
            Object(list[i], entry, {"id", "icon"});
            std::string id = NewId(list[i], entry);
            add(std::move(id), Text(list[i], entry + " " + Quoted(id), "icon"));
        }
    }

    // The entry's "id", which no earlier entry of any kind may carry.
    std::string NewId(const json& object, const std::string& entry) const {
        std::string id = Text(object, entry, "id");
        const std::string named = entry + " " + Quoted(id);
        // A second use is reported with the first one's place, such as "duplicate id, also used by
        // ties[0] 'x'".
        if (const auto found = origins_.find(id); found != origins_.end()) {
            Fail(named, "duplicate id, also used by " + found->second);
        }
        // Recorded before the item is added, so every item in the catalogue has an origin; Parse
        // relies on this when it calls origins.at.
        origins_.emplace(id, named);
        return id;
    }

    const InventoryItem& Known(const json& value, const std::string& entry) const {
        // Empty or unprintable ids need no check of their own here: Text keeps them out of the
        // catalogue, so they end as unknown items.
        const std::string id = String(value, entry);
        const InventoryItem* item = catalogue_.FindItem(id);
        if (!item) Fail(entry, "unknown item " + Quoted(id));
        return *item;
    }

    template <class T>
    const T& Kind(const json& value, const std::string& entry) const {
        const InventoryItem& item = Known(value, entry);
        // The cast tests the item's real type, so an id that exists but belongs to another kind is
        // refused with both kinds named.
        const T* typed = dynamic_cast<const T*>(&item);
        if (!typed) Fail(entry, Quoted(item.UniqueId) + " is " + KindName(item) + ", not " + WantedKind<T>());
        return *typed;
    }

    // Accepts items of any kind, shop levels included, and an empty list. Repeats are looked for
    // within this one list only.
    std::vector<const IDisplayableInventoryItem*> ItemList(const json& object, const std::string& entry,
                                                           const std::string& key) const {
        const json& list = Array(object, entry, key);
        std::vector<const IDisplayableInventoryItem*> items;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const InventoryItem& item = Known(list[i], Indexed(Path(entry, key), i));
            for (const IDisplayableInventoryItem* earlier : items) {
                if (earlier == &item) Fail(Indexed(Path(entry, key), i), Quoted(item.UniqueId) + " is listed twice");
            }
            items.push_back(&item);
        }
        return items;
    }

    // Path("", "paints") is "paints", and Path("paints[2]", "color") is "paints[2].color".
    static std::string Path(const std::string& entry, const std::string& key) {
        return entry.empty() ? key : entry + "." + key;
    }

private:
    // These are references, so the Reader sees items added after it was made, and NewId can write
    // to origins_ although it is const. All three must outlive the Reader.
    const std::string& source_;
    const ItemCatalogue& catalogue_;
    std::map<std::string, std::string, std::less<>>& origins_;
};

// "shop": [{"key", "title", "levels": [{"id", "icon", "cost"}, ...]}, ...]: every category has a
// level, keys are distinct, and costs are whole and not negative.
void ReadShop(const Reader& reader, const json& root, ItemCatalogue& catalogue) {
    const json& categories = reader.Array(root, "", "shop");
    // Category keys are kept apart from item ids, so a key may equal an item's id but not another
    // category's key.
    std::map<std::string, std::string, std::less<>> keys;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        std::string entry = Indexed("shop", c);
        reader.Object(categories[c], entry, {"key", "title", "levels"});
        std::string key = reader.Text(categories[c], entry, "key");
        if (const auto found = keys.find(key); found != keys.end()) {
            reader.Fail(entry + ".key", "the key " + Quoted(key) + " is also used by " + found->second);
        }
        keys.emplace(key, entry);
        // From here on messages carry the key as well, as in "shop[0] 'x'.levels[1]". The map
        // above stored the bare "shop[0]".
        entry += " " + Quoted(key);
        std::string title = reader.Text(categories[c], entry, "title");
        const json& levels = reader.Array(categories[c], entry, "levels");
        if (levels.empty()) reader.Fail(entry + ".levels", "a category needs at least one level");
        // Must come before the levels, since AddShopLevel appends to the category added last.
        catalogue.AddShopCategory(std::move(key), std::move(title));
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const std::string levelEntry = Indexed(entry + ".levels", l);
            reader.Object(levels[l], levelEntry, {"id", "icon", "cost"});
            std::string id = reader.NewId(levels[l], levelEntry);
            const std::string named = levelEntry + " " + Quoted(id);
            std::string icon = reader.Text(levels[l], named, "icon");
            const int cost = reader.Int(levels[l].at("cost"), named + ".cost");
            // Int lets negative numbers through, so the price needs this test; a cost of 0 is
            // allowed.
            if (cost < 0) reader.Fail(named + ".cost", "a price cannot be negative");
            catalogue.AddShopLevel(std::move(id), std::move(icon), cost);
        }
    }
}

}  // namespace

bool ItemCatalogueLoader::ParseColor(std::string_view text, glm::vec4& color) {
    std::array<std::uint8_t, 4> bytes{};
    // Leaves color untouched when the text is refused.
    if (!ParseColorBytes(text, bytes)) return false;
    color = ToColor(bytes);
    return true;
}

ItemCatalogue ItemCatalogueLoader::LoadFile(const std::filesystem::path& file) {
    // generic_string writes the path with forward slashes, so messages look the same on every
    // platform.
    const std::string source = file.generic_string();
    const std::optional<std::string> text = ReadContentFile(file);
    if (!text) throw ItemCatalogueError(source + ": cannot be read");
    return Parse(*text, source);
}

ItemCatalogue ItemCatalogueLoader::Parse(std::string_view text, const std::string& sourceName) {
    ItemCatalogue catalogue;
    std::map<std::string, std::string, std::less<>> origins;
    const Reader reader(sourceName, catalogue, origins);
    // The last argument turns parse exceptions off; bad text yields a discarded value instead,
    // which is then reported in the same form as other faults.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) reader.Fail("", "not valid JSON");
    reader.Object(root, "",
                  {"outfits", "ties", "dyes", "bands", "bottles", "aquariums", "paints", "band_colors", "models",
                   "initial_inventory", "defaults"},
                  {"shop"});

    // The item lists come first because all references below are looked up in the catalogue. The
    // order among the six decides only which fault is met first, and which of two equal ids is
    // called the duplicate.
    reader.Items(root, "outfits",
                 [&](std::string id, std::string icon) { catalogue.AddOutfit(std::move(id), std::move(icon)); });
    reader.Items(root, "ties",
                 [&](std::string id, std::string icon) { catalogue.AddTie(std::move(id), std::move(icon)); });
    reader.Items(root, "dyes",
                 [&](std::string id, std::string icon) { catalogue.AddDye(std::move(id), std::move(icon)); });
    reader.Items(root, "bands",
                 [&](std::string id, std::string icon) { catalogue.AddBand(std::move(id), std::move(icon)); });
    reader.Items(root, "bottles",
                 [&](std::string id, std::string icon) { catalogue.AddBottle(std::move(id), std::move(icon)); });
    reader.Items(root, "aquariums",
                 [&](std::string id, std::string icon) { catalogue.AddAquarium(std::move(id), std::move(icon)); });

    // Read before initial_inventory, whose lists may then name shop levels.
    if (root.contains("shop")) ReadShop(reader, root, catalogue);

    const json& paints = reader.Array(root, "", "paints");
    // Keyed by bytes, so the comparison is exact and both spellings of an opaque colour count as
    // equal.
    std::map<std::array<std::uint8_t, 4>, std::string> colorOwners;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const std::string entry = Indexed("paints", i);
        reader.Object(paints[i], entry, {"dye", "color"});
        const auto& dye = reader.Kind<DyeInventoryItem>(paints[i].at("dye"), entry + ".dye");
        const std::array<std::uint8_t, 4> bytes = reader.Color(paints[i], entry);
        if (const auto found = colorOwners.find(bytes); found != colorOwners.end()) {
            reader.Fail(entry + ".color", "the same colour as " + found->second + "; dyes are told apart by colour");
        }
        colorOwners.emplace(bytes, entry + " (" + Quoted(dye.UniqueId) + ")");
        catalogue.AddPaint(dye, ToColor(bytes));
    }
    // The loop above proves that each paint has a dye; this one proves the reverse, and blames the
    // entry that declared the dye.
    for (const DyeInventoryItem* dye : catalogue.GetDyes().Items) {
        if (!HasRecordFor(catalogue.GetPaints().Paints, dye)) {
            reader.Fail(origins.at(dye->UniqueId), "the dye has no colour in 'paints'");
        }
    }

    const json& bandColors = reader.Array(root, "", "band_colors");
    for (std::size_t i = 0; i < bandColors.size(); ++i) {
        const std::string entry = Indexed("band_colors", i);
        reader.Object(bandColors[i], entry, {"band", "color"});
        const auto& band = reader.Kind<BandInventoryItem>(bandColors[i].at("band"), entry + ".band");
        // Unlike dyes, two bands may share a colour, so no owners are tracked here.
        catalogue.AddBandColor(band, ToColor(reader.Color(bandColors[i], entry)));
    }
    for (const BandInventoryItem* band : catalogue.GetBands().Items) {
        if (!HasRecordFor(catalogue.GetBandColors().Bands, band)) {
            reader.Fail(origins.at(band->UniqueId), "the band has no colour in 'band_colors'");
        }
    }

    const json& models = reader.Array(root, "", "models");
    for (std::size_t i = 0; i < models.size(); ++i) {
        const std::string entry = Indexed("models", i);
        reader.Object(models[i], entry, {"outfit", "ties"});
        const auto& outfit = reader.Kind<OutfitInventoryItem>(models[i].at("outfit"), entry + ".outfit");
        const json& ties = reader.Array(models[i], entry, "ties");
        for (std::size_t t = 0; t < ties.size(); ++t) {
            const std::string tieEntry = Indexed(entry + ".ties", t);
            const auto& tie = reader.Kind<TieInventoryItem>(ties[t], tieEntry);
            // Checks against all pairs read so far, so a repeat is caught even when the same
            // outfit has a second entry in models.
            if (catalogue.HasModel(outfit.UniqueId, tie.UniqueId)) {
                reader.Fail(tieEntry, "the model " + Quoted(outfit.UniqueId) + " with " + Quoted(tie.UniqueId) +
                                          " is listed twice");
            }
            catalogue.AddModel(outfit, tie);
        }
    }

    const json& initial =
        reader.Object(root.at("initial_inventory"), "initial_inventory", {"money", "unlocked", "ready_to_be_unlocked"});
    InitialInventory initialInventory;
    initialInventory.InitialMoney = reader.Int(initial.at("money"), "initial_inventory.money");
    initialInventory.InitialUnlockedInventoryItems = reader.ItemList(initial, "initial_inventory", "unlocked");
    initialInventory.InitialReadyToBeUnlockedInventoryItems =
        reader.ItemList(initial, "initial_inventory", "ready_to_be_unlocked");
    catalogue.SetInitialInventory(std::move(initialInventory));

    const json& defaults = reader.Object(root.at("defaults"), "defaults", {"aquarium", "bands", "bottle"});
    // C++ does not fix the order in which these arguments are evaluated, so with several faults in
    // defaults any of them may be the one reported.
    catalogue.SetDefaults(reader.Kind<AquariumInventoryItem>(defaults.at("aquarium"), "defaults.aquarium"),
                          reader.Kind<BandInventoryItem>(defaults.at("bands"), "defaults.bands"),
                          reader.Kind<BottleInventoryItem>(defaults.at("bottle"), "defaults.bottle"));
    // The pointers set above stay valid in the caller's catalogue, because the items live on the
    // heap and do not move with it.
    return catalogue;
}

}  // namespace dye
