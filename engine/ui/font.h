#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font_atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace eng {

// A TrueType font: HarfBuzz shapes runs of text (kerning, ligatures, marks placed on their
// letters), FreeType draws the glyphs into the font's atlas the first time a size (and
// outline width) of them is asked for. Sizes are whole screen pixels so text stays sharp
// at every canvas scale.
class Font {
public:
    struct Glyph {
        FontAtlas::Region region;
        glm::ivec2 size{0, 0};     // bitmap pixels
        glm::ivec2 bearing{0, 0};  // bitmap's left and top edges from the pen on the baseline, y up
    };

    // One glyph of a shaped run, in visual order.
    struct ShapedGlyph {
        std::uint32_t index = 0;    // the font's glyph, 0 for a character it lacks
        std::uint32_t cluster = 0;  // the first code point (index into the run) it draws
        float advance = 0.0f;       // pixels to the next pen position, kerning included
        glm::vec2 offset{0.0f};     // pixels from the pen, y up
    };

    struct Metrics {
        float ascender = 0.0f;   // pixels above the baseline
        float descender = 0.0f;  // pixels below it, negative
        float lineHeight = 0.0f;
    };

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // Throw GfxError naming the file (or sourceName) and the fault.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    static std::shared_ptr<Font> FromBytes(std::span<const std::uint8_t> bytes, std::string_view sourceName);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }

    // Replaces out with the glyphs of one line's worth of text. Reuses out's and the
    // font's buffers, so shaping again allocates nothing once they are large enough.
    void Shape(std::span<const char32_t> run, int pixelSize, std::vector<ShapedGlyph>& out);
    // outlinePixels > 0 gives the glyph grown by that many pixels all round, drawn under
    // the plain glyph as its outline. The reference lasts until the atlas starts over.
    const Glyph& GetGlyph(std::uint32_t index, int pixelSize, int outlinePixels = 0);
    Metrics GetMetrics(int pixelSize);
    FontAtlas& Atlas() { return atlas_; }

private:
    Font(std::string name, std::vector<std::uint8_t> bytes);

    void UsePixelSize(int pixelSize);
    Glyph Rasterise(std::uint32_t index, int outlinePixels);
    void Place(Glyph& glyph, int width, int height, const std::uint8_t* coverage, int pitch);

    std::string name_;
    std::vector<std::uint8_t> bytes_;  // FreeType reads the face from here
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    FT_StrokerRec_* stroker_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    int shaperPixelSize_ = 0;
    int pixelSize_ = 0;
    FontAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    bool warnedFull_ = false;
};

}  // namespace eng
