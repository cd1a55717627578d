#pragma once

#include <string>
#include <string_view>

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

// For values the game reads back from the preference store. The store keeps ints and strings apart;
// a stored value the game cannot use is moved to a key of its own, never silently overwritten.
class PreferenceRecovery {
public:
    static bool HasInt(const eng::PreferenceStore& store, std::string_view key);
    static bool HasString(const eng::PreferenceStore& store, std::string_view key);

    // Copies whatever key holds to "<key>.damaged" ("<key>.damaged-2", ... when that is taken), deletes
    // key, and logs an error naming the store file, the key, the fault, where the value went and what the
    // game does instead. The copy is written before the key is deleted, so a crash in between loses nothing.
    // Returns the key the value was kept under.
    static std::string KeepAside(eng::PreferenceStore& store, std::string_view key, std::string_view fault,
                                 std::string_view consequence);
};

}  // namespace dye
