#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// RGBA8 pixels, top row first, four bytes per pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t ByteSize() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U; }
    bool IsValid() const { return width > 0 && height > 0 && pixels.size() == ByteSize(); }

    // Swaps top and bottom rows in place: GL reads and writes the bottom row first.
    void FlipRows() {
        const auto row = static_cast<std::ptrdiff_t>(width) * 4;
        for (int y = 0; y < height / 2; ++y) {
            const auto top = pixels.begin() + row * y;
            std::swap_ranges(top, top + row, pixels.begin() + row * (height - 1 - y));
        }
    }
};

}  // namespace eng
