/*
 * Turns font bytes into shaped runs and rasterised glyphs, with FreeType and HarfBuzz both reading
 * one buffer the font owns. Shape yields glyph indices and positions; GetGlyph takes such an
 * index, looks in a cache and, on a miss, rasterises the glyph and packs it into the atlas. Pixel
 * sizes are clamped to the same range on each path, because the cache key and both libraries'
 * remembered sizes depend on it. When the atlas runs out of room, it and the cache are emptied
 * together, so a glyph reference from one GetGlyph call may not survive the next.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/gfx/gfx_error.h"

namespace eng {
namespace {

// Gives each value its own bits: the index 0 to 31, the pixel size from 32, the outline from 48.
// The caller clamps first; at 256 or less both sizes fit their 16 bits, while a negative size
// would spill into the outline's bits.
std::uint64_t GlyphKey(std::uint32_t index, int pixelSize, int outlinePixels) {
    return static_cast<std::uint64_t>(index) | (static_cast<std::uint64_t>(pixelSize) << 32U) |
           (static_cast<std::uint64_t>(outlinePixels) << 48U);
}

// FreeType's and HarfBuzz's 26.6 fixed point: 64 to a pixel.
float FromFixed(long value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GfxError("Cannot read font " + file.string() + ": " + std::strerror(errno));
    // The extra parentheses keep this from being parsed as a function declaration. A file without
    // bytes gets through here and is refused by the constructor.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes, file.string());
}

std::shared_ptr<Font> Font::FromBytes(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    // The bytes are copied, so the caller may release its own at once. make_shared cannot reach
    // the private constructor, hence the plain new.
    return std::shared_ptr<Font>(new Font(std::string(sourceName), {bytes.begin(), bytes.end()}));
}

// The destructor does not run when a constructor throws, so each failure path releases by hand
// what was made before it.
Font::Font(std::string name, std::vector<std::uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    if (bytes_.empty()) throw GfxError("Font " + name_ + " is empty");
    if (FT_Init_FreeType(&library_) != 0) throw GfxError("Font " + name_ + ": FreeType does not start");
    const FT_Error error = FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_);
    // The face is examined only if it opened. A bitmap-only font opens without error yet is
    // refused here, so the message can show error 0.
    if (error != 0 || !FT_IS_SCALABLE(face_)) {
        if (face_) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw GfxError("Font " + name_ + " is not a scalable font FreeType can read (error " + std::to_string(error) +
                       ")");
    }
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    // HarfBuzz reads the same bytes through its own parser; positions come out in 26.6 pixels
    // once its scale is 64 times the pixel size.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()),
                                     static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    shaper_ = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so dropping these
    // two frees nothing yet. The blob points into bytes_ without a copy, so bytes_ must stay
    // unchanged while the shaper lives.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    buffer_ = hb_buffer_create();
    if (!hb_buffer_allocation_successful(buffer_)) {
        hb_buffer_destroy(buffer_);
        hb_font_destroy(shaper_);
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw GfxError("Font " + name_ + ": HarfBuzz cannot make its buffer");
    }
}

// The stroker and face go before the library that made them; bytes_ is freed after this body, when
// nothing reads it any more.
Font::~Font() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(shaper_);
    if (stroker_) FT_Stroker_Done(stroker_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Font::UsePixelSize(int pixelSize) {
    // pixelSize_ starts at 0, below the smallest clamped size, so the first call always reaches
    // FreeType.
    if (pixelSize == pixelSize_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    pixelSize_ = pixelSize;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    UsePixelSize(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    const FT_Size_Metrics& metrics = face_->size->metrics;
    return {FromFixed(metrics.ascender), FromFixed(metrics.descender), FromFixed(metrics.height)};
}

void Font::Shape(std::span<const char32_t> run, int pixelSize, std::vector<ShapedGlyph>& out) {
    out.clear();
    if (run.empty()) return;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // The shaper's size is tracked apart from the face's, so shaping leaves the rasterising size
    // alone. At 16 pixels the scale is 1024, and an advance of 640 comes back as 10 pixels.
    if (pixelSize != shaperPixelSize_) {
        hb_font_set_scale(shaper_, pixelSize * 64, pixelSize * 64);
        shaperPixelSize_ = pixelSize;
    }
    hb_buffer_clear_contents(buffer_);
    for (std::size_t i = 0; i < run.size(); ++i)
        hb_buffer_add(buffer_, static_cast<hb_codepoint_t>(run[i]), static_cast<unsigned>(i));
    // Clearing the buffer also drops its content type and segment properties, so both are set for
    // each run. The guess takes script and direction from the text and needs it marked as Unicode.
    hb_buffer_set_content_type(buffer_, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(shaper_, buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    out.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character. The count can
        // differ from run.size(), since a ligature merges characters; cluster leads back to the i
        // given to hb_buffer_add.
        out[i].index = infos[i].codepoint;
        out[i].cluster = infos[i].cluster;
        out[i].advance = FromFixed(positions[i].x_advance);
        out[i].offset = {FromFixed(positions[i].x_offset), FromFixed(positions[i].y_offset)};
    }
}

const Font::Glyph& Font::GetGlyph(std::uint32_t index, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, pixelSize);
    const std::uint64_t key = GlyphKey(index, pixelSize, outlinePixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    UsePixelSize(pixelSize);
    Glyph glyph = Rasterise(index, outlinePixels);
    // Added only after rasterising, which may have cleared glyphs_. A glyph that failed to load is
    // stored too, with size zero, and is not tried again until the cache is cleared.
    return glyphs_.emplace(key, glyph).first->second;
}

Font::Glyph Font::Rasterise(std::uint32_t index, int outlinePixels) {
    Glyph glyph;
    // The face must already be at the wanted size. Skipping embedded bitmaps leaves an outline in
    // the slot, which the stroker needs.
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        Log::Error("Font " + name_ + ": cannot load glyph " + std::to_string(index));
        return glyph;
    }
    FT_GlyphSlot slot = face_->glyph;

    if (outlinePixels == 0) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        Place(glyph, glyph.size.x, glyph.size.y, bitmap.buffer, bitmap.pitch);
        return glyph;
    }

    if (!stroker_ && FT_Stroker_New(library_, &stroker_) != 0) return glyph;
    // The radius is in 26.6 units, so an outline of 2 pixels is 128.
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
    // On success each call above frees the glyph it replaces; on failure it leaves outline as it
    // was. One release here therefore covers both cases.
    FT_Done_Glyph(outline);
    return glyph;
}

void Font::Place(Glyph& glyph, int width, int height, const std::uint8_t* coverage, int pitch) {
    // An empty bitmap, such as a space, gets an empty region and not nullopt, so it cannot restart
    // the atlas.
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
    // The cached regions name places that were just wiped.
    glyphs_.clear();
    if (auto region = atlas_.Insert(width, height, coverage, pitch)) {
        glyph.region = *region;
        return;
    }
    // The bitmap does not fit even an emptied atlas, so the glyph is left with no size.
    glyph.size = {0, 0};
}

}  // namespace eng
