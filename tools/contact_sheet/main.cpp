// contact_sheet OUTPUT.png PICTURE... : one PNG of the pictures, a quarter of their size, five to a row.
#include <cstdio>
#include <exception>
#include <vector>

#include "engine/gfx/image_codec.h"
#include "tools/contact_sheet/contact_sheet.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet OUTPUT.png PICTURE...\n");
        return 2;
    }
    try {
        std::vector<eng::Image> pictures;
        for (int i = 2; i < argc; ++i) pictures.push_back(eng::ImageCodec::ReadFile(argv[i]));
        eng::ImageCodec::WritePng(argv[1], dye::ContactSheet::Compose(pictures, 5, 4));
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "contact_sheet: %s\n", fault.what());
        return 1;
    }
    return 0;
}
