// Any bytes as the stored rewarded-video table: Parse either names a printable fault, or gives a table
// that Serialize writes back so that it parses to the same entries and the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/inventory/shop_category_rv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dye::ShopCategoryRVTable table;
    std::string fault;
    if (!dye::ShopCategoryRVTable::Parse(text, table, fault)) {
        if (fault.empty()) std::abort();
        for (const char c : fault) {
            if (c < 0x20 || c >= 0x7f) std::abort();
        }
        return 0;
    }
    const std::string written = table.Serialize();
    dye::ShopCategoryRVTable again;
    if (!dye::ShopCategoryRVTable::Parse(written, again, fault)) std::abort();
    if (again.Entries != table.Entries || again.Serialize() != written) std::abort();
    return 0;
}
