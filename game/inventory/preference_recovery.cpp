/*
 * Finds a preference's type by reading it with two different defaults, and moves an unusable value
 * to a free key before the original is deleted.
 */
#include "game/inventory/preference_recovery.h"

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

namespace dye {

bool PreferenceRecovery::HasInt(const eng::PreferenceStore& store, std::string_view key) {
    // Two different defaults can only both come back when the key holds an int.
    return store.GetInt(key, 0) == store.GetInt(key, 1);
}

bool PreferenceRecovery::HasString(const eng::PreferenceStore& store, std::string_view key) {
    return store.GetString(key, "0") == store.GetString(key, "1");
}

std::string PreferenceRecovery::KeepAside(eng::PreferenceStore& store, std::string_view key, std::string_view fault,
                                          std::string_view consequence) {
    const std::string base = std::string(key) + ".damaged";
    std::string aside = base;
    // With "rv_table.damaged" and "rv_table.damaged-2" taken, the loop stops at
    // "rv_table.damaged-3", so a value kept earlier is not overwritten.
    for (int suffix = 2; store.HasKey(aside); ++suffix) aside = base + "-" + std::to_string(suffix);
    // Both type checks read the original key, so they have to run before DeleteKey.
    if (HasString(store, key)) store.SetString(aside, store.GetString(key));
    if (HasInt(store, key)) store.SetInt(aside, store.GetInt(key));
    store.DeleteKey(key);
    eng::Log::Error("Preferences " + store.Path().string() + ": \"" + std::string(key) + "\" " + std::string(fault) +
                    "; kept under \"" + aside + "\", " + std::string(consequence));
    return aside;
}

}  // namespace dye
