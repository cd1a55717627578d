/*
 * Builds customer models out of simple shapes and keeps the costly parts shared. MakeParts turns a
 * CustomerLook into meshes, face textures and a wrapped garment for each outfit; PartsFor caches
 * that result by customer. Build then creates a bone hierarchy, hangs the pieces on it and fills
 * in the CustomerRig that the animator poses. Front is -z and the body stands on y = 0. Garments
 * are created along with the body but start inactive, and the returned model lists which of her
 * own clothes each outfit covers.
 */
#include "game/models/customer_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "game/content/character_shapes.h"
#include "game/content/face_painter.h"
#include "game/content/glow_painter.h"
#include "game/content/outfit_outline.h"
#include "game/models/customer_animator.h"
#include "game/models/customer_rig.h"

namespace dye {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Used for the head mesh and again for painting the face, so that the features land where the
// surface is. Hair and glasses are placed by hand around these radii and need adjusting if they
// change.
constexpr glm::vec3 kHeadRadii{0.235f, 0.222f, 0.225f};
constexpr float kTorsoDepth = 0.72f;
// Matches the leg lengths: 0.6 - 0.03 - 0.27 - 0.25 - 0.01 puts a shoe's centre at 0.04, and with
// its half height of 0.045 the sole meets the floor. Changing kThigh or kShin means changing this
// too.
constexpr float kHipHeight = 0.6f;
// The neck hangs from here down 0.07 to 0.40, inside the torso, which closes at 0.435. The head's
// underside is at 0.67 - 0.222 = 0.448, so both ends of the neck are buried and no gap shows.
constexpr float kNeckTop = 0.47f;
constexpr float kHeadCentre = 0.67f;
constexpr float kArmpit = 0.3f;
constexpr float kUpperArm = 0.2f;
constexpr float kForearm = 0.19f;
constexpr float kArmRadius = 0.047f;
constexpr float kThigh = 0.27f;
constexpr float kShin = 0.25f;
constexpr glm::vec4 kGold{0.96f, 0.78f, 0.3f, 1.0f};
constexpr glm::vec4 kLens{0.12f, 0.1f, 0.14f, 1.0f};
constexpr glm::vec4 kScarf{0.86f, 0.3f, 0.48f, 1.0f};
constexpr glm::vec4 kPhone{0.2f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec3 kGlowColour{1.0f, 0.66f, 0.18f};
// The halo stands this far behind her.
constexpr float kGlowBehind = 0.32f;
constexpr float kGlowHeight = 1.0f;

// The order carries meaning: each left bone directly follows its right one, so code can write
// kShoulderR + side with side 0 for right and 1 for left. kBoneCount sizes the array in Build and
// has to stay last.
enum Bone { kBody, kHips, kChest, kHead, kHeadWear, kSkirt, kShoulderR, kShoulderL, kElbowR, kElbowL, kLegR, kLegL,
            kKneeR, kKneeL, kBoneCount };

// What hides a piece when she puts on a shirt.
enum class Covered { Never, ByAnyShirt, ByDress };

// Proportions that vary with her build. The defaults are the average build, which is what FrameOf
// returns when no other case applies. The shoulder is a distance from the middle, the other two
// are factors.
struct Frame {
    float girth = 1.0f;
    float hip = 1.0f;
    float shoulder = 0.19f;
};

Frame FrameOf(CustomerLook::Build build) {
    switch (build) {
        case CustomerLook::Build::Slim: return {0.92f, 0.94f, 0.175f};
        case CustomerLook::Build::Curvy: return {1.07f, 1.16f, 0.2f};
        case CustomerLook::Build::Average: break;
    }
    return {};
}

// Her torso in her chest bone's frame, (radius, height) from the hips up to the neck.
std::vector<glm::vec2> TorsoProfile(const Frame& frame) {
    const std::vector<glm::vec2> base = {{0.15f, -0.055f}, {0.165f, -0.01f}, {0.16f, 0.06f}, {0.148f, 0.14f},
                                         {0.15f, 0.2f},    {0.162f, 0.27f},  {0.165f, 0.32f}, {0.155f, 0.36f},
                                         {0.125f, 0.395f}, {0.085f, 0.42f},  {0.05f, 0.432f}};
    std::vector<glm::vec2> profile;
    for (const glm::vec2 point : base) {
        // The hip factor is in full force at height 0 and below and fades to nothing at 0.16, so a
        // wide hip does not widen the chest. Curvy at 0.06 has a share of 0.625: 0.16 * 1.07 * (1
        // + 0.16 * 0.625) = 0.188. Heights are left alone, so the same height means the same place
        // on every build.
        const float hips = std::clamp((0.16f - point.y) / 0.16f, 0.0f, 1.0f);
        profile.emplace_back(point.x * frame.girth * (1.0f + (frame.hip - 1.0f) * hips), point.y);
    }
    return profile;
}

// The VIP's halo: a quad facing the camera round its centre, from her knees to above her head
// once placed.
std::shared_ptr<eng::Mesh> GlowQuad() {
    // Placed at kGlowHeight, the quad spans 0.25 to 1.75 in height, while her knees are at 0.3 and
    // the top of her head is near 1.49.
    constexpr float halfWidth = 0.62f;
    constexpr float bottom = -0.75f;
    constexpr float top = 0.75f;
    const std::vector<glm::vec3> positions = {
        {-halfWidth, bottom, 0.0f}, {halfWidth, bottom, 0.0f}, {halfWidth, top, 0.0f}, {-halfWidth, top, 0.0f}};
    const std::vector<glm::vec3> normals(4, glm::vec3(0.0f, 0.0f, -1.0f));
    const std::vector<glm::vec2> uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    // Wound to face -z, in agreement with the normals and with the side her face is on.
    const std::vector<std::uint32_t> indices = {0, 2, 1, 0, 3, 2};
    return eng::Mesh::Solid("vip glow", positions, normals, uv, glm::vec4(1.0f), indices);
}

// The profile's (radius, height) at a height between its points.
glm::vec2 ProfileAt(const std::vector<glm::vec2>& profile, float height) {
    // Expects heights in rising order. Between points it interpolates: on the average torso 0.25
    // lies 0.714 of the way from 0.2 to 0.27, giving radius 0.1586. Above the last point it
    // returns that point; below the first it extends the lowest segment. The small minimum avoids
    // dividing by zero when two points share a height.
    for (std::size_t i = 1; i < profile.size(); ++i) {
        if (profile[i].y >= height) {
            const float t = (height - profile[i - 1].y) / std::max(profile[i].y - profile[i - 1].y, 1e-6f);
            return profile[i - 1] + t * (profile[i] - profile[i - 1]);
        }
    }
    return profile.back();
}

}  // namespace

// Everything about one customer that does not depend on a scene, so several models of her can use
// the same set. It is filled once in MakeParts and read as const from then on.
struct CustomerModels::Parts {
    struct Piece {
        Bone bone;
        std::string name;
        std::shared_ptr<eng::Mesh> mesh;
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
        Covered covered = Covered::Never;
        bool head = false;
    };

    CustomerLook look;
    Frame frame;
    std::vector<Piece> pieces;
    std::array<std::shared_ptr<eng::Texture>, 3> faces;
    std::vector<std::pair<std::string, GarmentWrap::Pieces>> garments;

    // Leaves the head flag false. The face is the one piece that needs it set and is therefore
    // pushed straight into the list in AddBody.
    void Add(Bone bone, std::string name, std::shared_ptr<eng::Mesh> mesh, glm::vec3 position = glm::vec3(0.0f),
             glm::vec3 euler = glm::vec3(0.0f), Covered covered = Covered::Never) {
        pieces.push_back({bone, std::move(name), std::move(mesh), position, euler, covered, false});
    }
};

namespace {

using Parts = CustomerModels::Parts;

// Hair goes on the HeadWear bone, a child of the head, so it follows the head and can still be
// moved separately. Apart from the short crop, each style starts from a cap and a fringe and adds
// its own pieces.
void AddHair(Parts& parts) {
    const CustomerLook& look = parts.look;
    const glm::vec4 hair = look.hairColor;
    const auto blob = [&](const std::string& name, glm::vec3 radii) {
        return CharacterShapes::Ellipsoid(name, radii, hair, 18, 28);
    };
    // Returns before the shared cap and fringe, so the ShortCrop case in the switch below is there
    // just to make the switch complete.
    if (look.hair == CustomerLook::Hair::ShortCrop) {
        parts.Add(kHeadWear, "Hair", blob("crop", {0.245f, 0.238f, 0.245f}), {0.0f, 0.04f, 0.02f});
        parts.Add(kHeadWear, "Quiff", blob("quiff", {0.12f, 0.06f, 0.08f}), {0.05f, 0.2f, -0.12f}, {0.0f, 0.0f, -15.0f});
        return;
    }
    parts.Add(kHeadWear, "Hair", blob("cap", {0.254f, 0.25f, 0.252f}), {0.0f, 0.045f, 0.032f});
    // A side-swept fringe: the cap's front edge, softened.
    parts.Add(kHeadWear, "Fringe", blob("fringe", {0.17f, 0.07f, 0.08f}), {-0.06f, 0.15f, -0.155f}, {-20.0f, 0.0f, 12.0f});
    switch (look.hair) {
        case CustomerLook::Hair::Bob:
            parts.Add(kHeadWear, "Bob", blob("bob", {0.272f, 0.19f, 0.25f}), {0.0f, -0.05f, 0.085f});
            break;
        case CustomerLook::Hair::LongStraight:
            parts.Add(kHeadWear, "Long", blob("long", {0.25f, 0.36f, 0.12f}), {0.0f, -0.2f, 0.15f});
            for (float side : {-1.0f, 1.0f}) {
                parts.Add(kHeadWear, "Lock", blob("lock", {0.06f, 0.26f, 0.08f}), {side * 0.205f, -0.14f, 0.03f});
            }
            break;
        case CustomerLook::Hair::Ponytail:
            parts.Add(kHeadWear, "Tie", CharacterShapes::Ellipsoid("tie", glm::vec3(0.04f), look.accessoryColor),
                      {0.0f, 0.12f, 0.245f});
            parts.Add(kHeadWear, "Tail", blob("tail", {0.08f, 0.21f, 0.08f}), {0.0f, -0.06f, 0.31f}, {-18.0f, 0.0f, 0.0f});
            break;
        case CustomerLook::Hair::TwoBuns:
            for (float side : {-1.0f, 1.0f}) {
                parts.Add(kHeadWear, "Bun", blob("bun", glm::vec3(0.1f)), {side * 0.17f, 0.2f, 0.05f});
            }
            break;
        case CustomerLook::Hair::CurlyCloud: {
            // One mesh serves all the curls; the pieces differ in position alone.
            const auto curl = blob("curl", glm::vec3(0.1f));
            // Four rings climb from latitude -0.45 to 1.05 radians with 10, 8, 6 and 4 places,
            // fewer towards the crown where the circle is smaller. Each ring is shifted by half a
            // step against the one below, so the curls sit over the gaps. On ring 1, k = 0 points
            // 22.5 degrees off the front with z = -0.92 and is left out, while k = 1 has z = -0.38
            // and stays.
            for (int ring = 0; ring < 4; ++ring) {
                const float latitude = -0.45f + 0.5f * static_cast<float>(ring);
                const int count = 10 - 2 * ring;
                for (int k = 0; k < count; ++k) {
                    const float longitude = 2.0f * kPi * (static_cast<float>(k) + 0.5f * static_cast<float>(ring)) / count;
                    const glm::vec3 unit(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                         -std::cos(latitude) * std::cos(longitude));
                    // Her face stays clear.
                    if (unit.z < -0.55f && unit.y < 0.6f) continue;
                    parts.Add(kHeadWear, "Curl", curl, unit * 0.25f + glm::vec3(0.0f, 0.05f, 0.03f));
                }
            }
            break;
        }
        case CustomerLook::Hair::Braid: {
            const auto bead = blob("braid", glm::vec3(0.055f));
            // The beads are 0.076 apart in height and 0.11 across, so they overlap into one braid.
            // The last hangs at -0.40, with the bow just below it.
            for (int k = 0; k < 6; ++k) {
                const float t = static_cast<float>(k) / 5.0f;
                parts.Add(kHeadWear, "Braid", bead, {0.0f, -0.02f - 0.38f * t, 0.245f - 0.05f * t},
                          glm::vec3(0.0f), Covered::Never);
            }
            parts.Add(kHeadWear, "Bow", CharacterShapes::Ellipsoid("bow", {0.05f, 0.03f, 0.03f}, look.accessoryColor),
                      {0.0f, -0.45f, 0.19f});
            break;
        }
        case CustomerLook::Hair::ShortCrop: break;
    }
}

// Accessory and flourish are handled by separate switches, so a customer can wear one of each.
// Things at her face go on the head bone, things over her hair on HeadWear, the scarf on her
// chest.
void AddAccessories(Parts& parts) {
    const CustomerLook& look = parts.look;
    const auto sphere = [](const std::string& name, float radius, glm::vec4 color) {
        return CharacterShapes::Ellipsoid(name, glm::vec3(radius), color, 8, 12);
    };
    const auto bag = [&](glm::vec4 color) {
        // Strap and bag hang from the right shoulder bone and therefore swing with that arm. The
        // strap ends near -0.30, inside the bag, whose top is at about -0.255.
        parts.Add(kShoulderR, "Strap", CharacterShapes::Limb("strap", 0.009f, 0.33f, color), {0.0f, 0.03f, 0.0f},
                  {0.0f, 0.0f, 8.0f});
        parts.Add(kShoulderR, "Bag", CharacterShapes::Ellipsoid("bag", {0.1f, 0.085f, 0.045f}, color), {-0.06f, -0.34f, 0.0f},
                  {0.0f, 90.0f, 0.0f});
    };
    switch (look.accessory) {
        case CustomerLook::Accessory::Glasses:
            for (float side : {-1.0f, 1.0f}) {
                // A ring lies flat round y, so it is stood up by 90 degrees to face forward, then
                // turned 18 degrees outwards to follow the curve of the face.
                parts.Add(kHead, "Glasses", CharacterShapes::Ring("rim", 0.044f, 0.0065f, look.accessoryColor),
                          {side * 0.08f, -0.012f, -0.228f}, {90.0f, -side * 18.0f, 0.0f});
            }
            // A limb extends down from its origin. Turned by 90 degrees round z it runs towards
            // +x, so starting at -0.025 with a length of 0.05 centres it between the lenses.
            parts.Add(kHead, "Bridge", CharacterShapes::Limb("bridge", 0.005f, 0.05f, look.accessoryColor),
                      {-0.025f, -0.004f, -0.238f}, {0.0f, 0.0f, 90.0f});
            break;
        case CustomerLook::Accessory::Headband:
            parts.Add(kHeadWear, "Headband", CharacterShapes::Ring("band", 0.262f, 0.016f, look.accessoryColor),
                      {0.0f, 0.1f, 0.03f}, {22.0f, 0.0f, 0.0f});
            break;
        case CustomerLook::Accessory::Earrings:
            for (float side : {-1.0f, 1.0f}) {
                parts.Add(kHead, "Earring", sphere("earring", 0.02f, look.accessoryColor), {side * 0.232f, -0.08f, 0.01f});
            }
            break;
        case CustomerLook::Accessory::Bag: bag(look.accessoryColor); break;
        case CustomerLook::Accessory::None: break;
    }
    switch (look.flourish) {
        case CustomerLook::Flourish::SunglassesAndScarf:
            for (float side : {-1.0f, 1.0f}) {
                parts.Add(kHead, "Sunglasses", CharacterShapes::Ellipsoid("lens", {0.052f, 0.038f, 0.012f}, kLens, 8, 16),
                          {side * 0.08f, -0.008f, -0.232f}, {0.0f, -side * 18.0f, 0.0f});
            }
            parts.Add(kHead, "Bridge", CharacterShapes::Limb("bridge", 0.006f, 0.05f, kGold), {-0.025f, 0.0f, -0.24f},
                      {0.0f, 0.0f, 90.0f});
            parts.Add(kChest, "Scarf", CharacterShapes::Ring("scarf", 0.07f, 0.042f, kScarf), {0.0f, 0.43f, 0.0f});
            parts.Add(kChest, "ScarfEnd", CharacterShapes::Ellipsoid("scarf end", {0.045f, 0.11f, 0.03f}, kScarf),
                      {0.06f, 0.33f, -0.12f}, {0.0f, 0.0f, 10.0f});
            break;
        case CustomerLook::Flourish::TiaraAndGoldBag:
            parts.Add(kHeadWear, "Tiara", CharacterShapes::Ring("tiara", 0.2f, 0.012f, kGold), {0.0f, 0.2f, 0.0f},
                      {-12.0f, 0.0f, 0.0f});
            // Five jewels spread from -0.7 to 0.7 radians across the front. The middle one is
            // larger and pink; each step outwards sits 0.012 lower, so the heights go 0.245,
            // 0.233, 0.221.
            for (int k = -2; k <= 2; ++k) {
                const float angle = static_cast<float>(k) * 0.35f;
                parts.Add(kHeadWear, "Jewel", sphere("jewel", k == 0 ? 0.032f : 0.022f, k == 0 ? kScarf : kGold),
                          {0.2f * std::sin(angle), 0.245f - 0.012f * std::fabs(static_cast<float>(k)), -0.19f * std::cos(angle)});
            }
            bag(kGold);
            break;
        case CustomerLook::Flourish::None: break;
    }
}

// Clothes are copies of the torso's outline pushed outwards by fixed amounts: 0.006 for the pants,
// 0.012 for the top, 0.016 for the bib and straps. That order keeps a layer from showing through
// the one above it, so a new layer needs an offset of its own.
void AddBody(Parts& parts) {
    const CustomerLook& look = parts.look;
    const Frame& frame = parts.frame;
    const glm::vec4 skin = look.skin;
    const bool trousers = look.bottom == CustomerLook::Bottom::Trousers || look.bottom == CustomerLook::Bottom::Dungarees;
    std::vector<glm::vec2> torso = TorsoProfile(frame);
    std::vector<glm::vec2> closed = torso;
    // Points on the axis close the torso at both ends. They sit just beyond the first and last
    // heights, so the profile stays in rising order. The open version is kept for the clothes cut
    // from it.
    closed.insert(closed.begin(), glm::vec2(0.0f, -0.085f));
    closed.emplace_back(0.0f, 0.435f);
    // Below the waist the body is in her bottom's colour, as if she wore it over the skin.
    parts.Add(kChest, "Torso", CharacterShapes::Lathe("torso", closed, skin, kTorsoDepth));
    std::vector<glm::vec2> hips;
    // The pants reach up to 0.1 and narrow slightly at the edge, while the top starts at the 0.06
    // point, so the two overlap at the waist. They are never covered, so she is not left bare
    // below a short shirt.
    for (const glm::vec2 point : closed) {
        if (point.y <= 0.09f) hips.emplace_back(point.x + 0.006f, point.y);
    }
    hips.emplace_back(hips.back().x * 0.98f, 0.1f);
    parts.Add(kHips, "Pants", CharacterShapes::Lathe("pants", hips, look.bottomColor, kTorsoDepth));

    std::vector<glm::vec2> top;
    for (const glm::vec2 point : torso) {
        if (point.y >= 0.02f) top.emplace_back(point.x + 0.012f, point.y);
    }
    parts.Add(kChest, "Top", CharacterShapes::Lathe("top", top, look.top, kTorsoDepth, 24, false), glm::vec3(0.0f),
              glm::vec3(0.0f), Covered::ByAnyShirt);
    parts.Add(kChest, "Neck", CharacterShapes::Limb("neck", 0.046f, 0.07f, skin), {0.0f, kNeckTop, 0.0f});
    if (look.bottom == CustomerLook::Bottom::Dungarees) {
        // The bib is the dungarees' own front, cut from the same cloth as the legs and lying on
        // her chest over her top, so it reads as one garment and not a patch sewn on.
        constexpr float bibBottom = 0.0f;
        constexpr float bibTop = 0.25f;
        constexpr float bibHalfAngle = 0.78f;
        constexpr float lift = 0.016f;
        // Cuts the torso's outline between two heights and pushes it out. The ends are
        // interpolated, and the strict comparisons keep a profile point lying exactly on an end
        // from appearing twice. For the bib, 0 to 0.25, that gives both ends plus the points at
        // 0.06, 0.14 and 0.2.
        const auto slice = [&torso](float from, float to, float out) {
            std::vector<glm::vec2> piece{ProfileAt(torso, from)};
            for (const glm::vec2 point : torso) {
                if (point.y > from && point.y < to) piece.push_back(point);
            }
            piece.push_back(ProfileAt(torso, to));
            for (glm::vec2& point : piece) point.x += out;
            return piece;
        };
        parts.Add(kChest, "Bib",
                  CharacterShapes::Panel("bib", slice(bibBottom, bibTop, lift), look.bottomColor, kTorsoDepth, bibHalfAngle, 0.01f),
                  glm::vec3(0.0f), glm::vec3(0.0f), Covered::ByAnyShirt);
        // Straps and buttons share this angle, which lies inside the bib's half angle so that they
        // meet the cloth and not its edge.
        const float corner = bibHalfAngle * 0.7f;
        const glm::vec2 top = ProfileAt(torso, bibTop - 0.03f);
        const float onBib = top.x + lift + 0.01f;
        for (float side : {-1.0f, 1.0f}) {
            // From the bib's corner up over the shoulder, lying on her top.
            parts.Add(kChest, "Strap",
                      CharacterShapes::Panel("strap", slice(bibTop - 0.02f, 0.43f, lift), look.bottomColor, kTorsoDepth,
                                             0.1f, 0.008f, side * corner),
                      glm::vec3(0.0f), glm::vec3(0.0f), Covered::ByAnyShirt);
            // z takes the torso's flattening as well, otherwise the button would float in front of
            // the bib. On an average build the radius is 0.153 + 0.016 + 0.01 = 0.179, which puts
            // the button at x = 0.093 and z = -0.110.
            const glm::vec3 button(side * onBib * std::sin(corner), bibTop - 0.03f, -onBib * std::cos(corner) * kTorsoDepth);
            parts.Add(kChest, "Button", CharacterShapes::Ellipsoid("button", glm::vec3(0.014f), kGold, 6, 8), button,
                      glm::vec3(0.0f), Covered::ByAnyShirt);
        }
    }
    // Has its own bone so that it can move apart from the hips. It stays on under a shirt and is
    // listed as covered for the dress alone. The profile starts and ends on the axis, closing it
    // above and below.
    if (look.bottom == CustomerLook::Bottom::Skirt) {
        const float h = frame.hip;
        parts.Add(kSkirt, "Skirt",
                  CharacterShapes::Lathe("skirt", {{0.0f, 0.06f}, {0.168f * h, 0.06f}, {0.175f * h, 0.0f}, {0.21f * h, -0.1f},
                                                   {0.255f * h, -0.2f}, {0.27f * h, -0.235f}, {0.0f, -0.235f}},
                                         look.bottomColor, 0.82f),
                  glm::vec3(0.0f), glm::vec3(0.0f), Covered::ByDress);
    }

    // White, so the painted face texture keeps its own colours, skin included.
    const auto head = CharacterShapes::Ellipsoid("head", kHeadRadii, glm::vec4(1.0f), 24, 36);
    parts.pieces.push_back({kHead, "Face", head, glm::vec3(0.0f), glm::vec3(0.0f), Covered::Never, true});
    for (float side : {-1.0f, 1.0f}) {
        parts.Add(kHead, "Ear", CharacterShapes::Ellipsoid("ear", {0.03f, 0.05f, 0.035f}, skin, 8, 12),
                  {side * 0.228f, -0.02f, 0.01f});
    }

    // Side 0 is her right at -x, side 1 her left at +x, in the same order as the bones and the
    // rig's arrays.
    for (std::size_t side = 0; side < 2; ++side) {
        const float outward = side == 0 ? -1.0f : 1.0f;
        const auto shoulder = static_cast<Bone>(kShoulderR + side);
        const auto elbow = static_cast<Bone>(kElbowR + side);
        const auto leg = static_cast<Bone>(kLegR + side);
        const auto knee = static_cast<Bone>(kKneeR + side);
        // The upper arm tapers to 0.92 of its radius, which is where the forearm starts; thigh and
        // shin likewise meet at 0.052. Changing one end without the other leaves a step at the
        // joint.
        parts.Add(shoulder, "UpperArm", CharacterShapes::Limb("upper arm", kArmRadius, kUpperArm, skin, kArmRadius * 0.92f));
        parts.Add(shoulder, "Sleeve", CharacterShapes::Limb("sleeve", kArmRadius + 0.012f, 0.085f, look.top),
                  {0.0f, 0.005f, 0.0f}, glm::vec3(0.0f), Covered::ByAnyShirt);
        parts.Add(elbow, "Forearm", CharacterShapes::Limb("forearm", kArmRadius * 0.92f, kForearm, skin, kArmRadius * 0.8f));
        // A mitten with a thumb.
        parts.Add(elbow, "Hand", CharacterShapes::Ellipsoid("hand", {0.044f, 0.056f, 0.036f}, skin, 10, 14),
                  {0.0f, -kForearm - 0.035f, 0.0f});
        parts.Add(elbow, "Thumb", CharacterShapes::Ellipsoid("thumb", {0.016f, 0.028f, 0.016f}, skin, 8, 10),
                  {-outward * 0.008f, -kForearm - 0.02f, -0.035f}, {-25.0f, 0.0f, 0.0f});
        parts.Add(leg, "Thigh",
                  CharacterShapes::Limb("thigh", 0.064f * frame.hip, kThigh, trousers ? look.bottomColor : skin, 0.052f));
        if (look.bottom == CustomerLook::Bottom::Shorts) {
            parts.Add(leg, "Shorts", CharacterShapes::Limb("shorts", 0.072f * frame.hip, 0.11f, look.bottomColor), {0.0f, 0.01f, 0.0f});
        }
        parts.Add(knee, "Shin", CharacterShapes::Limb("shin", 0.052f, kShin, trousers ? look.bottomColor : skin, 0.043f));
        parts.Add(knee, "Shoe", CharacterShapes::Ellipsoid("shoe", {0.058f, 0.045f, 0.095f}, look.shoes, 10, 14),
                  {0.0f, -kShin - 0.01f, -0.035f});
    }
    // Build recognises this piece by the name "Phone" to hand it to the rig and hide it, so the
    // name must not change on one side alone.
    parts.Add(kElbowL, "Phone", CharacterShapes::Ellipsoid("phone", {0.032f, 0.058f, 0.008f}, kPhone, 8, 12),
              {0.0f, -kForearm - 0.06f, -0.045f}, {-20.0f, 0.0f, 0.0f});
}

}  // namespace

// Makes what the customers have in common: materials, the glow quad and the animator controller. A
// null shader leaves its materials null, and Build then skips assigning them. No customer's parts
// are made yet.
CustomerModels::CustomerModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> garmentShader,
                               std::shared_ptr<eng::Shader> glowShader)
    : glowMesh_(GlowQuad()), animator_(CustomerAnimator::Build()) {
    if (glowShader) {
        glow_ = std::make_shared<eng::Material>(std::move(glowShader));
        glow_->SetColor("_Color", glm::vec4(1.0f));
        glow_->SetTexture("_MainTex", std::make_shared<eng::Texture>(GlowPainter::Paint(kGlowColour, 192, 256)));
        glow_->SetBlend(eng::BlendMode::Alpha);
        glow_->SetDepthWrite(false);
    }
    if (bodyShader) {
        // The shader is copied here because the head's material still needs it; the move has to
        // stay with the last use. The head has a separate material since it is the one that shows
        // a face texture.
        body_ = std::make_shared<eng::Material>(bodyShader);
        body_->SetColor("_Color", glm::vec4(1.0f));
        body_->SetCull(eng::CullMode::Off);
        head_ = std::make_shared<eng::Material>(std::move(bodyShader));
        head_->SetColor("_Color", glm::vec4(1.0f));
    }
    if (garmentShader) {
        garment_ = std::make_shared<eng::Material>(std::move(garmentShader));
        garment_->SetFloat("_OverlayOpacity", 0.0f);
        garment_->SetCull(eng::CullMode::Off);
    }
    // One empty slot for each known customer. PartsFor fills a slot on first use, so customers who
    // never appear cost nothing.
    for (std::string_view id : CustomerLook::kCustomers) slots_.push_back({id, {}});
}

// Does the expensive work: shapes, three painted faces and a garment for each outfit. Look and
// frame are set first because the steps after them read both.
std::shared_ptr<const CustomerModels::Parts> CustomerModels::MakeParts(std::string_view id) {
    auto parts = std::make_shared<Parts>();
    parts->look = CustomerLook::ForCustomer(id);
    parts->frame = FrameOf(parts->look.build);
    AddBody(*parts);
    AddHair(*parts);
    AddAccessories(*parts);
    // The index doubles as the painter's expression here and as the position in the rig's Faces
    // later, so the orders have to agree.
    for (std::size_t face = 0; face < parts->faces.size(); ++face) {
        parts->faces[face] = std::make_shared<eng::Texture>(
            FacePainter::Paint(parts->look, kHeadRadii, static_cast<FacePainter::Expression>(face)));
    }
    // The wrap gets the same torso outline, flattening and arm measures as the body itself, so
    // garments fit her build. Anything that changes the body's shape has to reach this struct as
    // well.
    GarmentWrap::Body body;
    body.torsoProfile = TorsoProfile(parts->frame);
    body.depth = kTorsoDepth;
    body.armpitHeight = kArmpit;
    body.armRadius = kArmRadius;
    body.upperArmLength = kUpperArm;
    body.forearmLength = kForearm;
    body.clearance = 0.014f;
    body.scale = 0.62f;
    for (std::string_view outfit : OutfitOutline::kOutfits) {
        parts->garments.emplace_back(std::string(outfit), GarmentWrap::Build(OutfitOutline::ForOutfit(outfit), body));
    }
    return parts;
}

CustomerModels::~CustomerModels() = default;

// Finds or makes the parts of a customer. An unknown id is logged and shown as the first customer.
// The method is const but still updates the cache.
std::shared_ptr<const CustomerModels::Parts> CustomerModels::PartsFor(std::string_view id) const {
    auto slot = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& known) { return known.id == id; });
    if (slot == slots_.end()) {
        slot = slots_.begin();
        eng::Log::Error("CustomerModels: no customer \"" + std::string(id) + "\", showing " + std::string(slot->id));
    }
    // The slot does not own the parts, so lock gives null once nobody holds them any more and they
    // are made again. The local pointer keeps a new set alive until the caller has it.
    std::shared_ptr<const Parts> parts = slot->parts.lock();
    if (!parts) {
        parts = MakeParts(slot->id);
        slot->parts = parts;
    }
    // Reached on a hit as well as after making a new set, so repeated requests are passed on too.
    recent_.Keep(parts);
    return parts;
}

// Works in a fixed order: bones first, because pieces and garments are attached to them, then the
// body's pieces, then the garments. The caller gets the root, the animator and, by outfit, the
// lists of renderers to switch when she changes clothes.
CustomerModels::Model CustomerModels::Build(eng::Scene& scene, std::string_view id) const {
    const std::shared_ptr<const Parts> held = PartsFor(id);
    const Parts& parts = *held;
    const Frame& frame = parts.frame;
    Model model;
    model.root = scene.CreateObject("Customer " + std::string(parts.look.id));
    auto* rig = model.root->AddComponent<CustomerRig>();
    model.animator = model.root->AddComponent<eng::Animator>();
    model.animator->SetController(animator_);

    std::array<eng::Object*, kBoneCount> bones{};
    // Creates a bone under its parent and returns its transform along with its rest position for
    // the rig. The parent must have been created before, as its entry is null until then. The body
    // is the exception: it goes under the root and its parent argument is ignored.
    const auto bone = [&](Bone which, const char* name, Bone parent, glm::vec3 position) {
        eng::Object* object = scene.CreateObject(name, which == kBody ? model.root : bones[parent]);
        object->GetTransform().SetLocalPosition(position);
        bones[which] = object;
        return CustomerRig::Bone{&object->GetTransform(), position};
    };
    rig->Body = bone(kBody, "Body", kBody, glm::vec3(0.0f));
    rig->Hips = bone(kHips, "Hips", kBody, {0.0f, kHipHeight, 0.0f});
    // Sits at the same point as the hips, so the torso's heights count from there, yet turns
    // separately.
    rig->Chest = bone(kChest, "Chest", kHips, glm::vec3(0.0f));
    rig->Head = bone(kHead, "Head", kChest, {0.0f, kHeadCentre, 0.0f});
    rig->HeadWear = bone(kHeadWear, "HeadWear", kHead, glm::vec3(0.0f));
    rig->Skirt = bone(kSkirt, "Skirt", kHips, glm::vec3(0.0f));
    for (std::size_t side = 0; side < 2; ++side) {
        const float outward = side == 0 ? -1.0f : 1.0f;
        const auto s = static_cast<Bone>(side);
        // Girth widens the shoulders along with the torso, so the arms keep to its side: 0.19 for
        // an average build, 0.2 * 1.07 = 0.214 for a curvy one.
        rig->Shoulders[side] = bone(static_cast<Bone>(kShoulderR + s), "Shoulder", kChest,
                                    {outward * frame.shoulder * frame.girth, 0.35f, 0.0f});
        rig->Elbows[side] = bone(static_cast<Bone>(kElbowR + s), "Elbow", static_cast<Bone>(kShoulderR + s),
                                 {0.0f, -kUpperArm, 0.0f});
        rig->Legs[side] = bone(static_cast<Bone>(kLegR + s), "Leg", kHips, {outward * 0.078f * frame.hip, -0.03f, 0.0f});
        rig->Knees[side] = bone(static_cast<Bone>(kKneeR + s), "Knee", static_cast<Bone>(kLegR + s), {0.0f, -kThigh, 0.0f});
    }

    if (parts.look.IsVip()) {
        // Beside the body rather than on it, so it follows her walk but never turns edge-on.
        eng::Object* glow = scene.CreateObject("Glow", model.root);
        // The rest position is given to the rig too, like a bone's. Customers who are not VIPs
        // leave the rig's Glow untouched.
        const glm::vec3 rest(0.0f, kGlowHeight, kGlowBehind);
        glow->GetTransform().SetLocalPosition(rest);
        auto* renderer = glow->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(glowMesh_);
        renderer->Queue = eng::RenderQueue::Transparent;
        if (glow_) renderer->SetSharedMaterial(glow_);
        rig->Glow = {&glow->GetTransform(), rest};
    }

    for (const Parts::Piece& piece : parts.pieces) {
        eng::Object* object = scene.CreateObject(piece.name, bones[piece.bone]);
        object->GetTransform().SetLocalPosition(piece.position);
        object->GetTransform().SetLocalEulerAngles(piece.euler);
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(piece.mesh);
        // The rig needs this renderer to change her expression. It is recorded even without a
        // material, so a model that draws nothing is still complete.
        if (piece.head) {
            if (head_) renderer->SetSharedMaterial(head_);
            rig->HeadRenderer = renderer;
        } else if (body_) {
            renderer->SetSharedMaterial(body_);
        }
        if (piece.name == "Phone") {
            rig->Phone = object;
            object->SetActive(false);
        }
        // Files the renderer under each outfit that hides it. A top ends up in the list of every
        // outfit, a skirt just in the one for "dress", and a piece that is never covered in none.
        for (std::string_view outfit : OutfitOutline::kOutfits) {
            if (piece.covered == Covered::ByAnyShirt || (piece.covered == Covered::ByDress && outfit == "dress")) {
                model.ownClothes[std::string(outfit)].push_back(renderer);
            }
        }
    }
    // The faces hold her parts: they live as long as a model of her does.
    for (std::size_t face = 0; face < parts.faces.size(); ++face) {
        // The pointer refers to one texture but shares ownership of the whole Parts. While a rig
        // holds it, the slot's lock in PartsFor succeeds, and a second model of the same customer
        // reuses the parts instead of making them again.
        rig->Faces[face] = std::shared_ptr<eng::Texture>(held, parts.faces[face].get());
    }

    // Creates the garments of all outfits up front, so a change of clothes is a matter of
    // switching objects on and off.
    for (const auto& [outfit, wrap] : parts.garments) {
        std::vector<eng::MeshRenderer*>& pieces = model.garments[outfit];
        const auto add = [&](const std::shared_ptr<eng::Mesh>& mesh, Bone parent) {
            // A wrap may lack a piece, such as a lower sleeve; it then gets no object and no entry
            // in the list.
            if (!mesh) return;
            eng::Object* object = scene.CreateObject("Garment " + outfit, bones[parent]);
            auto* renderer = object->AddComponent<eng::MeshRenderer>();
            renderer->SetMesh(mesh);
            if (garment_) renderer->SetSharedMaterial(garment_);
            // She starts out in her own clothes. Showing a garment also means hiding the renderers
            // listed for that outfit in ownClothes, or the two would overlap.
            object->SetActive(false);
            pieces.push_back(renderer);
        };
        add(wrap.torso, kChest);
        // Sleeves come in two halves, one on the shoulder bone and one on the elbow bone, so that
        // they bend with the arm.
        for (std::size_t side = 0; side < 2; ++side) {
            add(wrap.upperSleeve[side], static_cast<Bone>(kShoulderR + side));
            add(wrap.lowerSleeve[side], static_cast<Bone>(kElbowR + side));
        }
    }
    return model;
}

}  // namespace dye
