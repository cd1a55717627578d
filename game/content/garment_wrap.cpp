#include "game/content/garment_wrap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/mesh.h"
#include "game/content/character_shapes.h"

namespace dye {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRowStep = 0.005f;
constexpr float kFreeFall = 2.2f;
// Where a long sleeve's cuff falls on the forearm, short of the hand.
constexpr float kCuffAtForearm = 0.88f;
// The sleeve's cap over the shoulder: how far down it stands proud, and by how much.
constexpr float kCapLength = 0.07f;
constexpr float kCapFlare = 0.012f;

enum Piece { kTorso, kUpperRight, kUpperLeft, kLowerRight, kLowerLeft, kPieceCount };

// How far the cloth reaches from the centre line along a row before it first ends.
float Extent(const OutfitOutline& outline, float v) {
    float u = 0.5f;
    while (u < 1.0f && outline.Contains({u + kRowStep, v})) u += kRowStep;
    return u - 0.5f;
}

// Where the body of the shirt ends and its sleeves (or straps) begin.
struct Layout {
    float armpit = 0.0f;   // v of the armpit
    float bodyHalf = 0.0f; // body half width there
    bool sleeves = false;
    glm::vec2 root{0.0f};  // the right sleeve's root, at the shoulder seam
    glm::vec2 axis{1.0f, 0.0f};
    float rootHalf = 0.1f;
    float length = 0.0f;   // from the root to the cuff along the axis
};

Layout Measure(const OutfitOutline& outline) {
    Layout layout;
    const float centre = outline.BodyCentre().y;
    float previous = Extent(outline, centre);
    for (float v = centre + kRowStep; v < 1.0f; v += kRowStep) {
        const float extent = Extent(outline, v);
        if (extent > previous + 0.02f) {
            layout.sleeves = true;
            layout.armpit = v - kRowStep;
            layout.bodyHalf = previous;
            break;
        }
        previous = extent;
    }
    if (!layout.sleeves) {
        // Sleeveless: the armpit is the top of the widest part of the bodice, well above the hem's flare.
        for (float v = centre + 0.15f; v < 1.0f; v += kRowStep) {
            const float extent = Extent(outline, v);
            if (extent >= layout.bodyHalf - 0.002f) {
                layout.bodyHalf = std::max(layout.bodyHalf, extent);
                layout.armpit = v;
            }
        }
    }
    if (!layout.sleeves) return layout;
    const float seam = 0.5f + layout.bodyHalf + 0.01f;
    float low = 1.0f;
    float high = 0.0f;
    for (float v = layout.armpit; v < 1.0f; v += kRowStep) {
        if (!outline.Contains({seam, v})) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    layout.root = {0.5f + layout.bodyHalf, 0.5f * (low + high)};
    layout.rootHalf = std::max(0.5f * (high - low), 0.02f);
    float farthest = 0.0f;
    for (const glm::vec2 point : outline.Polygon()) farthest = std::max(farthest, point.x);
    glm::vec2 end(0.0f);
    int count = 0;
    for (const glm::vec2 point : outline.Polygon()) {
        if (point.x > farthest - 0.03f) {
            end += point;
            ++count;
        }
    }
    layout.axis = glm::normalize(end / static_cast<float>(count) - layout.root);
    for (const glm::vec2 point : outline.Polygon()) {
        if (point.x > seam) layout.length = std::max(layout.length, glm::dot(point - layout.root, layout.axis));
    }
    return layout;
}

// The torso's profile measured by length along it from the bottom, for draping over the shoulders.
class Profile {
public:
    explicit Profile(const std::vector<glm::vec2>& points) : points_(points) {
        lengths_.push_back(0.0f);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            lengths_.push_back(lengths_.back() + glm::length(points_[i] - points_[i - 1]));
        }
    }
    float LengthAt(float height) const {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            if (points_[i].y >= height) {
                const float t = (height - points_[i - 1].y) / std::max(points_[i].y - points_[i - 1].y, 1e-6f);
                return lengths_[i - 1] + t * (lengths_[i] - lengths_[i - 1]);
            }
        }
        return lengths_.back();
    }
    // (radius, height) at a length along the profile. Below her hips the cloth falls free rather
    // than wrapping, so a skirt hangs longer than it is wide.
    glm::vec2 At(float length) const {
        if (length <= 0.0f) return {points_.front().x, points_.front().y + length * kFreeFall};
        for (std::size_t i = 1; i < points_.size(); ++i) {
            if (lengths_[i] >= length) {
                const float t = (length - lengths_[i - 1]) / std::max(lengths_[i] - lengths_[i - 1], 1e-6f);
                return points_[i - 1] + t * (points_[i] - points_[i - 1]);
            }
        }
        return points_.back();
    }

private:
    std::vector<glm::vec2> points_;
    std::vector<float> lengths_;
};

// The point of the outline nearest to a point just outside it, so the garment's edge is the cut.
glm::vec2 OntoCloth(const OutfitOutline& outline, glm::vec2 uv) {
    const float distance = outline.Distance(uv);
    if (distance <= 0.0f) return uv;
    constexpr float h = 1e-3f;
    const glm::vec2 gradient((outline.Distance(uv + glm::vec2(h, 0.0f)) - outline.Distance(uv - glm::vec2(h, 0.0f))) / (2 * h),
                             (outline.Distance(uv + glm::vec2(0.0f, h)) - outline.Distance(uv - glm::vec2(0.0f, h))) / (2 * h));
    const float length = glm::length(gradient);
    return length > 1e-6f ? uv - gradient / length * distance : uv;
}

struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    std::map<std::pair<int, int>, std::uint32_t> front;
    std::map<std::pair<int, int>, std::uint32_t> back;
};

}  // namespace

GarmentWrap::Pieces GarmentWrap::Build(const OutfitOutline& outline, const Body& body) {
    const Layout layout = Measure(outline);
    const Profile profile(body.torsoProfile);
    const float armpitLength = profile.LengthAt(body.armpitHeight);
    // A long sleeve is stretched to end at her wrist, a short one keeps the flat shirt's length.
    const float reach = body.upperArmLength + kCuffAtForearm * body.forearmLength;
    const float flatLength = layout.length * body.scale;
    const float sleeveScale = flatLength > body.upperArmLength ? reach / std::max(layout.length, 1e-4f) : body.scale;
    const float sleeveLength = layout.length * sleeveScale;
    // Along the sleeve from its root, in world units.
    const auto alongSleeve = [&](glm::vec2 uv) {
        const glm::vec2 mirrored(0.5f + std::fabs(uv.x - 0.5f), uv.y);
        return std::max(glm::dot(mirrored - layout.root, layout.axis), 0.0f) * sleeveScale;
    };
    const float neckLength = profile.LengthAt(body.torsoProfile.back().y) - 0.01f;

    // The body's half width on a row: below the armpit the cloth up to its first edge (a long
    // sleeve hanging beside it is not body), above it the shoulder seam.
    const auto bodyHalf = [&](float v) { return v > layout.armpit ? layout.bodyHalf : Extent(outline, v) + 1e-3f; };
    const auto classify = [&](glm::vec2 uv) {
        const float off = std::fabs(uv.x - 0.5f);
        if (!layout.sleeves || off <= bodyHalf(uv.y)) return kTorso;
        const float along = alongSleeve(uv);
        const bool left = uv.x > 0.5f;
        if (along <= body.upperArmLength) return left ? kUpperLeft : kUpperRight;
        return left ? kLowerLeft : kLowerRight;
    };
    // Where a point of the flat shirt sits on her, in its piece's bone frame.
    const auto place = [&](Piece piece, glm::vec2 uv, bool onBack) {
        const float facing = onBack ? 1.0f : -1.0f;
        if (piece == kTorso) {
            const float row = std::min(uv.y, layout.armpit);
            const float half = uv.y > layout.armpit ? layout.bodyHalf : std::max(Extent(outline, row), layout.bodyHalf);
            const float angle = std::clamp((uv.x - 0.5f) / half, -1.0f, 1.0f) * 0.5f * kPi;
            const float flare = half / layout.bodyHalf;
            const glm::vec2 at = profile.At(std::min(armpitLength + (uv.y - layout.armpit) * body.scale, neckLength));
            const float radius = at.x * flare + body.clearance;
            return glm::vec3(radius * std::sin(angle), at.y, facing * radius * body.depth * std::cos(angle));
        }
        const float side = uv.x > 0.5f ? 1.0f : -1.0f;
        const glm::vec2 mirrored(0.5f + std::fabs(uv.x - 0.5f), uv.y);
        const glm::vec2 d = mirrored - layout.root;
        const float along = alongSleeve(uv);
        const float across = glm::dot(d, glm::vec2(-layout.axis.y, layout.axis.x));
        const float angle = std::clamp(across / layout.rootHalf, -1.0f, 1.0f) * 0.5f * kPi;
        // The root rises over the round of her shoulder and closes on its top, the cuff stays
        // where it was, and the cap stands a little proud, as a set-in sleeve does.
        const float lifted = along - body.armRadius * std::max(0.0f, 1.0f - along / std::max(sleeveLength, 1e-4f));
        const float cap = std::max(0.0f, 1.0f - along / kCapLength);
        const float full = body.armRadius + body.clearance + kCapFlare * cap * cap;
        const float above = std::max(0.0f, -lifted) / (body.armRadius + body.clearance);
        const float radius = full * std::sqrt(std::max(0.0f, 1.0f - above * above));
        const float down = piece == kUpperLeft || piece == kUpperRight ? lifted : lifted - body.upperArmLength;
        return glm::vec3(side * radius * std::sin(angle), -down, facing * radius * std::cos(angle));
    };

    std::array<Builder, kPieceCount> builders;
    const auto vertex = [&](Builder& builder, Piece piece, int i, int j, bool onBack) {
        auto& map = onBack ? builder.back : builder.front;
        const auto found = map.find({i, j});
        if (found != map.end()) return found->second;
        const glm::vec2 grid(static_cast<float>(i) / kCells, static_cast<float>(j) / kCells);
        const glm::vec2 uv = OntoCloth(outline, grid);
        const auto index = static_cast<std::uint32_t>(builder.positions.size());
        builder.positions.push_back(place(piece, uv, onBack));
        builder.uv.push_back(uv);
        map.emplace(std::make_pair(i, j), index);
        return index;
    };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const glm::vec2 centre((static_cast<float>(i) + 0.5f) / kCells, (static_cast<float>(j) + 0.5f) / kCells);
            if (!outline.Contains(centre)) continue;
            const Piece piece = classify(centre);
            Builder& builder = builders[piece];
            for (bool onBack : {false, true}) {
                const std::uint32_t a = vertex(builder, piece, i, j, onBack);
                const std::uint32_t b = vertex(builder, piece, i + 1, j, onBack);
                const std::uint32_t c = vertex(builder, piece, i + 1, j + 1, onBack);
                const std::uint32_t d = vertex(builder, piece, i, j + 1, onBack);
                // The back is the front seen from behind: its triangles turn the other way.
                if (onBack) {
                    builder.indices.insert(builder.indices.end(), {a, c, b, a, d, c});
                } else {
                    builder.indices.insert(builder.indices.end(), {a, b, c, a, c, d});
                }
            }
        }
    }
    const auto finish = [&](Piece piece) -> std::shared_ptr<eng::Mesh> {
        const Builder& builder = builders[piece];
        if (builder.indices.empty()) return nullptr;
        return eng::Mesh::Solid(outline.Outfit() + " garment " + std::to_string(piece), builder.positions,
                                CharacterShapes::SmoothNormals(builder.positions, builder.indices), builder.uv,
                                glm::vec4(1.0f), builder.indices);
    };
    Pieces pieces;
    pieces.torso = finish(kTorso);
    pieces.upperSleeve = {finish(kUpperRight), finish(kUpperLeft)};
    pieces.lowerSleeve = {finish(kLowerRight), finish(kLowerLeft)};
    return pieces;
}

}  // namespace dye
