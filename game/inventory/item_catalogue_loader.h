#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "game/inventory/item_catalogue.h"

namespace dye {

// Reads the item catalogue from its JSON file and checks it whole:
//
//   {"outfits" | "ties" | "dyes" | "bands" | "bottles" | "aquariums": [{"id", "icon"}, ...],
//    "paints": [{"dye", "color"}], "band_colors": [{"band", "color"}],
//    "models": [{"outfit", "ties": [...]}],
//    "initial_inventory": {"money", "unlocked": [...], "ready_to_be_unlocked": [...]},
//    "defaults": {"aquarium", "bands", "bottle"},
//    "shop": [{"key", "title", "levels": [{"id", "icon", "cost"}, ...]}, ...]}   (optional)
//
// Ids are non-empty printable text, unique over all kinds. Colours are "#RRGGBB" or "#RRGGBBAA"; each
// channel is its byte over 255, so a colour is the same float value every time it is loaded. Every dye
// has a colour, no two dye colours are equal, every band has a colour, and every reference names an
// item of the right kind. Shop level ids share the one id space; every shop category has a level, its
// key is its own, and prices are whole and not negative.
class ItemCatalogueLoader {
public:
    // Throw ItemCatalogueError naming the file (or sourceName), the entry and the fault.
    static ItemCatalogue LoadFile(const std::filesystem::path& file);
    static ItemCatalogue Parse(std::string_view text, const std::string& sourceName);

    // False for anything but the two colour forms above.
    static bool ParseColor(std::string_view text, glm::vec4& color);
};

}  // namespace dye
