#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/alignment.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace eng {

// Drawn under the letters to keep them readable on busy backgrounds.
enum class TextEffect { None, Outline, Shadow };

// A UTF-8 label in the rectangle: aligned nine ways, wrapped at spaces (or inside a word
// longer than the line), "\n" starting a new line. Its layout is kept until the text,
// a setting, the rectangle's size or the canvas scale changes, so a label that does not
// change costs only its vertices. Callers format numbers into the string themselves.
// With RichText, "<color=#RRGGBB>" (or #RRGGBBAA) ... "</color>" tints the letters between,
// nesting; other tags are shown as written. Not a raycast target unless asked.
class Text : public Graphic {
public:
    std::shared_ptr<eng::Font> Font;
    float FontSize = 48.0f;  // canvas units
    Alignment Align = Alignment::MiddleCenter;
    bool Wrap = true;
    float LineSpacing = 1.0f;
    TextEffect Effect = TextEffect::None;
    glm::vec4 EffectColor{0.0f, 0.0f, 0.0f, 0.45f};
    float OutlineWidth = 4.0f;            // canvas units
    glm::vec2 ShadowOffset{0.0f, -4.0f};  // canvas units
    bool RichText = false;

    Text();

    void SetText(std::string_view text);
    const std::string& GetText() const { return text_; }

    // From the last layout: the number of lines and the size of the block of lines.
    int LineCount() const { return static_cast<int>(lines_.size()); }
    glm::vec2 TextSize() const { return textSize_; }

    void Populate(CanvasGeometry& out, const DrawState& state) override;

private:
    struct Quad {
        glm::vec2 min;
        glm::vec2 max;
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        bool underlay;
        glm::vec4 tint;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;  // pixels, trailing spaces left out
    };

    struct LayoutKey {
        std::uint64_t textVersion = 0;
        const eng::Font* font = nullptr;
        std::uint64_t atlasGeneration = 0;
        float fontSize = 0.0f;
        Alignment align = Alignment::MiddleCenter;
        bool wrap = false;
        float lineSpacing = 0.0f;
        TextEffect effect = TextEffect::None;
        float outlineWidth = 0.0f;
        glm::vec2 shadowOffset{0.0f};
        bool richText = false;
        glm::vec2 origin{0.0f};  // lower-left corner relative to the pivot
        glm::vec2 size{0.0f};
        float scale = 0.0f;

        bool operator==(const LayoutKey&) const = default;
    };

    LayoutKey CurrentKey(const Rect& rect, float scale) const;
    // False when the atlas started over meanwhile, so the places found are stale.
    bool Layout(const LayoutKey& key);
    float Advance(char32_t previous, char32_t current, int pixelSize);
    float MeasureLine(std::size_t begin, std::size_t end, int pixelSize);
    void BreakLines(float maxWidth, int pixelSize);
    // Takes the colour tags out of the code points, leaving one tint per letter.
    void ApplyColorTags();

    std::string text_;
    std::uint64_t textVersion_ = 1;
    std::vector<char32_t> codepoints_;
    // One per code point; negative alpha outside colour tags.
    std::vector<glm::vec4> tints_;
    std::vector<glm::vec4> tintStack_;
    std::vector<Line> lines_;
    std::vector<Quad> quads_;
    glm::vec2 textSize_{0.0f};
    LayoutKey laidOut_;
};

}  // namespace eng
