/*
 * Draws a rectangle as a sprite or plain colour: whole, as a nine-part grid with fixed borders, or
 * cut to a fill amount. Populate settles the texture, the texture window and the final rectangle,
 * then hands them to one of the shape helpers. The helpers work in local coordinates and send
 * vertices through Emitter, which applies the screen matrix, colour and effect.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/gfx/texture.h"
#include "engine/ui/canvas_geometry.h"

namespace eng {
namespace {

// Turns local points into batch vertices with one colour and effect.
struct Emitter {
    // The geometry and the matrix are held by reference, so an emitter must not outlive the
    // Populate call that builds it.
    CanvasGeometry& out;
    const glm::mat4& toScreen;
    glm::vec4 color;
    glm::vec2 effect;

    std::uint32_t Vertex(glm::vec2 local, glm::vec2 uv) const {
        return out.AddVertex(glm::vec2(toScreen * glm::vec4(local, 0.0f, 1.0f)), uv, color, effect);
    }

    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) const {
        const std::uint32_t a = Vertex(min, uvMin);
        const std::uint32_t b = Vertex({max.x, min.y}, {uvMax.x, uvMin.y});
        const std::uint32_t c = Vertex(max, uvMax);
        const std::uint32_t d = Vertex({min.x, max.y}, {uvMin.x, uvMax.y});
        out.AddQuad(a, b, c, d);
    }
};

// The sprite's shape fitted inside the rectangle with its proportions, centred.
Rect FitAspect(const Rect& rect, glm::vec2 shape) {
    // A shape without extent has no proportions to keep, and returning early avoids dividing by
    // zero.
    if (shape.x <= 0.0f || shape.y <= 0.0f) return rect;
    // The smaller ratio is the one that fits both ways. A 50 by 50 shape in a 200 by 100 rectangle
    // takes min(4, 2) = 2 and becomes 100 by 100, with 50 free on either side.
    const float scale = std::min(rect.width / shape.x, rect.height / shape.y);
    const glm::vec2 size = shape * scale;
    const glm::vec2 centre = rect.Center();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Builds a 4 by 4 grid of shared vertices and joins them into nine quads. The same border, ordered
// left, bottom, right, top, gives positions through unitsPerPixel and texture coordinates through
// the texture size. The sprite must have a texture.
void Sliced(const Emitter& emit, const Rect& rect, const Sprite& sprite, float unitsPerPixel, glm::vec2 uvMin,
            glm::vec2 uvMax) {
    const glm::vec4 border = sprite.Border();
    const glm::vec2 textureSize(static_cast<float>(std::max(sprite.GetTexture()->Width(), 1)),
                                static_cast<float>(std::max(sprite.GetTexture()->Height(), 1)));
    // Borders larger than the rectangle shrink together, so small pills stay round.
    glm::vec2 low(border.x * unitsPerPixel, border.y * unitsPerPixel);
    glm::vec2 high(border.z * unitsPerPixel, border.w * unitsPerPixel);
    for (int axis = 0; axis < 2; ++axis) {
        const float span = axis == 0 ? rect.width : rect.height;
        const float sum = low[axis] + high[axis];
        // Each axis is handled by itself. Borders of 20 and 20 in a width of 30 are scaled by 0.75
        // to 15 and 15, leaving a middle column of no width. Texture coordinates stay as they are,
        // so the corners are squeezed, not cropped.
        if (sum > span && sum > 0.0f) {
            low[axis] *= span / sum;
            high[axis] *= span / sum;
        }
    }
    const std::array<float, 4> xs{rect.x, rect.x + low.x, rect.x + rect.width - high.x, rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + low.y, rect.y + rect.height - high.y, rect.y + rect.height};
    // Insets are fractions of the whole texture: a border of 16 on a texture 256 wide moves the
    // coordinate by 0.0625.
    const std::array<float, 4> us{uvMin.x, uvMin.x + border.x / textureSize.x, uvMax.x - border.z / textureSize.x,
                                  uvMax.x};
    const std::array<float, 4> vs{uvMin.y, uvMin.y + border.y / textureSize.y, uvMax.y - border.w / textureSize.y,
                                  uvMax.y};
    std::array<std::uint32_t, 16> vertices{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = emit.Vertex({xs[column], ys[row]}, {us[column], vs[row]});
        }
    }
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const std::size_t corner = row * 4 + column;
            // Lower left, lower right, upper right, upper left. The middle cell starts at corner 5
            // and uses 5, 6, 10, 9.
            emit.out.AddQuad(vertices[corner], vertices[corner + 1], vertices[corner + 5], vertices[corner + 4]);
        }
    }
}

// Cuts the rectangle and its texture window by the same fraction, so the picture is cropped, not
// squeezed. Axis 0 is x and 1 is y.
void LinearFill(const Emitter& emit, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, float amount, int axis,
                bool fromHighEnd) {
    glm::vec2 min = rect.Min();
    glm::vec2 max = rect.Max();
    glm::vec2 uvLow = uvMin;
    glm::vec2 uvHigh = uvMax;
    if (fromHighEnd) {
        // For x from 0 to 200 and amount 0.25, the low edge moves to 150, and a window of 0 to 1
        // then starts at 0.75.
        min[axis] = max[axis] - (max[axis] - min[axis]) * amount;
        uvLow[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * amount;
    } else {
        max[axis] = min[axis] + (max[axis] - min[axis]) * amount;
        uvHigh[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * amount;
    }
    emit.Quad(min, max, uvLow, uvHigh);
}

// A fan from the centre over the part of the rectangle swept from the origin side's
// middle through amount of a full turn.
void RadialFill(const Emitter& emit, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, float amount,
                FillOrigin origin, bool clockwise) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kTurn = 2.0f * kPi;
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    // Finds where a ray from the centre leaves the rectangle: the nearer of the vertical and
    // horizontal edges. With halves of 100 and 50 at 45 degrees the distances are about 141 and
    // 71, so the point lies 50, 50 from the centre. A direction almost parallel to an edge gets
    // infinity for it, which the minimum discards.
    const auto boundary = [&](float angle) {
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        const float tx =
            std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : std::numeric_limits<float>::infinity();
        const float ty =
            std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : std::numeric_limits<float>::infinity();
        return centre + direction * std::min(tx, ty);
    };
    const auto uvAt = [&](glm::vec2 point) {
        return uvMin + (point - rect.Min()) / glm::vec2(rect.width, rect.height) * (uvMax - uvMin);
    };

    // Angles run counterclockwise from the positive x axis with y upwards.
    float start = 0.0f;
    switch (origin) {
        case FillOrigin::Bottom: start = -0.5f * kPi; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = 0.5f * kPi; break;
        case FillOrigin::Left: start = kPi; break;
    }
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTurn;

    // Corners inside the sweep, in the order the sweep reaches them.
    const float cornerAngle = std::atan2(half.y, half.x);
    std::array<float, 4> progress{};
    std::size_t cornerCount = 0;
    for (const float angle : {cornerAngle, kPi - cornerAngle, -kPi + cornerAngle, -cornerAngle}) {
        // Distance from the start in the direction of the sweep, brought into one turn. fmod keeps
        // the sign, hence the correction. On a square filled clockwise from the left, the upper
        // left corner gives -(3/4 pi - pi) = pi / 4.
        float along = std::fmod(direction * (angle - start), kTurn);
        if (along < 0.0f) along += kTurn;
        // The start and end points are emitted separately below, so a corner lying exactly on
        // either is not needed.
        if (along <= 0.0f || along >= sweep) continue;
        std::size_t place = cornerCount++;
        // An insertion sort: later corners shift up to make room, so progress stays ascending.
        for (; place > 0 && progress[place - 1] > along; --place) progress[place] = progress[place - 1];
        progress[place] = along;
    }

    const std::uint32_t hub = emit.Vertex(centre, uvAt(centre));
    glm::vec2 point = boundary(start);
    std::uint32_t previous = emit.Vertex(point, uvAt(point));
    // One triangle per corner and a last one up to the sweep's end. Without the corner points, a
    // triangle would cut straight across a corner. Half of a square from the left passes corners
    // at pi / 4 and 3/4 pi and makes three triangles.
    for (std::size_t i = 0; i <= cornerCount; ++i) {
        const float along = i < cornerCount ? progress[i] : sweep;
        point = boundary(start + direction * along);
        const std::uint32_t next = emit.Vertex(point, uvAt(point));
        emit.out.AddTriangle(hub, previous, next);
        previous = next;
    }
}

}  // namespace

void UiImage::Populate(CanvasGeometry& out, const DrawState& state) {
    Rect rect = state.rect;
    const glm::vec4 color = DrawColor(state);
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    // A sprite whose texture is absent is treated like no sprite and drawn as plain colour.
    const eng::Sprite* sprite = Sprite && Sprite->GetTexture() ? Sprite.get() : nullptr;
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    if (Type == ImageType::Filled && amount <= 0.0f) return;

    glm::vec2 uvMin(0.0f);
    glm::vec2 uvMax(1.0f);
    float unitsPerPixel = 1.0f;
    if (sprite) {
        out.SetTexture(sprite->GetTexture());
        uvMin = sprite->UvMin();
        uvMax = sprite->UvMax();
        // The multiplier has a floor of 0.001, so zero or a negative value cannot reach the
        // division.
        unitsPerPixel = 1.0f / (sprite->PixelsPerUnit() * std::max(PixelsPerUnitMultiplier, 1e-3f));
        // Fitting comes before padding, because it is the sprite's shape that must fit; the
        // padding then extends outside the fitted rectangle. Plain colour has no shape and fills
        // the whole rectangle.
        if (PreserveAspect && Type != ImageType::Sliced) rect = FitAspect(rect, sprite->ShapeSize());
        const glm::vec4 padding = sprite->Padding() * unitsPerPixel;
        // Padding is ordered left, bottom, right, top: the corner moves out by the first two, and
        // the size grows by both sides.
        rect = {rect.x - padding.x, rect.y - padding.y, rect.width + padding.x + padding.z,
                rect.height + padding.y + padding.w};
    } else {
        out.SetTexture(Texture::White());
    }

    const Emitter emit{out, state.toScreen, color, state.effect};
    switch (Type) {
        case ImageType::Simple: emit.Quad(rect.Min(), rect.Max(), uvMin, uvMax); break;
        case ImageType::Sliced:
            // This test also guards the dereference of sprite; without a sprite or a border the
            // image is one stretched quad.
            if (sprite && sprite->HasBorder()) {
                Sliced(emit, rect, *sprite, unitsPerPixel, uvMin, uvMax);
            } else {
                emit.Quad(rect.Min(), rect.Max(), uvMin, uvMax);
            }
            break;
        case ImageType::Filled:
            switch (Method) {
                case FillMethod::Horizontal:
                    // Any origin but Right fills from the left, Bottom and Top included.
                    LinearFill(emit, rect, uvMin, uvMax, amount, 0, Origin == FillOrigin::Right);
                    break;
                case FillMethod::Vertical:
                    // Likewise, any origin but Top fills from the bottom, including the default
                    // Left.
                    LinearFill(emit, rect, uvMin, uvMax, amount, 1, Origin == FillOrigin::Top);
                    break;
                case FillMethod::Radial360: RadialFill(emit, rect, uvMin, uvMax, amount, Origin, Clockwise); break;
            }
            break;
    }
}

}  // namespace eng
