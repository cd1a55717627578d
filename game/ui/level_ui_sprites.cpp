/*
 * Paints the sprites of the level controls, the hints and the switch from signed distances,
 * negative inside a shape and positive outside. Small helpers give the basic shapes; min joins
 * them, max cuts one out of another, and adding a width shrinks a shape to leave room for an
 * outline. SignedDistance::Cover turns a distance into a mixing weight or alpha, and colours are
 * laid from back to front. Each sprite hands SpritePainter::PaintWithShadow a colour function and
 * the distance of its silhouette. Coordinates start at the lower left corner with y pointing up.
 */
#include "game/ui/level_ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"
#include "engine/ui/sprite.h"
#include "game/ui/signed_distance.h"
#include "game/ui/sprite_painter.h"
#include "game/ui/ui_theme.h"

namespace dye {
namespace {

constexpr glm::vec3 kWhite{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 kSkin{1.0f, 0.88f, 0.78f};

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // Projects p onto the line through a and b and clamps to the segment, which gives the round
    // ends. The two points must differ, as their squared distance is the divisor.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // The half extent includes the rounding: the core box is shrunk by radius here and grown again
    // by the final subtraction. Outside the core the length term counts; inside it the min term
    // does, where both parts of q are negative.
    const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Scales with the button: a diameter of 210 gives 18.9 and an offset of -10.5, while the last
// value stays 0.24.
SpritePainter::Shadow ButtonShadow(float diameter) { return {diameter * 0.09f, {0.0f, -diameter * 0.05f}, 0.24f}; }

// A disc of `fill` with a white glyph whose distance (in units of the diameter, from the lower
// left corner) glyph(q) gives.
template <class Glyph>
std::shared_ptr<eng::Sprite> RoundButton(float diameter, glm::vec4 fill, Glyph glyph) {
    const float radius = diameter * 0.5f;
    const auto disc = [radius](glm::vec2 p) { return Circle(p, glm::vec2(radius), radius); };
    return SpritePainter::PaintWithShadow(
        glm::vec2(diameter), ButtonShadow(diameter),
        [=](glm::vec2 p) {
            const float inside = SignedDistance::Cover(disc(p));
            // A lighter rim on top gives the disc a little body.
            const float rim = SignedDistance::Cover(Circle(p, glm::vec2(radius, radius * 0.94f), radius * 0.95f));
            const glm::vec3 deep = glm::vec3(fill) * 0.82f;
            glm::vec3 color = glm::mix(deep, glm::vec3(fill), rim);
            // The glyph works in fractions of the diameter, so p is divided on the way in and the
            // distance multiplied on the way out, giving Cover the same units as for the disc. A
            // half stroke of 0.055 becomes 11.55 units at a diameter of 210.
            color = glm::mix(color, kWhite, SignedDistance::Cover(glyph(p / diameter) * diameter));
            return glm::vec4(color, inside);
        },
        disc);
}

}  // namespace

std::shared_ptr<eng::Sprite> LevelUiSprites::ConfirmButton(float diameter) {
    return RoundButton(diameter, UiTheme::kGreen, [](glm::vec2 q) {
        constexpr float kHalfStroke = 0.055f;
        // Both strokes end at (0.44, 0.36), so their round ends merge into the corner of the tick.
        return std::min(Capsule(q, {0.29f, 0.52f}, {0.44f, 0.36f}, kHalfStroke),
                        Capsule(q, {0.44f, 0.36f}, {0.72f, 0.65f}, kHalfStroke));
    });
}

std::shared_ptr<eng::Sprite> LevelUiSprites::ResetButton(float diameter) {
    return RoundButton(diameter, UiTheme::kCoral, [](glm::vec2 q) {
        constexpr float kRadius = 0.23f;
        constexpr float kHalfStroke = 0.05f;
        constexpr float kPi = 3.14159265f;
        // An arc open between 40 and 110 degrees, its arrow at the 40 degree end heading
        // anticlockwise into the gap.
        const glm::vec2 d = q - glm::vec2(0.5f);
        float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
        if (angle < 0.0f) angle += 360.0f;
        // Distance to a circle line of radius 0.23 less half the stroke: the band runs from 0.18
        // to 0.28.
        const float ring = std::abs(glm::length(d) - kRadius) - kHalfStroke;
        const auto at = [](float degrees) {
            const float a = degrees * kPi / 180.0f;
            return glm::vec2(std::cos(a), std::sin(a));
        };
        // Inside the gap the nearest arc end counts instead of the ring, which rounds off both
        // ends. At 75 degrees on the circle line the ring would give -0.05, but the ends are about
        // 0.138 away, so the result is 0.088 and the spot stays bare.
        const float arc = (angle > 40.0f && angle < 110.0f)
                              ? std::min(glm::length(q - (glm::vec2(0.5f) + at(40.0f) * kRadius)),
                                         glm::length(q - (glm::vec2(0.5f) + at(110.0f) * kRadius))) -
                                    kHalfStroke
                              : ring;
        const glm::vec2 normal = at(40.0f);
        // The normal turned a quarter anticlockwise. The arrow's tip lies 0.12 along it from the
        // arc's end, and its base, 0.24 wide, lies 0.03 behind.
        const glm::vec2 tangent(-normal.y, normal.x);
        const glm::vec2 end = glm::vec2(0.5f) + normal * kRadius;
        const float head = SignedDistance::Triangle(q, end + tangent * 0.12f, end - tangent * 0.03f + normal * 0.12f,
                                    end - tangent * 0.03f - normal * 0.12f);
        return std::min(arc, head);
    });
}

std::shared_ptr<eng::Sprite> LevelUiSprites::Hand(float height) {
    const float h = height;
    const glm::vec2 size(h * 2.0f / 3.0f, h);
    const float outline = h * 0.03f;
    // Everything in units of the height, the finger's tip at the top centre.
    const auto fist = [h](glm::vec2 p) {
        // The parts of the hand are measured in p / h and scaled back by h. The scale is the same
        // on both axes, so the results are still true distances and can be combined with outline,
        // which is in canvas units.
        const glm::vec2 q = p / h;
        float d = RoundedBox(q, {0.36f, 0.33f}, {0.23f, 0.19f}, 0.11f);
        for (const glm::vec2 knuckle : {glm::vec2(0.455f, 0.49f), glm::vec2(0.545f, 0.46f)}) {
            d = std::min(d, Circle(q, knuckle, 0.065f));
        }
        d = std::min(d, Capsule(q, {0.17f, 0.3f}, {0.075f, 0.43f}, 0.06f));
        return d * h;
    };
    // Stands at half the sprite's width of 2/3, and its top reaches 0.89 + 0.085 = 0.975 of the
    // height.
    const auto finger = [h](glm::vec2 p) { return Capsule(p / h, {0.333f, 0.42f}, {0.333f, 0.89f}, 0.085f) * h; };
    const auto cuff = [h](glm::vec2 p) { return RoundedBox(p / h, {0.37f, 0.1f}, {0.2f, 0.07f}, 0.04f) * h; };
    const auto shape = [=](glm::vec2 p) { return std::min({fist(p), finger(p), cuff(p)}); };
    return SpritePainter::PaintWithShadow(
        size, SpritePainter::Shadow{h * 0.05f, {h * 0.015f, -h * 0.03f}, 0.28f},
        [=](glm::vec2 p) {
            const glm::vec3 ink(UiTheme::kInk);
            const float all = shape(p);
            const float hand = std::min(fist(p), finger(p));
            // The finger stands in front of the fist, outlined on its own.
            glm::vec3 color = glm::mix(ink, kSkin, SignedDistance::Cover(fist(p) + outline));
            // Goes over the finished fist: ink across the whole finger, then skin inset by the
            // outline, which leaves a dark edge even where the finger crosses the fist.
            color = glm::mix(color, ink, SignedDistance::Cover(finger(p)));
            color = glm::mix(color, kSkin, SignedDistance::Cover(finger(p) + outline));
            // Creases between the folded fingers.
            const glm::vec2 q = p / h;
            for (const float x : {0.5f, 0.585f}) {
                const float crease = Capsule(q, {x, 0.42f}, {x, 0.5f}, 0.0f) * h - outline * 0.35f;
                // Only points deeper than the outline and right of 0.4 take a crease. This keeps
                // the lines off the ink edge and off nearly all of the finger, whose right side is
                // at 0.418.
                if (hand < -outline && q.x > 0.4f) color = glm::mix(color, ink, SignedDistance::Cover(crease) * 0.8f);
            }
            // Painted last to cover the foot of the fist: the cuff reaches up to 0.17 of the
            // height, the fist down to 0.14.
            const float sleeve = cuff(p);
            color = glm::mix(color, ink, SignedDistance::Cover(sleeve));
            color = glm::mix(color, glm::vec3(UiTheme::kOrange), SignedDistance::Cover(sleeve + outline));
            return glm::vec4(color, SignedDistance::Cover(all));
        },
        shape);
}

std::shared_ptr<eng::Sprite> LevelUiSprites::TapRing(float diameter) {
    const float radius = diameter * 0.5f;
    const auto ring = [radius](glm::vec2 p) {
        // The band covers 0.77 to 0.95 of the radius, for a diameter of 180 from 69.3 to 85.5
        // units, so it ends short of the sprite's edge.
        return std::abs(glm::length(p - glm::vec2(radius)) - radius * 0.86f) - radius * 0.09f;
    };
    return SpritePainter::PaintWithShadow(
        glm::vec2(diameter), SpritePainter::Shadow{radius * 0.1f, {0.0f, -radius * 0.04f}, 0.18f},
        [ring](glm::vec2 p) { return glm::vec4(kWhite, SignedDistance::Cover(ring(p))); }, ring);
}

std::shared_ptr<eng::Sprite> LevelUiSprites::SettingsButton(float diameter) {
    return RoundButton(diameter, UiTheme::kOrange, [](glm::vec2 q) {
        constexpr float kTeeth = 8.0f;
        const glm::vec2 d = q - glm::vec2(0.5f);
        const float radius = glm::length(d);
        // A disc whose edge steps out into the teeth, less the hole of its hub.
        const float angle = std::atan2(d.y, d.x);
        // The cosine peaks kTeeth times per turn, and the threshold of 0.2 makes each tooth about
        // 20 of its 45 degrees wide. kTeeth must be a whole number, or the pattern would break
        // where atan2 jumps from 180 to -180 degrees.
        const float tooth = std::cos(angle * kTeeth) > 0.2f ? 0.3f : 0.235f;
        const float outer = radius - tooth;
        const float hole = 0.09f - radius;
        // The larger distance wins, which cuts the hub out: at radius 0.05 outer is negative but
        // hole is 0.04, so the point stays bare.
        return std::max(outer, hole);
    });
}

std::shared_ptr<eng::Sprite> LevelUiSprites::CloseButton(float diameter) {
    return RoundButton(diameter, UiTheme::kCoral, [](glm::vec2 q) {
        constexpr float kHalfStroke = 0.055f;
        // The two diagonals cross at (0.5, 0.5), the centre of the disc.
        return std::min(Capsule(q, {0.33f, 0.33f}, {0.67f, 0.67f}, kHalfStroke),
                        Capsule(q, {0.33f, 0.67f}, {0.67f, 0.33f}, kHalfStroke));
    });
}

std::shared_ptr<eng::Sprite> LevelUiSprites::Switch(glm::vec2 size, bool on) {
    const float radius = size.y * 0.5f;
    const auto track = [=](glm::vec2 p) { return RoundedBox(p, size * 0.5f, size * 0.5f, radius); };
    // The knob sits one track radius from its end. A 100 by 50 switch has it at x 75 when on and
    // 25 when off, with a radius of 20 that leaves a rim of 5.
    const glm::vec2 knobCentre(on ? size.x - radius : radius, radius);
    const float knobRadius = radius * 0.8f;
    const glm::vec3 trackColor = on ? glm::vec3(UiTheme::kGreen) : glm::vec3(UiTheme::kTrack) * 0.92f;
    return SpritePainter::PaintWithShadow(
        size, SpritePainter::Shadow{size.y * 0.08f, {0.0f, -size.y * 0.05f}, 0.22f},
        [=](glm::vec2 p) {
            const float inside = SignedDistance::Cover(track(p));
            // A little depth: the track is darker under its top edge.
            const float lip = SignedDistance::Cover(RoundedBox(p, size * 0.5f - glm::vec2(0.0f, size.y * 0.04f),
                                                               size * 0.5f - glm::vec2(size.y * 0.04f), radius));
            // The lighter shape spans 0 to 0.92 of the height, so the darker colour is left along
            // the top.
            glm::vec3 color = glm::mix(trackColor * 0.82f, trackColor, lip);
            const float knobShade = SignedDistance::Cover(Circle(p, knobCentre - glm::vec2(0.0f, radius * 0.08f), knobRadius));
            // A half-strength shade slightly below the knob; the white knob painted next hides all
            // but a thin crescent under it.
            color = glm::mix(color, trackColor * 0.6f, knobShade * 0.5f);
            color = glm::mix(color, kWhite, SignedDistance::Cover(Circle(p, knobCentre, knobRadius)));
            return glm::vec4(color, inside);
        },
        track);
}

}  // namespace dye
