#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/level/economy_settings.h"

namespace dye {

class ItemCatalogue;

// Reads the economy from its JSON file and checks it whole: every amount present and whole, none
// negative, the multiplier a finite number not below zero, every box reward a catalogue item.
//
//   {"base_level_reward": 40, "step_level_reward": 5, "day_end_multiplier": 0.5,
//    "base_vip_reward": 150, "base_step_vip_reward": 20, "step_vip_reward": 10,
//    "box_rewards": ["<item id>", ...]}
class EconomySettingsLoader {
public:
    explicit EconomySettingsLoader(const ItemCatalogue& catalogue) : catalogue_(catalogue) {}

    // Throw LevelContentError naming the file (or sourceName), the entry and the fault.
    EconomySettings LoadFile(const std::filesystem::path& file) const;
    EconomySettings Parse(std::string_view text, const std::string& sourceName) const;

private:
    const ItemCatalogue& catalogue_;
};

}  // namespace dye
