// Any bytes as a stored shirt's JSON file: Parse either names a printable fault, or gives content that
// Serialize writes back so that it parses to the same content and the same bytes; checking the image
// paths never fails in any other way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/storage/gallery_directories.h"
#include "game/storage/stored_level.h"

namespace {

bool Printable(const std::string& text) {
    for (const char c : text) {
        if (c < 0x20 || c >= 0x7f) return false;
    }
    return !text.empty();
}

bool Same(const dye::StoredLevel::Content& a, const dye::StoredLevel::Content& b) {
    return a.outfit == b.outfit && a.tie == b.tie && a.painted == b.painted && a.thumbnail == b.thumbnail &&
           a.selfie == b.selfie;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dye::StoredLevel::Content content;
    std::string fault;
    if (!dye::StoredLevel::Parse(text, content, fault)) {
        if (!Printable(fault)) std::abort();
        return 0;
    }
    const std::string written = dye::StoredLevel::Serialize(content);
    dye::StoredLevel::Content again;
    if (!dye::StoredLevel::Parse(written, again, fault) || !Same(content, again)) std::abort();
    if (dye::StoredLevel::Serialize(again) != written) std::abort();
    const dye::GalleryDirectories directories("/data");
    if (!dye::StoredLevel::CheckImages(content, directories, fault) && !Printable(fault)) std::abort();
    return 0;
}
