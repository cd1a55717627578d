/*
 * Feeds catalogue JSON to ItemCatalogueLoader and checks either the objects it builds or the text
 * of the error it throws. SmallCatalogue gives a small valid document and WithShop adds two shop
 * categories to it. The two fault tables take a fresh copy for each case, break it with a lambda
 * and hand it to ErrorOf, which turns the exception into a string that is searched for the
 * expected fragments. The closing tests go through LoadFile instead, first with a path that cannot
 * be opened, then with the game's own items.json, whose catalogue is used to load levels.json.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/inventory/item_catalogue_error.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/level/catalogue_level_content_resolver.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_series_loader.h"

namespace dye::testing {
namespace {

using nlohmann::json;

// DYE_SOURCE_DIR has to be set in the environment to the root of the source tree before a test
// gets here: getenv gives null for an unset variable, and a path cannot be built from null.
std::filesystem::path ContentDir() {
    return std::filesystem::path(std::getenv("DYE_SOURCE_DIR")) / "assets" / "content";
}

// Entries refer to one another by id, so they must be changed together: red and blue each need a
// paint, band_white needs a colour, and the defaults and initial inventory name items from the
// lists. Order counts too, because the fault cases address entries by index, such as ties[1] for
// crumple. One paint colour has eight hex digits and the other six, which puts both accepted
// lengths through the loader.
json SmallCatalogue() {
    return json::parse(R"({
      "outfits": [{"id": "tshirt", "icon": "icon_outfit_tshirt"}],
      "ties": [{"id": "spiral", "icon": "icon_tie_spiral"}, {"id": "crumple", "icon": "icon_tie_crumple"}],
      "dyes": [{"id": "red", "icon": "icon_dye_red"}, {"id": "blue", "icon": "icon_dye_blue"}],
      "bands": [{"id": "band_white", "icon": "icon_band_white"}],
      "bottles": [{"id": "bottle_classic", "icon": "icon_bottle_classic"}],
      "aquariums": [{"id": "tub_plastic", "icon": "icon_tub_plastic"}],
      "paints": [{"dye": "red", "color": "#E8373EFF"}, {"dye": "blue", "color": "#2F80ED"}],
      "band_colors": [{"band": "band_white", "color": "#F6F3EEFF"}],
      "models": [{"outfit": "tshirt", "ties": ["spiral", "crumple"]}],
      "initial_inventory": {"money": 10, "unlocked": ["tshirt", "red"], "ready_to_be_unlocked": ["band_white"]},
      "defaults": {"aquarium": "tub_plastic", "bands": "band_white", "bottle": "bottle_classic"}
    })");
}

// The document is dumped to text first, so the loader has to parse it as it would the contents of
// a file.
std::string ErrorOf(const json& document) {
    try {
        ItemCatalogueLoader::Parse(document.dump(), "items.json");
    } catch (const ItemCatalogueError& error) {
        // Other exception types are not caught here; they escape and fail the test that called.
        return error.what();
    }
    // Reached when the document loads without complaint. The text lacks the "items.json: " prefix,
    // so a fault case that raises nothing fails on its first check.
    return "no error";
}

TEST(ItemCatalogueLoader, ReadsEveryPartOfACatalogue) {
    const ItemCatalogue catalogue = ItemCatalogueLoader::Parse(SmallCatalogue().dump(), "items.json");

    // The size is asserted, not just expected, because the next lines index element 1 and must not
    // run on a shorter list.
    ASSERT_EQ(catalogue.GetTies().Items.size(), 2u);
    EXPECT_EQ(catalogue.GetTies().Items[1]->UniqueId, "crumple");
    EXPECT_EQ(catalogue.GetTies().Items[1]->GetIcon(), "icon_tie_crumple");
    // Items are compared by address from here on: a paint, band colour, tool or initial entry has
    // to point at the very object the catalogue lists, not at an equal copy.
    const DyeInventoryItem* blue = catalogue.GetDyes().Items[1];
    ASSERT_EQ(catalogue.GetPaints().Paints.size(), 2u);
    EXPECT_EQ(catalogue.GetPaints().Paints[1]->InventoryItem, blue);
    // "#2F80ED" carries no alpha digits, so alpha must come out as 1. The expected channels use
    // the same division by 255 as the colour test below, which is why exact equality can be asked
    // for.
    EXPECT_EQ(catalogue.GetPaints().Paints[1]->ColorToPaint,
              glm::vec4(0x2F / 255.0f, 0x80 / 255.0f, 0xED / 255.0f, 1.0f));
    EXPECT_EQ(catalogue.GetBandColors().Bands[0]->InventoryItem, catalogue.GetBands().Items[0]);
    // SmallCatalogue has no list of tools or aquarium models; the single tool comes from its
    // single bottle, and the aquarium model from its single tub.
    ASSERT_EQ(catalogue.GetTools().Tools.size(), 1u);
    EXPECT_EQ(catalogue.GetTools().Tools[0]->BottleInventoryItem, catalogue.GetBottles().Items[0]);
    EXPECT_EQ(catalogue.GetAquariumModels().Aquariums[0]->AquariumInventoryItem, catalogue.GetAquariums().Items[0]);
    // Outfit comes first and tie second. Swapping them finds nothing, so the pair is ordered.
    EXPECT_TRUE(catalogue.HasModel("tshirt", "crumple"));
    EXPECT_FALSE(catalogue.HasModel("crumple", "tshirt"));
    EXPECT_EQ(catalogue.GetInitialInventory().InitialMoney, 10);
    EXPECT_EQ(
        catalogue.GetInitialInventory().InitialUnlockedInventoryItems,
        (std::vector<const IDisplayableInventoryItem*>{catalogue.GetOutfits().Items[0], catalogue.GetDyes().Items[0]}));
    // at(0) throws on an empty list, where operator[] would read past the end.
    EXPECT_EQ(catalogue.GetInitialInventory().InitialReadyToBeUnlockedInventoryItems.at(0),
              catalogue.GetBands().Items[0]);
    EXPECT_EQ(catalogue.GetDefaultBottle(), catalogue.GetBottles().Items[0]);
    EXPECT_EQ(catalogue.FindItem("blue"), blue);
    // Ids are matched with their case, and an id that no item carries gives null instead of an
    // error.
    EXPECT_EQ(catalogue.FindItem("Blue"), nullptr);
}

// Walks through the 256 values a channel can take, with alpha running the opposite way so that a
// mix-up of red and alpha would show.
TEST(ItemCatalogueLoader, EveryColourByteLoadsToTheSameExactFloat) {
    std::set<float> seen;
    for (int byte = 0; byte < 256; ++byte) {
        // Ten characters hold the '#', eight digits and the terminating zero exactly.
        char text[10];
        // Byte 47 gives "#2F2f2FD0": green is written in lower case to cover both spellings, and
        // alpha is 255 - 47 = 208, which is D0.
        std::snprintf(text, sizeof text, "#%02X%02x%02X%02X", byte, byte, byte, 255 - byte);
        glm::vec4 first;
        glm::vec4 again;
        ASSERT_TRUE(ItemCatalogueLoader::ParseColor(text, first));
        ASSERT_TRUE(ItemCatalogueLoader::ParseColor(text, again));
        EXPECT_EQ(first.r, static_cast<float>(byte) / 255.0f);
        EXPECT_EQ(first.a, static_cast<float>(255 - byte) / 255.0f);
        // Comparing the bytes is stricter than ==, which for example treats 0.0f and -0.0f as
        // equal.
        EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
        seen.insert(first.r);
    }
    // A set drops repeats, so a size of 256 proves that no two byte values share a float.
    EXPECT_EQ(seen.size(), 256u);
    glm::vec4 color;
    // These cover wrong lengths (no digits, then 5, 7 and 9), a missing '#' and a colour name.
    // "#GG0000" and "#12 456" have a valid length, so it takes the check of the digits themselves
    // to reject them.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#123456789", "123456", "#GG0000", "#12 456", "red"}) {
        EXPECT_FALSE(ItemCatalogueLoader::ParseColor(bad, color)) << bad;
    }
}

// Each fault is reported with the file, the entry and what is wrong, and nothing is loaded.
TEST(ItemCatalogueLoader, FaultsNameTheFileTheEntryAndTheFault) {
    // One way to break a valid document. The fragments must all occur in the message but may come
    // in any order, which leaves the wording between them free.
    struct Case {
        const char* name;
        std::function<void(json&)> damage;
        std::vector<std::string> fragments;
    };
    // Several edits cause more than one fault, and the case fixes which is reported. Renaming
    // band_white to "red" also leaves its colour, default and initial entry pointing at nothing,
    // yet the duplicate id is expected, so ids are judged before references. An entry is named
    // with its id once that id is usable, as in "ties[1] 'spiral'", and by index alone when the id
    // itself is at fault, as in "dyes[1].id". The colour "#e8373e" clashes with "#E8373EFF", so
    // colours are compared by value and not by spelling.
    const std::vector<Case> cases = {
        {"duplicate id in a kind",
         [](json& d) { d["ties"][1]["id"] = "spiral"; },
         {"ties[1] 'spiral'", "duplicate id", "ties[0] 'spiral'"}},
        {"duplicate id across kinds",
         [](json& d) { d["bands"][0]["id"] = "red"; },
         {"bands[0] 'red'", "duplicate id", "dyes[0] 'red'"}},
        {"empty id", [](json& d) { d["dyes"][1]["id"] = ""; }, {"dyes[1].id", "empty"}},
        {"id with a control character", [](json& d) { d["dyes"][1]["id"] = "bl\nue"; }, {"dyes[1].id", "control"}},
        {"empty icon", [](json& d) { d["outfits"][0]["icon"] = ""; }, {"outfits[0] 'tshirt'.icon", "empty"}},
        {"id not a string", [](json& d) { d["bottles"][0]["id"] = 7; }, {"bottles[0].id", "expected a string"}},
        {"unknown dye in paints",
         [](json& d) { d["paints"][0]["dye"] = "crimson"; },
         {"paints[0].dye", "unknown item 'crimson'"}},
        {"paint names a band",
         [](json& d) { d["paints"][0]["dye"] = "band_white"; },
         {"paints[0].dye", "'band_white' is a band, not a dye"}},
        {"bad colour", [](json& d) { d["paints"][1]["color"] = "#2F80E"; }, {"paints[1].color", "'#2F80E'"}},
        {"colour not hex",
         [](json& d) { d["band_colors"][0]["color"] = "white"; },
         {"band_colors[0].color", "'white'"}},
        {"two dyes of one colour",
         [](json& d) { d["paints"][1]["color"] = "#e8373e"; },
         {"paints[1].color", "same colour as paints[0] ('red')"}},
        {"dye without colour", [](json& d) { d["paints"].erase(1); }, {"dyes[1] 'blue'", "no colour"}},
        {"band without colour",
         [](json& d) { d["band_colors"] = json::array(); },
         {"bands[0] 'band_white'", "no colour"}},
        {"unknown tie in models",
         [](json& d) { d["models"][0]["ties"][1] = "zigzag"; },
         {"models[0].ties[1]", "unknown item 'zigzag'"}},
        {"model twice",
         [](json& d) {
             // A braced list made up of pairs that start with a string becomes an object in
             // nlohmann, so this appends {"outfit": "tshirt", "ties": ["spiral"]}. The entry is
             // new but the pair is not: models[0] already joins tshirt with spiral, and it is the
             // pair that may not repeat.
             d["models"].push_back({{"outfit", "tshirt"}, {"ties", {"spiral"}}});
         },
         {"models[1].ties[0]", "listed twice"}},
        {"model outfit is a tie",
         [](json& d) { d["models"][0]["outfit"] = "spiral"; },
         {"models[0].outfit", "is a tie, not an outfit"}},
        {"unknown initial item",
         [](json& d) { d["initial_inventory"]["unlocked"][1] = "gold"; },
         {"initial_inventory.unlocked[1]", "unknown item 'gold'"}},
        {"initial item twice",
         [](json& d) { d["initial_inventory"]["ready_to_be_unlocked"].push_back("band_white"); },
         {"initial_inventory.ready_to_be_unlocked[1]", "listed twice"}},
        {"money too large",
         [](json& d) { d["initial_inventory"]["money"] = 3000000000LL; },
         {"initial_inventory.money", "32 bits"}},
        {"money not whole", [](json& d) { d["initial_inventory"]["money"] = 1.5; }, {"initial_inventory.money"}},
        {"default of the wrong kind",
         [](json& d) { d["defaults"]["bottle"] = "tub_plastic"; },
         {"defaults.bottle", "is an aquarium, not a bottle"}},
        {"unknown default", [](json& d) { d["defaults"]["bands"] = "band_gold"; }, {"defaults.bands", "'band_gold'"}},
        {"missing defaults", [](json& d) { d.erase("defaults"); }, {"missing field 'defaults'"}},
        {"missing default", [](json& d) { d["defaults"].erase("aquarium"); }, {"defaults", "missing field 'aquarium'"}},
        {"unknown field", [](json& d) { d["dyes"][0]["colour"] = "#FF0000"; }, {"dyes[0]", "unknown field 'colour'"}},
        {"list not a list", [](json& d) { d["outfits"] = json::object(); }, {"outfits", "expected a list"}},
        {"not an object", [](json& d) { d = json::array(); }, {"expected an object"}},
    };
    for (const Case& c : cases) {
        // Puts the case name into the failure output, as the assertions in this loop are shared by
        // the whole table.
        SCOPED_TRACE(c.name);
        // Built anew in each round, so the damage of one case cannot leak into the next.
        json document = SmallCatalogue();
        c.damage(document);
        const std::string error = ErrorOf(document);
        // With a start position of 0, rfind can match nowhere but at the beginning, which makes
        // this a test for the prefix.
        EXPECT_EQ(error.rfind("items.json: ", 0), 0u) << error;
        for (const std::string& fragment : c.fragments) EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

// The shop is an optional part of a catalogue, so it is added here and left out of SmallCatalogue.
// One price is 0, the lowest that loads: the fault table below shows -5 refused.
json WithShop() {
    json document = SmallCatalogue();
    document["shop"] = json::parse(R"([
      {"key": "Shelves", "title": "Shelves", "levels": [{"id": "shop_shelves_1", "icon": "icon_a", "cost": 240},
                                                        {"id": "shop_shelves_2", "icon": "icon_b", "cost": 0}]},
      {"key": "Plants", "title": "Plants", "levels": [{"id": "shop_plants_1", "icon": "icon_c", "cost": 270}]}
    ])");
    return document;
}

// The order of levels in the document is the order in which they are bought, so it must survive
// loading; level 1 of Shelves has to be the second one written.
TEST(ItemCatalogueLoader, ReadsTheShopLaddersInBuyingOrderAndTheirLevelsAsItems) {
    const ItemCatalogue catalogue = ItemCatalogueLoader::Parse(WithShop().dump(), "items.json");
    const std::vector<ShopCategory>& shop = catalogue.GetShopCategories();
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0].Key, "Shelves");
    ASSERT_EQ(shop[0].Levels.size(), 2u);
    EXPECT_EQ(shop[0].Levels[1]->UniqueId, "shop_shelves_2");
    EXPECT_EQ(shop[0].Levels[1]->Cost, 0);
    EXPECT_EQ(shop[1].Levels[0]->Cost, 270);
    EXPECT_EQ(shop[1].Levels[0]->GetIcon(), "icon_c");
    EXPECT_TRUE(shop[0].IsValid());
    // One id space: a shop level is found like any item, so its icon and unlock are looked up the same way.
    EXPECT_EQ(catalogue.FindItem("shop_plants_1"), shop[1].Levels[0]);
    // Leaving out "shop" is not a fault and gives an empty list, unlike "defaults", whose absence
    // is reported.
    EXPECT_TRUE(ItemCatalogueLoader::Parse(SmallCatalogue().dump(), "items.json").GetShopCategories().empty())
        << "a catalogue without a shop has none";
}

// Works like the fault table above, on a document that has a shop. Paths grow with the nesting, as
// in "shop[0] 'Shelves'.levels[1] 'shop_shelves_2'.cost", where the key names the category and the
// id names the level.
TEST(ItemCatalogueLoader, ShopFaultsNameTheFileTheEntryAndTheFault) {
    struct Case {
        const char* name;
        std::function<void(json&)> damage;
        std::vector<std::string> fragments;
    };
    // Shop levels share one id space with the items, so "red" as a level id clashes with dyes[0].
    // They are still a kind of their own: naming one as the default bottle is refused although the
    // id exists.
    const std::vector<Case> cases = {
        {"category without levels",
         [](json& d) { d["shop"][1]["levels"] = json::array(); },
         {"shop[1] 'Plants'.levels", "at least one level"}},
        {"key used twice", [](json& d) { d["shop"][1]["key"] = "Shelves"; }, {"shop[1].key", "also used by shop[0]"}},
        {"negative price",
         [](json& d) { d["shop"][0]["levels"][1]["cost"] = -5; },
         {"shop[0] 'Shelves'.levels[1] 'shop_shelves_2'.cost", "negative"}},
        {"price not whole",
         [](json& d) { d["shop"][0]["levels"][0]["cost"] = 2.5; },
         {"shop[0] 'Shelves'.levels[0] 'shop_shelves_1'.cost", "whole number"}},
        {"level id of an item",
         [](json& d) { d["shop"][1]["levels"][0]["id"] = "red"; },
         {"shop[1] 'Plants'.levels[0] 'red'", "duplicate id", "dyes[0] 'red'"}},
        {"missing price",
         [](json& d) { d["shop"][0]["levels"][0].erase("cost"); },
         {"shop[0] 'Shelves'.levels[0]", "missing field 'cost'"}},
        {"empty key", [](json& d) { d["shop"][0]["key"] = ""; }, {"shop[0].key", "empty"}},
        {"empty level id", [](json& d) { d["shop"][0]["levels"][1]["id"] = ""; }, {"shop[0] 'Shelves'.levels[1].id", "empty"}},
        {"shop not a list", [](json& d) { d["shop"] = json::object(); }, {"shop", "expected a list"}},
        {"unknown category field", [](json& d) { d["shop"][0]["price"] = 3; }, {"shop[0]", "unknown field 'price'"}},
        {"level named as a default",
         [](json& d) { d["defaults"]["bottle"] = "shop_shelves_1"; },
         {"defaults.bottle", "is a shop level, not a bottle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json document = WithShop();
        c.damage(document);
        const std::string error = ErrorOf(document);
        EXPECT_EQ(error.rfind("items.json: ", 0), 0u) << error;
        for (const std::string& fragment : c.fragments) EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

TEST(ItemCatalogueLoader, UnreadableFilesAreContentErrors) {
    // Text that breaks off in the middle must surface as the loader's own error type, not as the
    // parse exception of the JSON library.
    EXPECT_THROW(ItemCatalogueLoader::Parse("{\"outfits\": [", "items.json"), ItemCatalogueError);
    try {
        ItemCatalogueLoader::LoadFile("/nonexistent/items.json");
        // Without this line the test would pass when LoadFile returns normally, since the check
        // sits in the handler.
        ADD_FAILURE() << "no error";
    } catch (const LevelContentError& error) {
        // The whole message is compared: a file that was never read has no entry to name, so just
        // the path and the reason remain.
        EXPECT_STREQ(error.what(), "/nonexistent/items.json: cannot be read");
    }
}

// Runs on the shipped content, so edits to items.json or levels.json can fail here with no change
// to the code.
TEST(ItemCatalogueLoader, TheGameCatalogueCarriesEveryLevelsContent) {
    const std::filesystem::path itemsFile = ContentDir() / "items.json";
    const ItemCatalogue catalogue = ItemCatalogueLoader::LoadFile(itemsFile);
    // Bottles and tubs have a lower bound and may grow freely. Outfits, ties and dyes are counted
    // exactly, so adding one means changing the number here.
    EXPECT_GE(catalogue.GetBottles().Items.size(), 4u);
    EXPECT_GE(catalogue.GetAquariums().Items.size(), 4u);
    EXPECT_EQ(catalogue.GetOutfits().Items.size(), 5u);
    EXPECT_EQ(catalogue.GetTies().Items.size(), 6u);
    EXPECT_EQ(catalogue.GetDyes().Items.size(), 8u);
    // 30 is 5 outfits times 6 ties. A pair listed twice does not load, so this count means that
    // each outfit has a model for each tie.
    EXPECT_EQ(catalogue.GetModels().size(), 30u);
    // The shop sells at least four ladders of five.
    ASSERT_GE(catalogue.GetShopCategories().size(), 4u);
    for (const ShopCategory& category : catalogue.GetShopCategories()) EXPECT_GE(category.Levels.size(), 5u) << category.Key;

    const InMemoryLevelContentResolver models;
    // The catalogue and models are declared before the resolver that is built from them, so they
    // are destroyed after it.
    const CatalogueLevelContentResolver resolver(catalogue, models, itemsFile.string());
    LevelSeries series = LevelSeriesLoader(resolver).LoadFile(ContentDir() / "levels.json");
    // An empty series would skip the loops below and pass without checking a thing.
    ASSERT_FALSE(series.GetLevels().empty());
    for (const Level* level : series.GetLevels()) {
        for (const std::string& color : level->RequiredColors) {
            // A colour a level asks for must be one the player can paint from the start.
            const InventoryItem* dye = catalogue.FindItem(color);
            bool initial = false;
            for (const IDisplayableInventoryItem* item :
                 catalogue.GetInitialInventory().InitialUnlockedInventoryItems) {
                // Matches by address. An id unknown to the catalogue gives a null dye, which
                // equals none of the loaded items, so such a colour fails the check as well.
                initial = initial || item == dye;
            }
            EXPECT_TRUE(initial) << color;
        }
    }
}

}  // namespace
}  // namespace dye::testing
