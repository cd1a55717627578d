/*
 * Round-trips small generated images through the PNG and JPEG codec, in memory and on disk, and
 * checks the wording of its errors. Pattern supplies the pixels, and ErrorOf turns a thrown
 * GfxError into a string that matchers can search. The tests share no state: those that touch the
 * disk make their own TempDir.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/gfx_error.h"
#include "engine/gfx/image_codec.h"
#include "tests/support/temp_dir.h"

namespace {

using ::testing::HasSubstr;

// Red ramps left to right and green top to bottom, so swapped channels or flipped rows change the
// bytes. Both sides must be at least 2, since the ramps divide by width - 1 and height - 1. At
// width 7, x = 3 gives red 3 * 255 / 6 = 127.
eng::Image Pattern(int width, int height) {
    eng::Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(static_cast<std::uint8_t>(x * 255 / (width - 1)));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / (height - 1)));
            image.pixels.push_back(128);
            image.pixels.push_back(static_cast<std::uint8_t>(255 - x));
        }
    }
    return image;
}

// Returns an empty string when the action does not throw, so a HasSubstr check for some text then
// fails. Exceptions of other types pass through.
std::string ErrorOf(const auto& action) {
    try {
        action();
    } catch (const eng::GfxError& error) {
        return error.what();
    }
    return {};
}

TEST(ImageCodec, PngRoundTripIsExactInMemoryAndOnDisk) {
    const eng::Image image = Pattern(7, 5);
    const eng::Image decoded = eng::ImageCodec::Decode(eng::ImageCodec::EncodePng(image), "memory");
    EXPECT_EQ(decoded.width, 7);
    EXPECT_EQ(decoded.height, 5);
    EXPECT_EQ(decoded.pixels, image.pixels);

    TempDir dir;
    const auto file = dir.Path() / "pattern.png";
    eng::ImageCodec::WritePng(file, image);
    EXPECT_EQ(eng::ImageCodec::ReadFile(file).pixels, image.pixels);
    // The write goes through a sibling named with ".tmp" added, which must be gone once it
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pattern.png.tmp"));
}

TEST(ImageCodec, JpegRoundTripIsCloseAndOpaque) {
    const eng::Image image = Pattern(16, 16);
    TempDir dir;
    const auto file = dir.Path() / "pattern.jpg";
    eng::ImageCodec::WriteJpeg(file, image, 95);
    const eng::Image decoded = eng::ImageCodec::ReadFile(file);
    ASSERT_EQ(decoded.pixels.size(), image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // JPEG stores no alpha, so the source's 255 - x is lost: at x = 15 a 240 comes back as
        // 255. Colours are lossy and may be off by up to 12.
        if (i % 4 == 3) {
            EXPECT_EQ(decoded.pixels[i], 255);
        } else {
            EXPECT_NEAR(decoded.pixels[i], image.pixels[i], 12) << i;
        }
    }
}

TEST(ImageCodec, FaultsNameTheFileAndWhatWentWrong) {
    TempDir dir;
    const auto garbage = dir.Write("garbage.png", "this is not an image");
    const auto missing = dir.Path() / "missing.png";
    const auto nowhere = dir.Path() / "no_such_dir" / "out.png";
    const eng::Image good = Pattern(2, 2);
    eng::Image mismatched = good;
    // 2x2 RGBA8 needs 16 bytes; this leaves 15.
    mismatched.pixels.pop_back();

    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::ReadFile(garbage); }),
                HasSubstr(garbage.string() + ": not a readable PNG or JPEG image"));
    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::ReadFile(missing); }),
                HasSubstr("Cannot read image " + missing.string()));
    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::Decode({}, "gallery/3.jpg"); }),
                HasSubstr("gallery/3.jpg: no image data"));
    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::WritePng(nowhere, good); }),
                HasSubstr("Cannot write image " + nowhere.string()));
    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::WritePng(dir.Path() / "bad.png", mismatched); }),
                HasSubstr("does not match 2x2 RGBA8"));
    EXPECT_THAT(ErrorOf([&] { eng::ImageCodec::WriteJpeg(dir.Path() / "bad.jpg", good, 0); }),
                HasSubstr("quality 0 is outside 1..100"));
}

TEST(ImageCodec, FailedWriteLeavesTheExistingFileAsItWas) {
    TempDir dir;
    const auto file = dir.Path() / "selfie.png";
    const eng::Image original = Pattern(3, 3);
    eng::ImageCodec::WritePng(file, original);
    // The temporary file cannot be created: the write fails before touching the original.
    std::filesystem::create_directory(dir.Path() / "selfie.png.tmp");
    // The replacement has another size, 64 bytes against 36, so a write that got through would
    // show in the comparison below.
    EXPECT_THROW(eng::ImageCodec::WritePng(file, Pattern(4, 4)), eng::GfxError);
    EXPECT_EQ(eng::ImageCodec::ReadFile(file).pixels, original.pixels);
}

}  // namespace
