/*
 * Turns the JSON text into a LevelSeries in two passes: first every level is built and entered in
 * a map by id, then the days are filled with pointers looked up in that map. The local Reader
 * fetches typed fields and raises each fault with the place it was found. Faults in the content
 * stop the load at the first one, while repeated and unplayed levels are only logged. LoadFile
 * reads the file and hands its text to Parse.
 */
#include "game/level/level_series_loader.h"

#include <initializer_list>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/content/content_file.h"
#include "game/content/level_content_error.h"

namespace dye {

namespace {

using nlohmann::json;

// Reports faults as "<source>: <entry>: <fault>".
class Reader {
public:
    // Keeps a reference to the source name, so that string must outlive the reader; in Parse it is
    // the caller's argument.
    explicit Reader(const std::string& source) : source_(source) {}

    // Does not return, so code after a failed check can rely on it, such as using a pointer just
    // tested for null. An empty entry is left out of the message, for faults of the document as a
    // whole.
    [[noreturn]] void Fail(const std::string& entry, const std::string& fault) const {
        throw LevelContentError(source_ + ": " + (entry.empty() ? "" : entry + ": ") + fault);
    }

    void Warn(const std::string& entry, const std::string& fault) const {
        eng::Log::Warning(source_ + ": " + entry + ": " + fault);
    }

    // Rejects fields outside the given list, so a misspelled optional key is reported instead of
    // silently leaving its default. Returns the same value, so a call can be used in place.
    const json& Object(const json& value, const std::string& entry, std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) Fail(entry, "expected an object");
        for (const auto& [key, field] : value.items()) {
            bool known = false;
            for (std::string_view allowed : keys) known = known || key == allowed;
            if (!known) Fail(entry, "unknown field '" + key + "'");
        }
        return value;
    }

    // The pointer refers into the parsed document and lasts as long as it does. A key present with
    // a JSON null is found here and then fails the type check of the typed getters.
    const json* Field(const json& object, const std::string& key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    // A missing optional field gives an empty string, but a field of the wrong type fails even
    // when it is optional.
    std::string String(const json& object, const std::string& entry, const std::string& key, bool required) const {
        const json* field = Field(object, key);
        if (!field) {
            if (required) Fail(entry, "missing field '" + key + "'");
            return {};
        }
        if (!field->is_string()) Fail(entry + "." + key, "expected a string");
        return field->get<std::string>();
    }

    // Absent means false. Numbers and strings are not converted: a 1 in place of true is a fault.
    bool Bool(const json& object, const std::string& entry, const std::string& key) const {
        const json* field = Field(object, key);
        if (!field) return false;
        if (!field->is_boolean()) Fail(entry + "." + key, "expected true or false");
        return field->get<bool>();
    }

    std::vector<std::string> Strings(const json& object, const std::string& entry, const std::string& key, bool required) const {
        const json* field = Field(object, key);
        if (!field) {
            if (required) Fail(entry, "missing field '" + key + "'");
            return {};
        }
        if (!field->is_array()) Fail(entry + "." + key, "expected a list of strings");
        std::vector<std::string> strings;
        for (std::size_t i = 0; i < field->size(); ++i) {
            const json& element = (*field)[i];
            // The element's position goes into the message, as in levels.a.required_colors[1] for
            // the second colour of level a.
            if (!element.is_string()) Fail(entry + "." + key + "[" + std::to_string(i) + "]", "expected a string");
            strings.push_back(element.get<std::string>());
        }
        return strings;
    }

private:
    const std::string& source_;
};

}  // namespace

LevelSeries LevelSeriesLoader::LoadFile(const std::filesystem::path& file) const {
    // Forward slashes on every platform, so messages name the file in the same form.
    const std::string source = file.generic_string();
    const std::optional<std::string> text = ReadContentFile(file);
    if (!text) throw LevelContentError(source + ": cannot be read");
    return Parse(*text, source);
}

LevelSeries LevelSeriesLoader::Parse(std::string_view text, const std::string& sourceName) const {
    const Reader reader(sourceName);
    json root;
    // Syntax errors of the JSON library are rethrown as LevelContentError, so callers see bad
    // syntax and bad content as one error type.
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        reader.Fail("", std::string("not valid JSON: ") + error.what());
    }
    // Checks that the root is an object before any field is looked up in it.
    reader.Object(root, "", {"levels", "days"});
    const json* levels = reader.Field(root, "levels");
    if (!levels) reader.Fail("", "missing field 'levels'");
    const json* days = reader.Field(root, "days");
    if (!days) reader.Fail("", "missing field 'days'");
    if (!levels->is_object()) reader.Fail("levels", "expected an object of levels by id");
    if (!days->is_array()) reader.Fail("days", "expected a list of days");

    LevelSeries series;
    std::map<std::string, const Level*, std::less<>> byId;
    // How many times the days name each level. Every level starts at 0, so those still at 0 after
    // the days are read were not played.
    std::map<const Level*, int> uses;
    for (const auto& [id, value] : levels->items()) {
        const std::string entry = "levels." + id;
        reader.Object(value, entry,
                      {"outfit", "tie", "girl", "required_colors", "level_reward", "vip_client_after_level", "vip_girl",
                       "tool_box_after_level"});
        // Each level has its own heap allocation, so the pointers kept in byId and in the days
        // stay valid while OwnedLevels grows and when the series is moved out.
        auto level = std::make_unique<Level>();
        level->Name = id;

        const std::string outfit = reader.String(value, entry, "outfit", true);
        const std::string tie = reader.String(value, entry, "tie", true);
        // Outfit and tie are resolved as a pair, so the fault names both and is reported on the
        // level, not on one field.
        level->Model = resolver_.FindModel(outfit, tie);
        if (!level->Model) reader.Fail(entry, "no T-shirt model for outfit '" + outfit + "' and tie '" + tie + "'");

        const std::string girl = reader.String(value, entry, "girl", true);
        level->Girl = resolver_.FindCustomer(girl);
        if (!level->Girl) reader.Fail(entry + ".girl", "unknown customer '" + girl + "'");

        const std::vector<std::string> colors = reader.Strings(value, entry, "required_colors", false);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // Checked by index so that the fault can name the exact list element; the list is
            // stored once all its dyes are known.
            if (!resolver_.IsKnownDye(colors[i])) {
                reader.Fail(entry + ".required_colors[" + std::to_string(i) + "]", "unknown dye '" + colors[i] + "'");
            }
        }
        level->RequiredColors = colors;

        level->LevelReward = reader.String(value, entry, "level_reward", false);
        // The reward is optional: a level without one skips the item check, and
        // ProgressionController passes over it when looking for rewards.
        if (!level->LevelReward.empty() && !resolver_.IsKnownRewardItem(level->LevelReward)) {
            reader.Fail(entry + ".level_reward", "unknown item '" + level->LevelReward + "'");
        }

        level->VipClientAfterLevel = reader.Bool(value, entry, "vip_client_after_level");
        const std::string vipGirl = reader.String(value, entry, "vip_girl", false);
        if (!vipGirl.empty()) {
            level->VipGirl = resolver_.FindCustomer(vipGirl);
            if (!level->VipGirl) reader.Fail(entry + ".vip_girl", "unknown customer '" + vipGirl + "'");
        }
        // Must come after both VipClientAfterLevel and VipGirl are set, since the check concerns
        // the two together.
        if (!level->ValidateVipGirl(level->VipGirl)) reader.Fail(entry, "vip_client_after_level is set but no vip_girl is given");
        level->ToolBoxAfterLevel = reader.Bool(value, entry, "tool_box_after_level");

        // The raw pointer is taken before the unique_ptr is moved into the series below, which
        // leaves level null.
        byId.emplace(id, level.get());
        uses.emplace(level.get(), 0);
        series.OwnedLevels.push_back(std::move(level));
    }

    int total = 0;
    // Runs after all levels are known, so a day can name any level wherever it stands in the file.
    for (std::size_t d = 0; d < days->size(); ++d) {
        const std::string entry = "days[" + std::to_string(d) + "]";
        const json& value = reader.Object((*days)[d], entry, {"dont_show_day_ui", "levels"});
        LevelDay day;
        day.DontShowDayUI = reader.Bool(value, entry, "dont_show_day_ui");
        const std::vector<std::string> ids = reader.Strings(value, entry, "levels", true);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto found = byId.find(ids[i]);
            if (found == byId.end()) reader.Fail(entry + ".levels[" + std::to_string(i) + "]", "unknown level '" + ids[i] + "'");
            // Compares with exactly 2, so a level named three times is reported at its second
            // place and not again at its third.
            if (++uses[found->second] == 2) {
                reader.Warn(entry + ".levels[" + std::to_string(i) + "]",
                            "level '" + ids[i] + "' is played more than once; its progress is saved at its first place");
            }
            day.Levels.push_back(found->second);
        }
        total += static_cast<int>(day.Levels.size());
        series.Days.push_back(std::move(day));
    }
    // Single days may be empty, but a series without any level is refused here;
    // GetGlobalNextLevelIndex would throw on it.
    if (total == 0) reader.Fail("days", "the series holds no level");
    for (const auto& [id, level] : byId) {
        // An unplayed level is a warning, not a fault, and stays in OwnedLevels. The map is
        // sorted, so these warnings come in id order.
        if (uses[level] == 0) reader.Warn("levels." + id, "not played on any day");
    }
    return series;
}

}  // namespace dye
