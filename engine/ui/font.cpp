#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/gfx/gfx_error.h"

namespace eng {
namespace {

std::uint64_t GlyphKey(char32_t codepoint, int pixelSize, int outlinePixels) {
    return static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(pixelSize) << 32U) |
           (static_cast<std::uint64_t>(outlinePixels) << 48U);
}

float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GfxError("Cannot read font " + file.string() + ": " + std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes, file.string());
}

std::shared_ptr<Font> Font::FromBytes(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    return std::shared_ptr<Font>(new Font(std::string(sourceName), {bytes.begin(), bytes.end()}));
}

Font::Font(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    if (bytes_.empty()) throw GfxError("Font " + name_ + " is empty");
    if (FT_Init_FreeType(&library_) != 0) throw GfxError("Font " + name_ + ": FreeType does not start");
    const FT_Error error = FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_);
    if (error != 0 || !FT_IS_SCALABLE(face_)) {
        if (face_) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw GfxError("Font " + name_ + " is not a scalable font FreeType can read (error " + std::to_string(error) +
                       ")");
    }
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
}

Font::~Font() {
    if (stroker_) FT_Stroker_Done(stroker_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Font::UsePixelSize(int pixelSize) {
    if (pixelSize == pixelSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    pixelSize_ = pixelSize;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    UsePixelSize(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    const FT_Size_Metrics& metrics = face_->size->metrics;
    return {FromFixed(metrics.ascender), FromFixed(metrics.descender), FromFixed(metrics.height)};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face_)) return 0.0f;
    UsePixelSize(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    FT_Vector delta{};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT,
                       &delta) != 0) {
        return 0.0f;
    }
    return FromFixed(delta.x);
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, pixelSize);
    const std::uint64_t key = GlyphKey(codepoint, pixelSize, outlinePixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    UsePixelSize(pixelSize);
    Glyph glyph = Rasterise(codepoint, outlinePixels);
    return glyphs_.emplace(key, glyph).first->second;
}

Font::Glyph Font::Rasterise(char32_t codepoint, int outlinePixels) {
    Glyph glyph;
    // Missing characters draw the font's own "missing" box (glyph 0).
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        Log::Error("Font " + name_ + ": cannot load the glyph of U+" +
                   std::to_string(static_cast<unsigned>(codepoint)));
        return glyph;
    }
    FT_GlyphSlot slot = face_->glyph;
    glyph.advance = FromFixed(slot->advance.x);

    if (outlinePixels == 0) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        Place(glyph, glyph.size.x, glyph.size.y, bitmap.buffer, bitmap.pitch);
        return glyph;
    }

    if (!stroker_ && FT_Stroker_New(library_, &stroker_) != 0) return glyph;
    FT_Stroker_Set(stroker_, static_cast<FT_Fixed>(outlinePixels) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph outline = nullptr;
    if (FT_Get_Glyph(slot, &outline) != 0) return glyph;
    // The outer border of the stroke, filled, is the glyph grown by the stroke width.
    if (FT_Glyph_StrokeBorder(&outline, stroker_, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(outline);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        glyph.bearing = {bitmapGlyph->left, bitmapGlyph->top};
        Place(glyph, glyph.size.x, glyph.size.y, bitmap.buffer, bitmap.pitch);
    }
    FT_Done_Glyph(outline);
    return glyph;
}

void Font::Place(Glyph& glyph, int width, int height, const std::uint8_t* coverage, int pitch) {
    if (auto region = atlas_.Insert(width, height, coverage, pitch)) {
        glyph.region = *region;
        return;
    }
    // Full: start over (larger while allowed). Texts notice the new generation and ask again.
    if (!atlas_.CanGrow() && !warnedFull_) {
        Log::Warning("Font atlas of " + name_ + " is full at " + std::to_string(atlas_.Size()) +
                     " pixels square; starting it over");
        warnedFull_ = true;
    }
    atlas_.Reset(true);
    glyphs_.clear();
    if (auto region = atlas_.Insert(width, height, coverage, pitch)) {
        glyph.region = *region;
        return;
    }
    glyph.size = {0, 0};
}

}  // namespace eng
