/*
 * Turns the economy's JSON text into settings and throws at the first fault, so a caller never
 * receives half-filled ones. LoadFile reads the text and passes it to Parse, which checks the
 * field names first, then the amounts, the multiplier and finally the box list. The box rewards
 * are pointers to catalogue items, so the catalogue must outlive the settings as well as the
 * loader.
 */
#include "game/level/economy_settings_loader.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/content/content_file.h"
#include "game/content/level_content_error.h"
#include "game/inventory/item_catalogue.h"

namespace dye {

namespace {

using nlohmann::json;

// Used only to recognise field names. A new amount needs an entry here and its own Amount call in
// Parse: without the first it is refused as unknown, without the second it is never read.
constexpr const char* kAmounts[] = {"base_level_reward", "base_vip_reward", "base_step_vip_reward",
                                    "step_level_reward", "step_vip_reward"};

// An empty entry drops the middle part of the message, for faults of the file as a whole. Since
// this never returns, callers can use the checked value straight after the test.
[[noreturn]] void Fail(const std::string& source, const std::string& entry, const std::string& fault) {
    throw LevelContentError(source + ": " + (entry.empty() ? "" : entry + ": ") + fault);
}

int Amount(const json& root, const std::string& source, const char* key) {
    const auto found = root.find(key);
    if (found == root.end()) Fail(source, "", std::string("missing field '") + key + "'");
    // The JSON library reads 40.0 as a floating-point number, so it is refused although its value
    // is whole.
    if (!found->is_number_integer()) Fail(source, key, "expected a whole number");
    // Read wide and range-checked before narrowing; 3000000000 would not fit an int and has to be
    // caught here.
    const auto value = found->get<long long>();
    if (value < 0 || value > std::numeric_limits<int>::max()) Fail(source, key, "expected 0 or more, within range");
    return static_cast<int>(value);
}

}  // namespace

EconomySettings EconomySettingsLoader::LoadFile(const std::filesystem::path& file) const {
    const std::string source = file.generic_string();
    const std::optional<std::string> text = ReadContentFile(file);
    if (!text) throw LevelContentError(source + ": cannot be read");
    return Parse(*text, source);
}

EconomySettings EconomySettingsLoader::Parse(std::string_view text, const std::string& sourceName) const {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        Fail(sourceName, "", std::string("not valid JSON: ") + error.what());
    }
    if (!root.is_object()) Fail(sourceName, "", "expected an object");
    for (const auto& [key, value] : root.items()) {
        // Unknown names are refused because box_rewards may be left out: a misspelt one would
        // otherwise pass for an absent list.
        bool known = key == "day_end_multiplier" || key == "box_rewards";
        for (const char* amount : kAmounts) known = known || key == amount;
        if (!known) Fail(sourceName, "", "unknown field '" + key + "'");
    }

    EconomySettings settings;
    settings.BaseLevelReward = Amount(root, sourceName, "base_level_reward");
    settings.StepLevelReward = Amount(root, sourceName, "step_level_reward");
    settings.BaseVipReward = Amount(root, sourceName, "base_vip_reward");
    settings.BaseStepVipReward = Amount(root, sourceName, "base_step_vip_reward");
    settings.StepVipReward = Amount(root, sourceName, "step_vip_reward");

    const auto multiplier = root.find("day_end_multiplier");
    if (multiplier == root.end()) Fail(sourceName, "", "missing field 'day_end_multiplier'");
    if (!multiplier->is_number()) Fail(sourceName, "day_end_multiplier", "expected a number");
    settings.DayEndMultiplier = multiplier->get<float>();
    // Checked after the conversion to float, as 1e300 is a valid JSON number but lies beyond the
    // range of float.
    if (!std::isfinite(settings.DayEndMultiplier) || settings.DayEndMultiplier < 0.0f) {
        Fail(sourceName, "day_end_multiplier", "expected a finite number, 0 or more");
    }

    const auto boxes = root.find("box_rewards");
    // Without the field BoxRewards stays empty, and each box lookup then gives null.
    if (boxes != root.end()) {
        if (!boxes->is_array()) Fail(sourceName, "box_rewards", "expected a list of item ids");
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            const std::string entry = "box_rewards[" + std::to_string(i) + "]";
            const json& id = (*boxes)[i];
            if (!id.is_string()) Fail(sourceName, entry, "expected an item id");
            const InventoryItem* item = catalogue_.FindItem(id.get<std::string>());
            if (!item) Fail(sourceName, entry, "unknown item '" + id.get<std::string>() + "'");
            // The list's order is kept and repeated ids are accepted, because the position is what
            // ties a reward to its box.
            settings.BoxRewards.push_back(item);
        }
    }
    return settings;
}

}  // namespace dye
