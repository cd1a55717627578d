#pragma once

#include <string_view>

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

// An on/off switch kept as an int preference: 1 is on, a missing key reads as on, and any other
// stored value reads as off. Without a store the switch reads as on and is not saved.
class PreferenceSwitch {
public:
    static bool Read(const eng::PreferenceStore* store, std::string_view key);
    static void Write(eng::PreferenceStore* store, std::string_view key, bool on);
};

}  // namespace dye
