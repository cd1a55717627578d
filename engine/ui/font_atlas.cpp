/*
 * Packs glyph bitmaps into a square RGBA image kept in memory and uploads it only when the texture
 * is asked for. Insert and Reset change the pixels and mark them dirty; GetTexture then sends the
 * whole image once, however many glyphs were added. Reset advances the generation, which tells
 * holders of regions that theirs are void.
 */
#include "engine/ui/font_atlas.h"

#include <algorithm>

namespace eng {
namespace {

// The colour stays white even where alpha is 0, so filtering at a glyph's edge blends in no dark
// fringe.
void ClearToWhite(std::vector<std::uint8_t>& pixels, int size) {
    pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4U, 255);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
}

}  // namespace

FontAtlas::FontAtlas(int size, int maxSize) : size_(std::max(size, 16)), maxSize_(std::max(maxSize, size_)) {
    ClearToWhite(pixels_, size_);
}

std::optional<FontAtlas::Region> FontAtlas::Insert(int width, int height, const std::uint8_t* coverage, int pitch) {
    if (width <= 0 || height <= 0) return Region{};
    // The row is full, so a new shelf opens below the tallest glyph of this one. In a 512 atlas a
    // first glyph 10 wide sits at x 1 and moves the cursor to 12.
    if (cursorX_ + width + kGap > size_) {
        shelfY_ += shelfHeight_ + kGap;
        cursorX_ = kGap;
        shelfHeight_ = 0;
    }
    if (cursorX_ + width + kGap > size_ || shelfY_ + height + kGap > size_) return std::nullopt;

    const int left = cursorX_;
    const int top = shelfY_;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
        std::uint8_t* target =
            &pixels_[(static_cast<std::size_t>(top + row) * static_cast<std::size_t>(size_) + left) * 4U];
        for (int column = 0; column < width; ++column)
            target[static_cast<std::size_t>(column) * 4U + 3] = source[column];
    }
    cursorX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    dirty_ = true;

    const auto extent = static_cast<float>(size_);
    // Rows are stored top first but v runs upward, so the vertical edges are flipped: top 1 and
    // height 12 in 512 give v from 1 - 13/512 to 1 - 1/512.
    return Region{{static_cast<float>(left) / extent, 1.0f - static_cast<float>(top + height) / extent},
                  {static_cast<float>(left + width) / extent, 1.0f - static_cast<float>(top) / extent}};
}

void FontAtlas::Reset(bool grow) {
    if (grow && CanGrow()) {
        size_ = std::min(size_ * 2, maxSize_);
        resized_ = true;
    }
    ClearToWhite(pixels_, size_);
    cursorX_ = kGap;
    shelfY_ = kGap;
    shelfHeight_ = 0;
    dirty_ = true;
    ++generation_;
}

const std::shared_ptr<Texture>& FontAtlas::GetTexture() {
    if (dirty_) {
        if (!texture_ || resized_) {
            Image image;
            image.width = size_;
            image.height = size_;
            image.pixels = pixels_;
            if (texture_) {
                // Replaces the image inside the same Texture, so pointers handed out earlier
                // remain current after growth.
                texture_->SetImage(std::move(image));
            } else {
                texture_ = std::make_shared<Texture>(std::move(image));
            }
        } else {
            texture_->SetPixels(pixels_);
        }
        dirty_ = false;
        resized_ = false;
    }
    return texture_;
}

}  // namespace eng
