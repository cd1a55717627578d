/*
 * Lays shrunken pictures out on a grid and returns the sheet as one four-channel image. Compose
 * rejects bad input before it allocates the sheet, then sizes every cell from the largest shrunken
 * picture. It floods the sheet with the background first, because Paste writes only the rectangle
 * of its own picture.
 */
#include "tools/contact_sheet/contact_sheet.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace dye {

namespace {

constexpr std::uint8_t kBackground[4] = {250, 244, 236, 255};

// Averages each shrink x shrink block; a partial block at the edge averages what it holds.
void Paste(const eng::Image& picture, int shrink, eng::Image& sheet, int left, int top) {
    // Integer division drops leftover columns and rows: a picture 10 wide at shrink 4 gives 2
    // output pixels, and its last 2 columns are not read.
    const int width = picture.width / shrink;
    const int height = picture.height / shrink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < shrink; ++dy) {
                for (int dx = 0; dx < shrink; ++dx) {
                    const std::size_t from =
                        (static_cast<std::size_t>(y * shrink + dy) * picture.width + (x * shrink + dx)) * 4U;
                    for (int c = 0; c < 4; ++c) sum[c] += picture.pixels[from + c];
                }
            }
            const std::size_t to = (static_cast<std::size_t>(top + y) * sheet.width + (left + x)) * 4U;
            for (int c = 0; c < 4; ++c) sheet.pixels[to + c] = static_cast<std::uint8_t>(sum[c] / (shrink * shrink));
        }
    }
}

}  // namespace

eng::Image ContactSheet::Compose(const std::vector<eng::Image>& pictures, int columns, int shrink) {
    if (pictures.empty()) throw std::invalid_argument("contact sheet: no pictures");
    if (columns < 1 || shrink < 1) throw std::invalid_argument("contact sheet: columns and shrink must be at least 1");
    // Starting at 1 keeps the cell from vanishing when every picture is smaller than shrink.
    int cellWidth = 1;
    int cellHeight = 1;
    for (const eng::Image& picture : pictures) {
        if (!picture.IsValid()) throw std::invalid_argument("contact sheet: a picture is empty");
        cellWidth = std::max(cellWidth, picture.width / shrink);
        cellHeight = std::max(cellHeight, picture.height / shrink);
    }
    const int count = static_cast<int>(pictures.size());
    const int across = std::min(columns, count);
    // Rounds up so that a part-filled last row gets its space: 7 pictures in 5 columns give (7 + 5
    // - 1) / 5 = 2 rows.
    const int down = (count + columns - 1) / columns;
    eng::Image sheet;
    // One more margin than cells, so there is a border at both ends.
    sheet.width = across * cellWidth + (across + 1) * kMargin;
    sheet.height = down * cellHeight + (down + 1) * kMargin;
    sheet.pixels.resize(sheet.ByteSize());
    for (std::size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = kBackground[i % 4];
    for (int i = 0; i < count; ++i) {
        const int left = kMargin + (i % columns) * (cellWidth + kMargin);
        const int top = kMargin + (i / columns) * (cellHeight + kMargin);
        Paste(pictures[static_cast<std::size_t>(i)], shrink, sheet, left, top);
    }
    return sheet;
}

}  // namespace dye
