/*
 * Turns a UTF-8 string into textured quads, one per visible glyph plus one more for its outline or
 * shadow. Populate compares a key of the current settings with the key of the last finished layout
 * and runs Layout when they differ. Layout decodes the string, strips colour tags, breaks lines
 * and places glyphs, working in glyph pixels and storing quads in canvas units. The code points
 * and tints are parallel arrays, and lines are index ranges into both, so tags must be gone before
 * lines are broken. Colours, fading and pixel snapping are applied afterwards, when the stored
 * quads become vertices.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/canvas_geometry.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A letter outside colour tags takes the label's colour.
constexpr glm::vec4 kUntinted{-1.0f};

// UTF-8 to code points; malformed bytes read as the replacement character.
void Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t extra = 0;
        char32_t value = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1FU;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0FU;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07U;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The whole sequence has to fit before its bytes are read. One that would run past the end
        // gives a single replacement and ends the decoding.
        if (i + extra >= text.size()) {
            out.push_back(kReplacement);
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6U) | (next & 0x3FU);
        }
        // Surrogates and values above 0x10FFFF are refused too. The step is then one byte, not the
        // whole sequence, so good text after a bad lead survives: E2 41 42 gives a replacement,
        // then A and B.
        if (!valid || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(value);
        i += extra + 1;
    }
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Gives -1 for a character that is no hex digit, which the caller has to check before using the
// value.
int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The length of the tag at `at` that matches `tag` exactly, 0 when it does not.
std::size_t Matches(const std::vector<char32_t>& text, std::size_t at, std::u32string_view tag) {
    if (at + tag.size() > text.size()) return 0;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (text[at + i] != tag[i]) return 0;
    }
    return tag.size();
}

// "<color=#" then six or eight hex digits and ">": the tag's length and its colour.
std::size_t OpeningColorTag(const std::vector<char32_t>& text, std::size_t at, glm::vec4& color) {
    const std::size_t head = Matches(text, at, U"<color=#");
    if (head == 0) return 0;
    for (const std::size_t digits : {std::size_t{8}, std::size_t{6}}) {
        const std::size_t end = at + head + digits;
        if (end >= text.size() || text[end] != U'>') continue;
        // Starting from ones leaves alpha at 1 when the tag has six digits and fills three
        // channels.
        glm::vec4 value(1.0f);
        bool valid = true;
        for (std::size_t channel = 0; channel < digits / 2; ++channel) {
            const int high = HexDigit(text[at + head + 2 * channel]);
            const int low = HexDigit(text[at + head + 2 * channel + 1]);
            if (high < 0 || low < 0) valid = false;
            // Two digits make one channel: 80 is 8 * 16 + 0 = 128, or about 0.502. A bad digit
            // also passes through here, but its result is dropped because color is written after
            // the check.
            value[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        if (!valid) return 0;
        color = value;
        return head + digits + 1;
    }
    return 0;
}

int PixelSizeFor(float fontSize, float scale) {
    return std::clamp(static_cast<int>(std::lround(fontSize * scale)), Font::kMinPixelSize, Font::kMaxPixelSize);
}

}  // namespace

Text::Text() { RaycastTarget = false; }

void Text::SetText(std::string_view text) {
    // Setting the same text again keeps the version, and with it the stored layout.
    if (text == text_) return;
    text_.assign(text);
    ++textVersion_;
}

// Gathers what the stored layout depends on. A new setting that Layout reads has to be added here
// and to LayoutKey, or changing it leaves old quads on screen. EffectColor is absent because
// Populate applies it while emitting. The text is represented by its version, which starts at 1
// against the default key's 0, so a new label cannot match before its first layout.
Text::LayoutKey Text::CurrentKey(const Rect& rect, float scale) const {
    LayoutKey key;
    key.textVersion = textVersion_;
    key.font = Font.get();
    key.atlasGeneration = Font ? Font->Atlas().Generation() : 0;
    key.fontSize = FontSize;
    key.align = Align;
    key.wrap = Wrap;
    key.lineSpacing = LineSpacing;
    key.effect = Effect;
    key.outlineWidth = OutlineWidth;
    key.shadowOffset = ShadowOffset;
    key.richText = RichText;
    key.origin = rect.Min();
    key.size = {rect.width, rect.height};
    key.scale = scale;
    return key;
}

// A previous of 0 marks the first letter of a line, which gets no kerning.
float Text::Advance(char32_t previous, char32_t current, int pixelSize) {
    const float kerning = previous != 0 ? Font->Kerning(previous, current, pixelSize) : 0.0f;
    return Font->GetGlyph(current, pixelSize).advance + kerning;
}

// Trailing spaces are trimmed first, so they do not push centred or right-aligned lines sideways.
// An empty range measures 0.
float Text::MeasureLine(std::size_t begin, std::size_t end, int pixelSize) {
    while (end > begin && IsSpace(codepoints_[end - 1])) --end;
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
        width += Advance(i > begin ? codepoints_[i - 1] : 0, codepoints_[i], pixelSize);
    return width;
}

// Fills lines_ with half-open ranges, greedily, one pass over the code points. At least one line
// results even for no code points, which Layout relies on when it subtracts one from the count. A
// final newline adds an empty line.
void Text::BreakLines(float maxWidth, int pixelSize) {
    lines_.clear();
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    bool haveSpace = false;
    float pen = 0.0f;
    for (std::size_t i = 0; i < codepoints_.size(); ++i) {
        const char32_t c = codepoints_[i];
        if (c == U'\n') {
            lines_.push_back({begin, i, 0.0f});
            begin = i + 1;
            haveSpace = false;
            pen = 0.0f;
            continue;
        }
        const float advance = Advance(i > begin ? codepoints_[i - 1] : 0, c, pixelSize);
        // A space never starts a new line itself; it may hang past the edge and is left out of the
        // measured width.
        if (IsSpace(c)) {
            lastSpace = i;
            haveSpace = true;
            pen += advance;
            continue;
        }
        // The i > begin test keeps at least one letter on a line, so a rectangle narrower than a
        // letter still makes progress.
        if (Wrap && i > begin && pen + advance > maxWidth) {
            if (haveSpace) {
                // The space at the break belongs to neither line. With 10-pixel letters and a
                // width of 80, "hello world" overflows at the r: the first line is 0 to 5 and the
                // next begins at 6.
                lines_.push_back({begin, lastSpace, 0.0f});
                begin = lastSpace + 1;
            } else {
                lines_.push_back({begin, i, 0.0f});
                begin = i;
            }
            haveSpace = false;
            // The letters already passed since the break now belong to the new line, so the pen is
            // measured again from its start. In the example that is 20 for "wo", then 30 with the
            // r.
            pen = MeasureLine(begin, i, pixelSize);
            pen += Advance(i > begin ? codepoints_[i - 1] : 0, c, pixelSize);
            continue;
        }
        pen += advance;
    }
    lines_.push_back({begin, codepoints_.size(), 0.0f});
    for (Line& line : lines_) line.width = MeasureLine(line.begin, line.end, pixelSize);
}

// Compacts both arrays in place. The write index never passes the read index, so no unread letter
// is overwritten. Expects tints_ to be as long as codepoints_ on entry.
void Text::ApplyColorTags() {
    tintStack_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < codepoints_.size();) {
        glm::vec4 color(1.0f);
        if (const std::size_t open = OpeningColorTag(codepoints_, i, color)) {
            tintStack_.push_back(color);
            i += open;
            continue;
        }
        // A closing tag with nothing open falls through and is kept as ordinary letters. A tag
        // left open tints to the end of the text.
        if (const std::size_t close = Matches(codepoints_, i, U"</color>"); close != 0 && !tintStack_.empty()) {
            tintStack_.pop_back();
            i += close;
            continue;
        }
        codepoints_[kept] = codepoints_[i];
        tints_[kept] = tintStack_.empty() ? kUntinted : tintStack_.back();
        ++kept;
        ++i;
    }
    codepoints_.resize(kept);
    tints_.resize(kept);
}

bool Text::Layout(const LayoutKey& key) {
    quads_.clear();
    lines_.clear();
    textSize_ = {0.0f, 0.0f};
    // Read before the first glyph is requested, for the comparison at the end.
    const std::uint64_t generation = Font->Atlas().Generation();
    const float exact = FontSize * key.scale;
    const int pixelSize = PixelSizeFor(FontSize, key.scale);
    // Canvas units per glyph pixel: at natural sizes one screen pixel, so glyphs land on
    // whole pixels; clamped sizes are stretched to the size asked for.
    const float unit = std::abs(exact - static_cast<float>(pixelSize)) <= 0.5f
                           ? 1.0f / key.scale
                           : FontSize / static_cast<float>(pixelSize);
    // For 48 canvas units at scale 0.5, glyphs are 24 pixels, unit is 2 and toPixels is 0.5.
    // Everything below is in glyph pixels until multiplied by unit.
    const float toPixels = 1.0f / unit;

    Decode(text_, codepoints_);
    tints_.assign(codepoints_.size(), kUntinted);
    if (RichText) ApplyColorTags();
    const glm::vec2 rectSize = key.size * toPixels;
    BreakLines(rectSize.x, pixelSize);

    const eng::Font::Metrics metrics = Font->GetMetrics(pixelSize);
    // A whole-pixel step keeps the spacing between baselines even. Negative spacing counts as 0,
    // which puts the lines on top of each other.
    const float lineStep = std::round(metrics.lineHeight * std::max(LineSpacing, 0.0f));
    const float blockHeight = metrics.ascender - metrics.descender + lineStep * static_cast<float>(lines_.size() - 1);
    const glm::vec2 align = AlignmentFraction(Align);
    // The rectangle's lower-left corner relative to the pivot, in pixels.
    const glm::vec2 low = key.origin * toPixels;
    // Y grows upwards. In a rectangle 100 high, a block of 40 with fraction 0.5 has its top 40 +
    // 30 = 70 above the lower edge. A block taller than the rectangle makes the remainder negative
    // and overflows according to the alignment.
    const float blockTop = low.y + blockHeight + (rectSize.y - blockHeight) * align.y;

    int outline = 0;
    glm::vec2 shadow(0.0f);
    if (Effect == TextEffect::Outline && OutlineWidth > 0.0f) {
        // An outline that would round to nothing is still drawn one pixel wide.
        outline = std::max(1, static_cast<int>(std::lround(OutlineWidth * toPixels)));
    } else if (Effect == TextEffect::Shadow) {
        shadow = glm::round(ShadowOffset * toPixels);
    }

    float widest = 0.0f;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        widest = std::max(widest, line.width);
        const float baseline = std::round(blockTop - metrics.ascender - lineStep * static_cast<float>(l));
        float pen = std::round(low.x + (rectSize.x - line.width) * align.x);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codepoints_[i];
            // Has to follow the same kerning rule as Advance, or the letters no longer fill the
            // width used for aligning the line.
            if (i > line.begin) pen += Font->Kerning(codepoints_[i - 1], c, pixelSize);
            const eng::Font::Glyph glyph = Font->GetGlyph(c, pixelSize);
            const auto add = [&](const eng::Font::Glyph& g, glm::vec2 offset, bool underlay) {
                // Glyphs without pixels add no quad, but the pen still moves past them.
                if (g.size.x <= 0 || g.size.y <= 0) return;
                const glm::vec2 topLeft(pen + static_cast<float>(g.bearing.x) + offset.x,
                                        baseline + static_cast<float>(g.bearing.y) + offset.y);
                const glm::vec2 min(topLeft.x, topLeft.y - static_cast<float>(g.size.y));
                const glm::vec2 max(topLeft.x + static_cast<float>(g.size.x), topLeft.y);
                quads_.push_back({min * unit, max * unit, g.region.uvMin, g.region.uvMax, underlay, tints_[i]});
            };
            if (outline > 0) add(Font->GetGlyph(c, pixelSize, outline), {0.0f, 0.0f}, true);
            if (Effect == TextEffect::Shadow) add(glyph, shadow, true);
            add(glyph, {0.0f, 0.0f}, false);
            pen += glyph.advance;
        }
    }
    textSize_ = glm::vec2(widest, blockHeight) * unit;
    // A changed generation means that some quads hold texture coordinates from before the atlas
    // started over.
    return Font->Atlas().Generation() == generation;
}

void Text::Populate(CanvasGeometry& out, const DrawState& state) {
    // The scale has to be positive because Layout divides by it.
    if (!Font || text_.empty() || state.canvasScale <= 0.0f) return;
    const Rect& rect = state.rect;
    LayoutKey key = CurrentKey(rect, state.canvasScale);
    // An atlas that starts over mid-layout leaves earlier glyphs stale: lay out again.
    // Each start-over grows the atlas, so a few tries reach its largest size.
    for (int attempt = 0; attempt < 4 && !(key == laidOut_); ++attempt) {
        if (Layout(key)) {
            laidOut_ = key;
        } else {
            // The generation is part of the key, so it must be read again before the next try. If
            // every try fails, laidOut_ stays as it was and the next call lays out again.
            key = CurrentKey(rect, state.canvasScale);
        }
    }
    if (quads_.empty()) return;

    // Tested after the layout, so the line count and text size are up to date even for a fully
    // transparent label.
    const glm::vec4 color = DrawColor(state);
    if (color.a <= 0.0f) return;
    glm::vec4 underlayColor = EffectColor;
    // The outline or shadow fades with the label: 0.45 at label alpha 0.5 becomes 0.225.
    underlayColor.a *= color.a;

    // Whole-pixel placement keeps glyphs sharp when the text is not scaled or turned.
    const glm::mat4& m = state.toScreen;
    glm::vec2 snap(0.0f);
    if (m[0][1] == 0.0f && m[1][0] == 0.0f && std::abs(m[0][0] - state.canvasScale) < 1e-4f &&
        std::abs(m[1][1] - state.canvasScale) < 1e-4f) {
        const glm::vec2 origin(m[3][0], m[3][1]);
        // An origin at 100.3, 49.8 gives a shift of -0.3, 0.2, applied equally to every vertex.
        snap = glm::round(origin) - origin;
    }

    out.SetTexture(Font->Atlas().GetTexture());
    // Every outline and shadow first, so none of them covers a neighbouring letter.
    for (const bool underlay : {true, false}) {
        for (const Quad& quad : quads_) {
            if (quad.underlay != underlay) continue;
            // The negative alpha of kUntinted means no tag. A tag's colour replaces the label's,
            // but its alpha is multiplied by the label's so that tinted letters fade too.
            const bool tinted = !underlay && quad.tint.a >= 0.0f;
            const glm::vec4 quadColor =
                underlay ? underlayColor : tinted ? glm::vec4(glm::vec3(quad.tint), quad.tint.a * color.a) : color;
            const auto vertex = [&](glm::vec2 local, glm::vec2 uv) {
                return out.AddVertex(glm::vec2(m * glm::vec4(local, 0.0f, 1.0f)) + snap, uv, quadColor, state.effect);
            };
            // Corners run counterclockwise from the lower left in local space.
            const std::uint32_t a = vertex(quad.min, quad.uvMin);
            const std::uint32_t b = vertex({quad.max.x, quad.min.y}, {quad.uvMax.x, quad.uvMin.y});
            const std::uint32_t c = vertex(quad.max, quad.uvMax);
            const std::uint32_t d = vertex({quad.min.x, quad.max.y}, {quad.uvMin.x, quad.uvMax.y});
            out.AddQuad(a, b, c, d);
        }
    }
}

}  // namespace eng
