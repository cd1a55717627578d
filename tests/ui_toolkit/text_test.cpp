/*
 * Labels are laid out without a screen and judged by the vertices they emit. MakeText hangs a
 * label under the fixture's canvas, Draw clears the shared geometry and has the label fill it, and
 * the tests then read positions, colours, UVs, line counts and sizes. Many checks rest on one
 * visible glyph being one quad of four vertices. One font serves the whole suite, so its atlas
 * carries over from test to test. The atlas and the font loader are also tested directly, with no
 * fixture.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/gfx/gfx_error.h"
#include "engine/ui/canvas_geometry.h"
#include "engine/ui/font.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/text.h"
#include "tests/support/temp_dir.h"
#include "tests/ui_toolkit/geometry_probe.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::Alignment;
using eng::Text;

class TextTest : public UiTest {
protected:
    static void SetUpTestSuite() { font = eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf"); }
    // Drops the suite's reference here instead of leaving it to static destruction at process
    // exit.
    static void TearDownTestSuite() { font.reset(); }

    // Wrapping, alignment, colours and effects can still be changed on the returned label before
    // each Draw. Several labels may pile up under the canvas within one test, but Draw populates
    // just the one it is given.
    Text& MakeText(const std::string& content, glm::vec2 size, float fontSize = 40.0f) {
        auto* text = MakeRect("text", CanvasObject(), size)->GetObject().AddComponent<Text>();
        text->Font = font;
        text->FontSize = fontSize;
        text->SetText(content);
        return *text;
    }

    // One canvas unit a pixel, the rectangle centred on the origin.
    const eng::CanvasGeometry& Draw(Text& text) {
        // Without the clear, a second Draw would add to the first one's vertices and the counts
        // would be wrong. Draw returns a reference to this same object, so a test that compares
        // two draws must copy what it needs from the first.
        geometry.Clear();
        eng::Graphic::DrawState state;
        state.rect = text.GetRectTransform().LocalRect();
        text.Populate(geometry, state);
        return geometry;
    }

    static inline std::shared_ptr<eng::Font> font;
    eng::CanvasGeometry geometry;
};

TEST_F(TextTest, LinesBreakAtSpacesInsideLongWordsAndAtNewlines) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int lines;
    };
    // The double newline gives three lines because the empty one between the sentences counts. The
    // single long word has no space to break at, so at 150 units it has to be split between
    // letters.
    const Case cases[] = {
        {"Not enough money", 2000.0f, true, 1},
        {"Not enough money", 250.0f, true, 2},
        {"Not enough money", 250.0f, false, 1},
        {"Are you sure you want to skip this level?\n\nYou will lose your free rewards.", 2000.0f, true, 3},
        {"Supercalifragilistic", 150.0f, true, 3},
        {"", 500.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& text = MakeText(c.text, {c.width, 400.0f});
        text.Wrap = c.wrap;
        Draw(text);
        // An empty string has no ink, so the check is that no vertices come out, and the size
        // checks below are skipped.
        if (*c.text == '\0') {
            EXPECT_TRUE(geometry.Positions().empty());
            continue;
        }
        EXPECT_EQ(text.LineCount(), c.lines);
        // A wrapped line must fit its rectangle, give or take a unit. An unwrapped one may run
        // past it, so the 250-unit case is held only to the loose bound of 2000. The height bound
        // grows with the lines: three lines at size 40 must exceed 40 * 0.9 * 3 = 108.
        EXPECT_LE(text.TextSize().x, c.wrap ? c.width + 1.0f : 2000.0f);
        // The block is as tall as its lines.
        EXPECT_GT(text.TextSize().y, 40.0f * 0.9f * static_cast<float>(c.lines));
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    Text& text = MakeText("Day 3", {1000.0f, 400.0f}, 60.0f);
    struct Case {
        Alignment align;
        glm::vec2 side;  // -1, 0, 1: which edge (or the middle) the block hugs on each axis
    };
    // The y axis points up, so an upper alignment has side.y = 1 and a lower one -1.
    const Case cases[] = {
        {Alignment::UpperLeft, {-1, 1}}, {Alignment::MiddleCenter, {0, 0}}, {Alignment::LowerRight, {1, -1}},
        {Alignment::UpperRight, {1, 1}}, {Alignment::MiddleLeft, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        text.Align = c.align;
        GeometryProbe probe(Draw(text));
        const glm::vec2 min = probe.Min();
        const glm::vec2 max = probe.Max();
        // Ink sits within a few pixels of the edge it is aligned to (bearings, the room
        // the font keeps above capitals and below the baseline).
        const auto edge = [](float side, float low, float high) {
            return side < 0.0f ? low : side > 0.0f ? high : (low + high) * 0.5f;
        };
        // The rectangle spans -500 to 500 by -200 to 200, so the side times the half size is the
        // expected edge. LowerRight, {1, -1}, wants max.x near 500 and min.y near -200;
        // MiddleCenter wants both midpoints near 0.
        EXPECT_NEAR(edge(c.side.x, min.x, max.x), 500.0f * c.side.x, 8.0f);
        EXPECT_NEAR(edge(c.side.y, min.y, max.y), 200.0f * c.side.y, 20.0f);
        EXPECT_GT(min.x, -501.0f);
        EXPECT_LT(max.x, 501.0f);
    }
}

TEST_F(TextTest, OutlinesDrawUnderEveryLetter) {
    Text& text = MakeText("Yes", {600.0f, 200.0f}, 64.0f);
    Draw(text);
    // Taken before the effect is switched on, as the baseline: three letters give 12 vertices, and
    // an outline or a shadow must double that to 24.
    const std::size_t plain = geometry.Positions().size();
    EXPECT_EQ(plain, 3U * 4U);
    text.Effect = eng::TextEffect::Outline;
    text.EffectColor = {0.2f, 0.1f, 0.0f, 1.0f};
    text.Color = {1.0f, 1.0f, 1.0f, 0.5f};
    Draw(text);
    ASSERT_EQ(geometry.Positions().size(), 2U * plain);
    // All outlines first, then the letters, each outline a little larger than its letter.
    for (std::size_t i = 0; i < plain; ++i) EXPECT_EQ(geometry.Colors()[i], glm::vec4(0.2f, 0.1f, 0.0f, 0.5f));
    // The second half holds the letters in the label's own colour. In the first half the effect's
    // alpha is multiplied by the label's, 1.0 * 0.5 = 0.5, so a fading label takes its outline
    // with it.
    for (std::size_t i = plain; i < 2 * plain; ++i) EXPECT_EQ(geometry.Colors()[i], text.Color);
    // Vertices 0 and 1 of a quad differ in x by its width. The outline reaches out by OutlineWidth
    // on both sides, hence twice that in the difference.
    const float outlineWidth = geometry.Positions()[1].x - geometry.Positions()[0].x;
    const float letterWidth = geometry.Positions()[plain + 1].x - geometry.Positions()[plain].x;
    EXPECT_NEAR(outlineWidth - letterWidth, 2.0f * text.OutlineWidth, 2.0f);

    text.Effect = eng::TextEffect::Shadow;
    Draw(text);
    ASSERT_EQ(geometry.Positions().size(), 2U * plain);
    // A shadow is the same quad moved, not enlarged, so the first shadow vertex minus the first
    // letter vertex is exactly the offset.
    EXPECT_EQ(geometry.Positions()[0] - geometry.Positions()[plain], glm::vec3(text.ShadowOffset, 0.0f));
}

TEST_F(TextTest, RichTextColourTagsTintTheLettersBetweenAndOtherTagsStayAsWritten) {
    const glm::vec4 base{0.2f, 0.3f, 0.4f, 0.5f};
    struct Case {
        const char* text;
        // Per visible letter: the tint, or the label's colour for a negative alpha.
        std::vector<glm::vec4> letters;
    };
    // A negative alpha cannot be a real tint, so it can stand for "the label's own colour" in the
    // table.
    const glm::vec4 own(-1.0f);
    // A tag replaces the label's red, green and blue, while its alpha is multiplied by the label's
    // 0.5: six digits mean full alpha and give 0.5, and 80 gives 128 / 255 * 0.5, about 0.25. A
    // malformed tag counts letter by letter: the five-digit one has 14 characters, and the x makes
    // 15.
    const std::vector<Case> cases = {
        {"a<color=#FF0000>bc</color>d", {own, {1.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 0.0f, 0.5f}, own}},
        // Eight digits carry alpha; tags nest, and the inner one ends first.
        {"<color=#00FF0080>a<color=#0000FF>b</color>c</color>",
         {{0.0f, 1.0f, 0.0f, 128.0f / 255.0f * 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.0f, 128.0f / 255.0f * 0.5f}}},
        // Not a colour tag: shown as written, and a stray closing tag too.
        {"<b>", {own, own, own}},
        {"<color=#12345>x", std::vector<glm::vec4>(15, own)},
        {"x</color>", std::vector<glm::vec4>(9, own)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& text = MakeText(c.text, {2000.0f, 200.0f});
        text.RichText = true;
        text.Color = base;
        Draw(text);
        // Stops the test on a wrong count, since the loop below indexes four colours for each
        // expected letter.
        ASSERT_EQ(geometry.Colors().size(), c.letters.size() * 4U);
        for (std::size_t i = 0; i < c.letters.size(); ++i) {
            const glm::vec4 expected = c.letters[i].a < 0.0f ? base : c.letters[i];
            for (std::size_t k = 0; k < 4; ++k) {
                const glm::vec4 got = geometry.Colors()[i * 4 + k];
                EXPECT_NEAR(glm::distance(got, expected), 0.0f, 1e-5f) << "letter " << i;
            }
        }
    }
    // Without RichText the tags are letters like any other.
    Text& plain = MakeText("<color=#FF0000>a</color>", {2000.0f, 200.0f});
    Draw(plain);
    // The opening tag has 15 characters, the letter 1 and the closing tag 8, which makes 24 quads.
    EXPECT_EQ(geometry.Positions().size(), 24U * 4U);
}

TEST_F(TextTest, Utf8AndBadBytesDecodeWithoutLosingTheRest) {
    // The literal is split before the 5 because a hex escape takes in every hex digit that follows
    // it. The byte FF can never occur in valid UTF-8; it must turn into one replacement glyph and
    // leave the exclamation mark after it intact. The space adds no quad.
    Text& text = MakeText(
        "Caf\xC3\xA9 \xE2\x82\xAC"
        "5 \xFF!",
        {2000.0f, 200.0f});
    Draw(text);
    // C a f é € 5 (replacement) ! : eight visible glyphs on one line.
    EXPECT_EQ(geometry.Positions().size(), 8U * 4U);
    EXPECT_EQ(text.LineCount(), 1);
}

TEST_F(TextTest, AnUnchangedLabelKeepsItsLayout) {
    Text& text = MakeText("1250", {400.0f, 100.0f});
    Draw(text);
    // A copy, because the next Draw clears the geometry this comes from.
    const std::vector<glm::vec3> first = geometry.Positions();
    text.SetText("1250");
    Draw(text);
    EXPECT_EQ(geometry.Positions(), first);
    text.SetText("1251");
    Draw(text);
    EXPECT_NE(geometry.Positions(), first);
}

TEST_F(TextTest, AFullAtlasGrowsAndEveryGlyphStillDraws) {
    // A font of its own starts with an atlas that other tests have not filled or enlarged, and
    // growing it leaves the suite's font alone.
    const std::shared_ptr<eng::Font> own = eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf");
    Text& text = MakeText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {20000.0f, 400.0f}, 200.0f);
    text.Font = own;
    // Has to be read before Draw, which is what makes the atlas grow.
    const int before = own->Atlas().Size();
    Draw(text);
    EXPECT_GT(own->Atlas().Size(), before);
    EXPECT_EQ(geometry.Positions().size(), 52U * 4U);
    // Every quad's texture place belongs to the atlas as it is now: nothing stale.
    const std::vector<glm::vec2> uvs = geometry.Uvs();
    // This draw starts with the atlas already grown. Equal UVs mean the first draw, during which
    // the atlas changed size, already ended with places that fit the final one.
    Draw(text);
    EXPECT_EQ(geometry.Uvs(), uvs);
}

TEST(FontAtlasTest, InsertsUntilFullThenStartsOverLarger) {
    eng::FontAtlas atlas(64, 128);
    const std::vector<std::uint8_t> glyph(30 * 30, 200);
    // Two 30-pixel glyphs with their gaps fit across 64 pixels and a third does not, so two rows
    // of two make four.
    int placed = 0;
    while (atlas.Insert(30, 30, glyph.data(), 30)) ++placed;
    EXPECT_EQ(placed, 4);
    // The number must change on a reset, as places handed out earlier no longer hold.
    const auto generation = atlas.Generation();
    atlas.Reset(true);
    EXPECT_EQ(atlas.Size(), 128);
    EXPECT_NE(atlas.Generation(), generation);
    ASSERT_TRUE(atlas.Insert(30, 30, glyph.data(), 30));
    const eng::Image& image = atlas.GetTexture()->GetImage();
    EXPECT_EQ(image.width, 128);
    // White with the coverage as alpha, a clear gap round each glyph.
    EXPECT_EQ(image.pixels[(1 * 128 + 1) * 4 + 3], 200);
    // Pixel (1, 1) is the first glyph's first pixel, one in from the corner because of the gap. At
    // four bytes a pixel it starts at (128 + 1) * 4 = 516: red there, alpha at 519. Byte 3 is the
    // alpha of pixel (0, 0), inside the gap.
    EXPECT_EQ(image.pixels[(1 * 128 + 1) * 4 + 0], 255);
    EXPECT_EQ(image.pixels[3], 0);
    atlas.Reset(true);
    // The size is already at the limit of 128 given to the constructor, so asking for growth again
    // still resets but leaves the size as it is.
    EXPECT_FALSE(atlas.CanGrow());
    EXPECT_EQ(atlas.Size(), 128);
}

TEST(FontTest, LoadingFailuresNameTheFile) {
    const std::string missing = testing::TempDir() + "no-such-font.ttf";
    try {
        eng::Font::Load(missing);
        // Reached only if Load returned normally. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const eng::GfxError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    const ::TempDir dir;
    const std::string notAFont = (dir / "not-a-font.ttf").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(notAFont) << "plain text, not glyphs";
    try {
        eng::Font::Load(notAFont);
        FAIL() << "no error";
    } catch (const eng::GfxError& error) {
        EXPECT_NE(std::string(error.what()).find(notAFont), std::string::npos) << error.what();
    }
}

}  // namespace
