#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/level/i_level_content_resolver.h"
#include "game/level/level_series.h"

namespace dye {

// Reads the level series from its JSON file and checks it whole: every id resolves, every day
// names known levels, a VIP level names its VIP customer, and the series holds a level.
//
//   {"levels": {"<id>": {"outfit", "tie", "girl", "required_colors": [...], "level_reward",
//                        "vip_client_after_level", "vip_girl", "tool_box_after_level"}},
//    "days": [{"dont_show_day_ui": false, "levels": ["<id>", ...]}]}
//
// A day may name a level more than once; lookups by level then find its first place.
class LevelSeriesLoader {
public:
    explicit LevelSeriesLoader(const ILevelContentResolver& resolver) : resolver_(resolver) {}

    // Throw LevelContentError naming the file (or sourceName), the entry and the fault.
    LevelSeries LoadFile(const std::filesystem::path& file) const;
    LevelSeries Parse(std::string_view text, const std::string& sourceName) const;

private:
    const ILevelContentResolver& resolver_;
};

}  // namespace dye
