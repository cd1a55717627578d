/*
 * Keeps the per-category video flags as JSON text in the preference store. GetWatchRV and
 * SetWatchRV load the whole table through GetRVTable, work on that local copy and write it back
 * whole when it changes, so the store is the only state shared between calls. SetWatchRV also uses
 * the change times to choose which category returns to money.
 */
#include "game/inventory/shop_category_rv_table.h"

#include <chrono>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/preference_recovery.h"

namespace dye {

namespace {

using Json = nlohmann::ordered_json;

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;

}  // namespace

std::int64_t ShopCategoryRVTable::LocalNowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds divided by 100 give ticks: one second is 1,000,000,000 / 100 = 10,000,000, which
    // matches kTicksPerSecond.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is the local offset from UTC in seconds; at UTC+1 it adds 3600 * 10,000,000 =
    // 36,000,000,000 ticks.
    return kUnixEpochTicks + sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::string ShopCategoryRVTable::Serialize() const {
    Json entries = Json::object();
    for (const auto& [key, entry] : Entries) {
        Json value = Json::object();
        value["WatchRv"] = entry.WatchRv;
        value["LastUpdatedTicks"] = entry.LastUpdatedTicks;
        entries[key] = std::move(value);
    }
    Json root = Json::object();
    root["Entries"] = std::move(entries);
    // Indent -1 keeps the text on one line. The replace handler substitutes invalid UTF-8 in a
    // category name, where the default handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ShopCategoryRVTable::Parse(std::string_view text, ShopCategoryRVTable& table, std::string& fault) {
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        fault = "is not JSON";
        return false;
    }
    if (!root.is_object() || root.size() != 1 || !root.contains("Entries") || !root.at("Entries").is_object()) {
        fault = "is not an object with just the member \"Entries\" holding an object";
        return false;
    }
    // Entries are gathered here first, so the caller's table stays untouched when a later entry is
    // malformed. GetRVTable relies on this to store an empty table after a failure.
    ShopCategoryRVTable parsed;
    for (const auto& [key, value] : root.at("Entries").items()) {
        const bool shaped = value.is_object() && value.size() == 2 && value.contains("WatchRv") &&
                            value.at("WatchRv").is_boolean() && value.contains("LastUpdatedTicks") &&
                            value.at("LastUpdatedTicks").is_number_integer();
        // is_number_integer also accepts unsigned values, so one above 9223372036854775807 is
        // refused before the conversion to a signed integer could change it.
        const bool fits = shaped && (!value.at("LastUpdatedTicks").is_number_unsigned() ||
                                     value.at("LastUpdatedTicks").get<std::uint64_t>() <=
                                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
        if (!fits) {
            fault = "has an entry that is not {\"WatchRv\": true or false, \"LastUpdatedTicks\": a 64-bit integer}";
            return false;
        }
        parsed.Entries.emplace_back(
            key, RVEntry{value.at("WatchRv").get<bool>(), value.at("LastUpdatedTicks").get<std::int64_t>()});
    }
    table = std::move(parsed);
    return true;
}

std::string ShopCategoryRVTable::GetCategoryName(const eng::Component& shopCategory) {
    return shopCategory.GetObject().Name() + "_rv";
}

ShopCategoryRVTable ShopCategoryRVTable::GetRVTable(eng::PreferenceStore& store) {
    ShopCategoryRVTable table;
    if (store.HasKey(kStoreKey)) {
        // This text survives only when the key holds no string, because Parse is then skipped; a
        // failing Parse replaces it with its own fault.
        std::string fault = "holds a number, not a table";
        if (PreferenceRecovery::HasString(store, kStoreKey) && Parse(store.GetString(kStoreKey), table, fault)) {
            return table;
        }
        PreferenceRecovery::KeepAside(store, kStoreKey, fault, "every shop category starts again from money");
    }
    // Reached when nothing was stored or after KeepAside has removed the bad value; the table is
    // still empty in both cases.
    table.SaveRVTable(store);
    return table;
}

// Searches the entries in order and appends a money entry when the key is new. Its change time of
// 0 makes it count as older than an entry stamped with the present time. The returned reference
// points into Entries, so adding another entry may invalidate it.
ShopCategoryRVTable::RVEntry& ShopCategoryRVTable::GetEntryForKey(eng::PreferenceStore& store, const std::string& key) {
    for (auto& [entryKey, entry] : Entries) {
        if (entryKey == key) return entry;
    }
    Entries.emplace_back(key, RVEntry{});
    SaveRVTable(store);
    return Entries.back().second;
}

void ShopCategoryRVTable::SaveRVTable(eng::PreferenceStore& store) const { store.SetString(kStoreKey, Serialize()); }

bool ShopCategoryRVTable::GetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory) {
    ShopCategoryRVTable table = GetRVTable(store);
    return table.GetEntryForKey(store, GetCategoryName(shopCategory)).WatchRv;
}

void ShopCategoryRVTable::SetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory, bool watchRv) {
    SetWatchRV(store, shopCategory, watchRv, LocalNowTicks());
}

void ShopCategoryRVTable::SetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory, bool watchRv,
                                     std::int64_t nowTicks) {
    const std::string key = GetCategoryName(shopCategory);
    ShopCategoryRVTable table = GetRVTable(store);
    RVEntry& entry = table.GetEntryForKey(store, key);
    entry.WatchRv = watchRv;
    entry.LastUpdatedTicks = nowTicks;

    // Finds the other category changed longest ago; on equal times the earlier entry wins, because
    // the comparison is strict.
    RVEntry* oldest = nullptr;
    bool allOthersWatch = true;
    for (auto& [otherKey, other] : table.Entries) {
        if (otherKey == key) continue;
        if (!oldest || other.LastUpdatedTicks < oldest->LastUpdatedTicks) oldest = &other;
        allOthersWatch = allOthersWatch && other.WatchRv;
    }
    // Setting one category at time 300 while two others demand videos since 100 and 200 returns
    // the one from 100 to money and stamps it 300. If either of the two were on money, nothing
    // more would change. With no other entry, oldest stays null.
    if (oldest && allOthersWatch) {
        oldest->WatchRv = false;
        oldest->LastUpdatedTicks = nowTicks;
    }
    table.SaveRVTable(store);
}

}  // namespace dye
