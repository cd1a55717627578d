// Any bytes: Parse either names a printable fault, or gives contents that Serialize writes back identically.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/preference_store.h"

using eng::PreferenceStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PreferenceStore::Contents contents;
    std::string fault;
    if (!PreferenceStore::Parse(text, contents, fault)) {
        if (fault.empty()) std::abort();
        for (const char c : fault) {
            // Where char is signed, bytes from 0x80 up are negative and caught by the first
            // comparison; where it is unsigned, the second one catches them.
            if (c < 0x20 || c >= 0x7f) std::abort();
        }
        return 0;
    }
    const std::string written = PreferenceStore::Serialize(contents);
    PreferenceStore::Contents again;
    if (!PreferenceStore::Parse(written, again, fault)) std::abort();
    // The bytes are compared between the two writes, not with the input, whose layout may differ.
    if (again != contents || PreferenceStore::Serialize(again) != written) std::abort();
    return 0;
}
