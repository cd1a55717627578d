/*
 * Images are populated into a geometry buffer and checked by their bounds, covered area and UVs,
 * with no rendering. The fixture holds one image and one buffer; a test sets the image's type,
 * sprite and fill, calls Draw with the size it wants, and reads the buffer directly or through a
 * GeometryProbe. Linear and radial fills, nine-slice corners, shadow padding and aspect fitting
 * are covered this way, while the generated shape sprites are checked by their pixels and borders.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/texture.h"
#include "engine/ui/canvas_geometry.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "tests/ui_toolkit/geometry_probe.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::FillMethod;
using eng::FillOrigin;
using eng::ImageType;

constexpr float kPi = 3.14159265f;

class UiImageTest : public UiTest {
protected:
    // Draws the image alone in a rectangle centred on the origin, one unit a pixel.
    const eng::CanvasGeometry& Draw(eng::UiImage& image, glm::vec2 size) {
        // The buffer is reused for each case of a table, so leftovers from the previous case would
        // widen the bounds and add to the area.
        geometry.Clear();
        eng::Graphic::DrawState state;
        // The rectangle is given as corner and size: {100, 100} becomes {-50, -50, 100, 100}.
        // Expected coordinates in the tests are therefore relative to its centre.
        state.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        image.Populate(geometry, state);
        return geometry;
    }

    // Opaque white, four bytes a pixel; the tests that use it care about its size, not its
    // content.
    static std::shared_ptr<eng::Texture> Blank(int width, int height) {
        return std::make_shared<eng::Texture>(
            width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4U, 255));
    }

    // This initialiser needs the canvas, which exists by now because the base class constructor
    // runs before the members of this class are set up. The size given here does not affect the
    // tests' geometry, as Draw passes its own rectangle.
    eng::UiImage& image = *MakeImage("image", CanvasObject(), {100.0f, 100.0f});
    eng::CanvasGeometry geometry;
};

TEST_F(UiImageTest, LinearFillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        glm::vec2 min;
        glm::vec2 max;
    };
    // The kept part is measured from the origin's side: 0.3 from the left ends at -50 + 30 = -20,
    // and 0.75 from the bottom ends at -50 + 75 = 25. An amount over 1, such as 1.7, counts as 1.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, {-50.0f, -50.0f}, {-20.0f, 50.0f}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.3f, {20.0f, -50.0f}, {50.0f, 50.0f}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.75f, {-50.0f, -50.0f}, {50.0f, 25.0f}},
        {FillMethod::Vertical, FillOrigin::Top, 0.5f, {-50.0f, 0.0f}, {50.0f, 50.0f}},
        {FillMethod::Horizontal, FillOrigin::Left, 1.7f, {-50.0f, -50.0f}, {50.0f, 50.0f}},
    };
    image.Type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin) << " "
                                        << c.amount);
        image.Method = c.method;
        image.Origin = c.origin;
        image.FillAmount = c.amount;
        GeometryProbe probe(Draw(image, {100.0f, 100.0f}));
        EXPECT_NEAR(probe.Min().x, c.min.x, 1e-4f);
        EXPECT_NEAR(probe.Min().y, c.min.y, 1e-4f);
        EXPECT_NEAR(probe.Max().x, c.max.x, 1e-4f);
        EXPECT_NEAR(probe.Max().y, c.max.y, 1e-4f);
        // The texture is cut with the rectangle, not squeezed into it.
        const glm::vec2 uvMin = geometry.Uvs().front();
        // Vertices 0 and 2 are opposite corners of the quad, the lowest and the highest. For the
        // first case the upper u is (-20 + 50) / 100 = 0.3, so 30 percent of the width shows 30
        // percent of the texture.
        const glm::vec2 uvMax = geometry.Uvs()[2];
        EXPECT_NEAR(uvMin.x, (c.min.x + 50.0f) / 100.0f, 1e-5f);
        EXPECT_NEAR(uvMin.y, (c.min.y + 50.0f) / 100.0f, 1e-5f);
        EXPECT_NEAR(uvMax.x, (c.max.x + 50.0f) / 100.0f, 1e-5f);
        EXPECT_NEAR(uvMax.y, (c.max.y + 50.0f) / 100.0f, 1e-5f);
    }
}

TEST_F(UiImageTest, EmptyFillsDrawNothing) {
    image.Type = ImageType::Filled;
    // One linear and one radial method, as both must come out empty. A negative amount is treated
    // like zero, not as a fill from the other side.
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial360}) {
        image.Method = method;
        for (const float amount : {0.0f, -0.5f}) {
            image.FillAmount = amount;
            EXPECT_TRUE(Draw(image, {100.0f, 100.0f}).Positions().empty());
        }
    }
}

TEST_F(UiImageTest, RadialFillSweepsFromTheOriginSideInItsDirection) {
    struct Case {
        glm::vec2 size;
        float amount;
        FillOrigin origin;
        bool clockwise;
        float areaShare;
        glm::vec2 inside;
        glm::vec2 outside;
    };
    // The 0.9 case leaves out a triangle 50 high and 50 * tan(36 degrees) wide, which is tan(36
    // degrees) / 8 of the square, about 0.091, so the share is about 0.909. The eighth of a turn
    // on the wide rectangle is a 45-degree triangle of 50 * 50 / 2 = 1250 out of 20000, or 0.0625.
    const Case cases[] = {
        // A quarter from the bottom, clockwise (on a y-up screen): the lower-left quadrant.
        {{100, 100}, 0.25f, FillOrigin::Bottom, true, 0.25f, {-25, -25}, {25, -25}},
        {{100, 100}, 0.25f, FillOrigin::Bottom, false, 0.25f, {25, -25}, {-25, -25}},
        {{100, 100}, 0.25f, FillOrigin::Top, true, 0.25f, {25, 25}, {-25, 25}},
        {{100, 100}, 0.25f, FillOrigin::Left, true, 0.25f, {-25, 25}, {-25, -25}},
        {{100, 100}, 0.25f, FillOrigin::Right, true, 0.25f, {25, -25}, {25, 25}},
        {{100, 100}, 0.5f, FillOrigin::Bottom, true, 0.5f, {-25, 40}, {25, 40}},
        {{100, 100}, 0.125f, FillOrigin::Bottom, true, 0.125f, {-10, -45}, {-45, -10}},
        // The last tenth of a turn leaves a 36-degree wedge under the top edge.
        {{100, 100}, 0.9f, FillOrigin::Top, true, 1.0f - std::tan(0.2f * kPi) / 8.0f, {-40, 10}, {-5, 45}},
        {{100, 100}, 1.0f, FillOrigin::Top, true, 1.0f, {-49, 49}, {60, 0}},
        // The sweep is an angle, not a share of the area: on a wide rectangle an eighth of
        // a turn from the bottom covers a sixteenth.
        {{200, 100}, 0.125f, FillOrigin::Bottom, true, 0.0625f, {-20, -45}, {-60, -40}},
        {{200, 100}, 0.25f, FillOrigin::Bottom, true, 0.25f, {-90, -10}, {10, -10}},
    };
    image.Type = ImageType::Filled;
    image.Method = FillMethod::Radial360;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " from " << static_cast<int>(c.origin)
                                        << (c.clockwise ? " clockwise" : " anticlockwise"));
        image.FillAmount = c.amount;
        image.Origin = c.origin;
        image.Clockwise = c.clockwise;
        GeometryProbe probe(Draw(image, c.size));
        // The area alone cannot tell a sweep from its mirror image. The two points settle the
        // direction: one lies within the expected sweep and the other just outside it or on the
        // side it must not reach.
        EXPECT_NEAR(probe.Area(), c.areaShare * c.size.x * c.size.y, 1e-2f);
        EXPECT_TRUE(probe.Covers(c.inside));
        EXPECT_FALSE(probe.Covers(c.outside));
    }
}

TEST_F(UiImageTest, SlicedImagesKeepTheirCornersAndShrinkThemWhenTooSmall) {
    // A 40-pixel sprite with 10-pixel borders.
    image.Sprite = std::make_shared<eng::Sprite>(Blank(40, 40), eng::Rect{0, 0, 40, 40}, glm::vec4(10.0f));
    image.Type = ImageType::Sliced;
    struct Case {
        glm::vec2 size;
        float multiplier;
        float corner;
    };
    // The drawn corner is the border divided by the multiplier: 10 / 2 = 5. At a width of 15 two
    // corners of 10 do not fit, so each shrinks to 7.5 and the middle column has no width left.
    const Case cases[] = {{{200, 100}, 1.0f, 10.0f}, {{200, 100}, 2.0f, 5.0f}, {{15, 100}, 1.0f, 7.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        image.PixelsPerUnitMultiplier = c.multiplier;
        Draw(image, c.size);
        // A grid of four by four vertices makes nine quads, and two triangles each gives 9 * 6 =
        // 54 indices. The counts stay the same even when the middle column is empty.
        ASSERT_EQ(geometry.Positions().size(), 16U);
        ASSERT_EQ(geometry.Indices().size(), 54U);
        const float left = -c.size.x * 0.5f;
        EXPECT_NEAR(geometry.Positions()[0].x, left, 1e-4f);
        EXPECT_NEAR(geometry.Positions()[1].x, left + c.corner, 1e-4f);
        // Since left is negative, -left is the right edge. In the 15-wide case this and the vertex
        // before it both land on 0.
        EXPECT_NEAR(geometry.Positions()[2].x, -left - c.corner, 1e-4f);
        // The texture's border stays a quarter of it whatever the drawn size.
        EXPECT_NEAR(geometry.Uvs()[1].x, 0.25f, 1e-5f);
        // The borders sit at 10 and 30 of 40 pixels, so u is 0.25 and 0.75, and shrinking the
        // corners must not move them.
        EXPECT_NEAR(geometry.Uvs()[2].x, 0.75f, 1e-5f);
        EXPECT_NEAR(GeometryProbe(geometry).Area(), c.size.x * c.size.y, 1e-2f);
    }
}

TEST_F(UiImageTest, ShadowPaddingSpillsOutsideTheRectangle) {
    eng::ShapeSprites::Shadow shadow;
    shadow.Softness = 12.0f;
    shadow.Offset = {0.0f, -6.0f};
    image.Sprite = eng::ShapeSprites::RoundedRect(24.0f, shadow);
    image.Type = ImageType::Sliced;
    const glm::vec4 padding = image.Sprite->Padding();
    // The order is left, bottom, right, top. The softness gives 12 on each side, and the downward
    // offset adds 6 at the bottom. The top keeps its 12 instead of dropping to 6.
    EXPECT_EQ(padding, glm::vec4(12.0f, 18.0f, 12.0f, 12.0f));
    GeometryProbe probe(Draw(image, {300.0f, 200.0f}));
    // The padding is added outside the 300 by 200 rectangle, so the shape itself keeps the size
    // asked for and the shadow spills over: from (-162, -118) to (162, 112).
    EXPECT_EQ(probe.Min(), glm::vec2(-150.0f - padding.x, -100.0f - padding.y));
    EXPECT_EQ(probe.Max(), glm::vec2(150.0f + padding.z, 100.0f + padding.w));
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    image.Sprite = std::make_shared<eng::Sprite>(Blank(200, 100));
    image.PreserveAspect = true;
    // The sprite is twice as wide as high, so the width limits it: scaled by 0.5 it is 100 by 50,
    // centred with 25 units free above and below.
    GeometryProbe probe(Draw(image, {100.0f, 100.0f}));
    EXPECT_EQ(probe.Min(), glm::vec2(-50.0f, -25.0f));
    EXPECT_EQ(probe.Max(), glm::vec2(50.0f, 25.0f));
}

TEST_F(UiImageTest, ShapeSpritesAreWhiteShapesOnClearCorners) {
    const auto circle = eng::ShapeSprites::Circle(32.0f);
    const auto* texture = dynamic_cast<eng::Texture*>(circle->GetTexture().get());
    // The cast gives null when the sprite's texture is of another type, and the assertion stops
    // the test before the pointer is used.
    ASSERT_NE(texture, nullptr);
    const eng::Image& pixels = texture->GetImage();
    ASSERT_EQ(pixels.width, 32);
    // Rows are 32 pixels long, a width asserted just above, and the alpha is the fourth byte of a
    // pixel.
    const auto alpha = [&](int x, int y) { return pixels.pixels[(static_cast<std::size_t>(y) * 32 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(16, 16), 255);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(pixels.pixels[(16 * 32 + 16) * 4], 255);

    const auto pill = eng::ShapeSprites::Pill(60.0f);
    // Two round ends of 30 leave 2 units in the middle for slicing to stretch sideways. Top and
    // bottom borders use up the whole height of 60, so a pill has no middle row of its own.
    EXPECT_EQ(pill->ShapeSize(), glm::vec2(62.0f, 60.0f));
    EXPECT_EQ(pill->Border(), glm::vec4(30.0f));
}

}  // namespace
