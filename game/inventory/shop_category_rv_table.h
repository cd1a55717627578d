#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Component;
class PreferenceStore;
}  // namespace eng

namespace dye {

// Per shop category, whether its next level must be had by watching a rewarded video. Whenever a flag
// is set while every other category already demands a video, the one changed longest ago goes back to
// money, so the categories never all demand a video. Kept in the store under "rv_table"; never cached.
class ShopCategoryRVTable {
public:
    static constexpr std::string_view kStoreKey = "rv_table";

    struct RVEntry {
        bool WatchRv = false;
        // Local wall-clock time of the last change, in 100-nanosecond ticks since 1 January of year 1.
        std::int64_t LastUpdatedTicks = 0;

        bool operator==(const RVEntry&) const = default;
    };

    // By category key, in the order the entries came into being.
    std::vector<std::pair<std::string, RVEntry>> Entries;

    // A category is the component of its shop board; its key is its object's name followed by "_rv".
    // Asking about a category without an entry creates and stores one.
    static bool GetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory);
    static void SetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory, bool watchRv);
    // As above, with the time of the change given.
    static void SetWatchRV(eng::PreferenceStore& store, const eng::Component& shopCategory, bool watchRv,
                           std::int64_t nowTicks);

    static std::int64_t LocalNowTicks();

    // The stored form: {"Entries":{"<key>":{"WatchRv":false,"LastUpdatedTicks":0},...}} without whitespace.
    // Parse accepts that shape with any spacing; on anything else it returns false and names the fault.
    std::string Serialize() const;
    static bool Parse(std::string_view text, ShopCategoryRVTable& table, std::string& fault);

private:
    static std::string GetCategoryName(const eng::Component& shopCategory);
    // A stored table that cannot be read is kept aside and replaced by an empty one.
    static ShopCategoryRVTable GetRVTable(eng::PreferenceStore& store);
    RVEntry& GetEntryForKey(eng::PreferenceStore& store, const std::string& key);
    void SaveRVTable(eng::PreferenceStore& store) const;
};

}  // namespace dye
