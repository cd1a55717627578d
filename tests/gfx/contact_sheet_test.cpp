/*
 * Checks the contact sheet composer with small pictures of one colour each. Solid makes them,
 * Compose lays them out and At picks single pixels of the sheet, so a misplaced cell shows as a
 * wrong colour.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/contact_sheet/contact_sheet.h"

namespace {

eng::Image Solid(int width, int height, std::array<std::uint8_t, 4> colour) {
    eng::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
    return image;
}

std::array<std::uint8_t, 4> At(const eng::Image& image, int x, int y) {
    // Rows are packed without padding, four bytes to a pixel; the cast makes the whole sum run in
    // size_t.
    const auto i = (static_cast<std::size_t>(y) * image.width + x) * 4U;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

// Three 8 x 8 pictures halved, two to a row: each lands in its own cell between margins, in reading
// order, and the empty cell and the margins keep the background.
TEST(ContactSheetTest, PicturesAreShrunkIntoCellsInReadingOrder) {
    const std::array<std::uint8_t, 4> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const eng::Image sheet = dye::ContactSheet::Compose({Solid(8, 8, red), Solid(8, 8, green), Solid(8, 8, blue)}, 2, 2);
    constexpr int m = dye::ContactSheet::kMargin;
    // Halved, a picture is 4 pixels wide; three pictures at two to a row need two rows, hence two
    // cells and three margins each way.
    ASSERT_EQ(sheet.width, 2 * 4 + 3 * m);
    ASSERT_EQ(sheet.height, 2 * 4 + 3 * m);
    EXPECT_EQ(At(sheet, m, m), red);
    // The last pixel of the first cell; m + 4 below is already margin.
    EXPECT_EQ(At(sheet, m + 3, m + 3), red);
    EXPECT_EQ(At(sheet, 2 * m + 4, m), green);
    EXPECT_EQ(At(sheet, m, 2 * m + 4), blue);
    const std::array<std::uint8_t, 4> background = At(sheet, 0, 0);
    EXPECT_NE(background, red);
    EXPECT_EQ(At(sheet, m + 4, m), background) << "right of the first cell is margin";
    EXPECT_EQ(At(sheet, 2 * m + 4, 2 * m + 4), background) << "the fourth cell is empty";
}

TEST(ContactSheetTest, NothingToLayOutIsRefused) {
    EXPECT_THROW(dye::ContactSheet::Compose({}, 5, 4), std::invalid_argument);
    EXPECT_THROW(dye::ContactSheet::Compose({Solid(4, 4, {1, 2, 3, 4})}, 0, 4), std::invalid_argument);
    // A default image has no pixels to shrink.
    EXPECT_THROW(dye::ContactSheet::Compose({eng::Image{}}, 5, 4), std::invalid_argument);
}

}  // namespace
