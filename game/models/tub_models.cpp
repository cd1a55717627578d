/*
 * Assembles the washing tubs as scene objects out of generated meshes. TubModels::Build picks a
 * tub function by item id and hands it a TubBuilder, which has already made the root object and
 * its controller. The function adds body parts and a deck as children of that root, then calls
 * Finish, which adds the water, splash and trigger volume, wires them to the controller and
 * returns it. Heights are in the model's space, with the table top at 0, so the profiles, decks
 * and water must agree on the same constants.
 */
#include "game/models/tub_models.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "game/content/tub_lathe.h"
#include "game/inventory/aquarium_inventory_item.h"
#include "game/workshop/aquarium_controller.h"

namespace dye {

namespace {

// Shared by the turned bodies, their decks and the water discs, so that their facets match. The
// wooden tub also relies on its being divisible by 2 slices times 4 tones.
constexpr int kSegments = 56;
constexpr float kCalmWaves = 0.02f;

// What sets one tub's water apart: its colour, whose alpha shows through blending, and the two
// durations that Finish copies to the controller.
struct Look {
    glm::vec4 water;
    float colorWaterDuration;
    float wavesDuration;
};

constexpr Look kPlasticLook{{0.55f, 0.86f, 0.95f, 0.55f}, 1.2f, 0.9f};
constexpr Look kWoodenLook{{0.45f, 0.72f, 0.76f, 0.62f}, 1.5f, 1.0f};
constexpr Look kEnamelLook{{0.62f, 0.87f, 0.98f, 0.5f}, 1.2f, 0.8f};
constexpr Look kGlassLook{{0.5f, 0.84f, 0.96f, 0.42f}, 1.0f, 0.8f};

constexpr glm::vec4 kPlastic{0.25f, 0.74f, 0.86f, 1.0f};
constexpr glm::vec4 kPlasticRim{0.45f, 0.86f, 0.93f, 1.0f};
constexpr glm::vec4 kStaveLight{0.78f, 0.53f, 0.3f, 1.0f};
constexpr glm::vec4 kStaveMid{0.7f, 0.45f, 0.24f, 1.0f};
constexpr glm::vec4 kStaveDark{0.62f, 0.39f, 0.2f, 1.0f};
constexpr glm::vec4 kEndGrain{0.86f, 0.66f, 0.42f, 1.0f};
constexpr glm::vec4 kIron{0.28f, 0.28f, 0.31f, 1.0f};
constexpr glm::vec4 kEnamel{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kEnamelRim{0.14f, 0.26f, 0.56f, 1.0f};
// The only body colour with an alpha below 1, which sends the glass parts down the transparent
// path in Part.
constexpr glm::vec4 kGlass{0.78f, 0.94f, 1.0f, 0.28f};
constexpr glm::vec4 kFrame{0.78f, 0.8f, 0.83f, 1.0f};
constexpr glm::vec4 kDeck{0.66f, 0.68f, 0.72f, 1.0f};
constexpr glm::vec4 kSplash{0.9f, 0.97f, 1.0f, 0.9f};

// Holds the root and controller of one tub while it is put together. Finish comes last and is
// called once, since each call adds another water surface, splash and trigger.
class TubBuilder {
public:
    TubBuilder(eng::Scene& scene, const AquariumInventoryItem& item, const std::shared_ptr<eng::Shader>& body,
               const std::shared_ptr<eng::Shader>& water)
        : scene_(scene), bodyShader_(body), waterShader_(water) {
        root_ = scene.CreateObject("Tub " + item.UniqueId);
        controller_ = root_->AddComponent<AquariumController>();
        // Keeps the item's address, not a copy, so the item has to outlive the controller's use of
        // it.
        controller_->AquariumInventoryItem = &item;
    }

    void Part(const std::string& name, std::shared_ptr<eng::Mesh> mesh, glm::vec3 position = glm::vec3(0.0f),
              glm::vec4 colour = glm::vec4(1.0f)) {
        // A material of its own for each part, so that the blending set for one below does not
        // spread to the others. Turned meshes carry their own colours and leave colour white;
        // boxes are tinted through it.
        auto material = std::make_shared<eng::Material>(bodyShader_);
        material->SetColor("_Color", colour);
        material->SetCull(eng::CullMode::Off);
        auto* renderer = AddRenderer(name, std::move(mesh), std::move(material), position);
        // See-through parts are blended and leave the depth buffer alone, so they do not hide what
        // is drawn behind them later. The material was moved into the renderer above, so it is
        // reached through SharedMaterial from here on.
        if (colour.a < 1.0f) {
            renderer->Queue = eng::RenderQueue::Transparent;
            renderer->SharedMaterial()->SetBlend(eng::BlendMode::Alpha);
            renderer->SharedMaterial()->SetDepthWrite(false);
        }
    }

    // The plate round a round body, from its outside at the table top to the deck's edges.
    void Deck(float bodyRadius, glm::vec4 colour) {
        auto material = std::make_shared<eng::Material>(bodyShader_);
        // White, because the deck's colour is already given to the collar mesh.
        material->SetColor("_Color", glm::vec4(1.0f));
        material->SetCull(eng::CullMode::Off);
        AddRenderer("Deck",
                    TubLathe::Collar(bodyRadius, TubModels::kDeckHalfSize, TubModels::kDeckTop, kSegments, colour),
                    std::move(material), glm::vec3(0.0f));
    }

    // The water surface, the splash on it, the trigger volume below it and the timings.
    AquariumController* Finish(std::shared_ptr<eng::Mesh> surface, glm::vec2 volume, const Look& look) {
        auto material = std::make_shared<eng::Material>(waterShader_);
        material->SetColor("_WaterColor", look.water);
        material->SetColor("_BaseColor1", glm::vec4(0.0f));
        material->SetColor("_BaseColor2", glm::vec4(0.0f));
        material->SetFloat("_ColorOveride", 0.0f);
        material->SetFloat("_WaveSize", kCalmWaves);
        material->SetBlend(eng::BlendMode::Alpha);
        material->SetDepthWrite(false);
        material->SetCull(eng::CullMode::Off);
        // Placed at the origin because the surface mesh already has its vertices at kWaterY. A
        // mesh built at height 0 would lie level with the table top.
        auto* water = AddRenderer("Water", std::move(surface), std::move(material), glm::vec3(0.0f));
        water->Queue = eng::RenderQueue::Transparent;
        controller_->WaterRenderer = water;

        eng::Object* splashObject = scene_.CreateObject("Splash", root_);
        splashObject->GetTransform().SetLocalPosition({0.0f, TubModels::kWaterY, 0.0f});
        auto* splash = splashObject->AddComponent<eng::ParticleSystem>();
        // Neither starts by itself nor repeats: the splash waits to be played through the
        // controller's SplashParticles.
        splash->PlayOnAwake = false;
        splash->Looping = false;
        splash->Duration = 0.5f;
        splash->RateOverTime = 0.0f;
        // With the steady rate at 0, all 70 particles come from this one burst at the start.
        splash->Bursts = {{0.0f, 70}};
        splash->StartLifetime = {0.45f, 0.8f};
        splash->StartSpeed = {1.6f, 3.2f};
        splash->StartSize = {0.05f, 0.12f};
        splash->StartColor = eng::ParticleColor::Between(kSplash, glm::vec4(look.water.r, look.water.g, look.water.b, 0.8f));
        splash->GravityModifier = 1.1f;
        splash->Shape.Type = eng::ParticleShape::Kind::Cone;
        // Grows with the tub: a volume 2 wide gives 0.7, the glass tank's 2.7 gives 0.945.
        splash->Shape.Radius = volume.x * 0.35f;
        splash->Shape.Angle = 35.0f;
        splash->SizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.4f}};
        splash->Rendering = eng::ParticleSystem::RenderMode::Stretched;
        splash->VelocityScale = 0.05f;
        controller_->SplashParticles = splash;

        auto* trigger = root_->AddComponent<eng::BoxCollider>();
        trigger->SetIsTrigger(true);
        // The box reaches from the bottom up to the water line: depth -0.3 + 0.95 = 0.65, centred
        // at -0.625. The second part of volume is the extent in z.
        const float depth = TubModels::kWaterY - TubModels::kBottomY;
        trigger->SetSize({volume.x, depth, volume.y});
        trigger->SetCenter({0.0f, (TubModels::kWaterY + TubModels::kBottomY) * 0.5f, 0.0f});

        controller_->ColorWaterDuration = look.colorWaterDuration;
        controller_->WavesDuration = look.wavesDuration;
        return controller_;
    }

private:
    // Hangs a new child with one mesh and one material under the root. The renderer is returned so
    // that Part and Finish can still change its queue.
    eng::MeshRenderer* AddRenderer(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                                   std::shared_ptr<eng::Material> material, glm::vec3 position) {
        eng::Object* object = scene_.CreateObject(name, root_);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    eng::Scene& scene_;
    std::shared_ptr<eng::Shader> bodyShader_;
    std::shared_ptr<eng::Shader> waterShader_;
    eng::Object* root_ = nullptr;
    AquariumController* controller_ = nullptr;
};

// A moulded basin: smooth walls that flare out to a thick rolled rim.
AquariumController* Plastic(TubBuilder& tub) {
    // Pairs of radius and height, in one unbroken line: from the axis under the floor, up the
    // outside, over the rim and down the inside back to the axis.
    const std::vector<glm::vec2> profile = {
        {0.0f, -1.02f}, {1.22f, -1.02f}, {1.4f, -0.9f},  {1.55f, -0.2f},  {1.62f, 0.0f},
        {1.69f, 0.03f}, {1.72f, 0.07f},  {1.68f, 0.09f}, {1.58f, 0.09f},  {1.52f, 0.06f},
        {1.48f, 0.0f},  {1.43f, -0.3f},  {1.34f, -0.82f}, {1.18f, -0.95f}, {0.0f, -0.95f}};
    // Points counted in the profile above. Point 4 (1.62, 0) and point 10 (1.48, 0) both lie at
    // table height, so the half-open range colours just what rises above the table. Adding or
    // removing points before them means shifting both.
    constexpr int rimFrom = 4;
    constexpr int rimTo = 10;
    tub.Part("Body", TubLathe::Turn(profile, kSegments, [](int, int point) {
                 return point >= rimFrom && point < rimTo ? kPlasticRim : kPlastic;
             }));
    // The same radius as the outer wall at height 0, so the deck meets the body without a gap. The
    // other round tubs follow this rule with 1.5 and 1.55.
    tub.Deck(1.62f, kPlasticRim);
    // At the water line the inner wall has radius 1.43, so a disc of 1.45 runs slightly into it
    // and leaves no gap. The square trigger, 2 by 2, has its corners at about 1.41 and so stays
    // within the wall at that height.
    return tub.Finish(TubLathe::Disc(1.45f, TubModels::kWaterY, kSegments), {2.0f, 2.0f}, kPlasticLook);
}

// Upright staves with their end grain showing on top, held by an iron hoop round the rim.
AquariumController* Wooden(TubBuilder& tub) {
    const std::vector<glm::vec2> profile = {
        {0.0f, -1.02f}, {1.3f, -1.02f}, {1.45f, -0.5f}, {1.5f, 0.0f},   {1.5f, 0.08f},
        {1.38f, 0.08f}, {1.38f, 0.0f},  {1.34f, -0.5f}, {1.22f, -0.94f}, {0.0f, -0.94f}};
    constexpr int slicesPerStave = 2;
    tub.Part("Staves", TubLathe::Turn(profile, kSegments, [](int slice, int point) {
                 // Point 4 starts the flat top between radius 1.5 and 1.38, where the staves are
                 // cut across.
                 if (point == 4) return kEndGrain;
                 // Slices 0 and 1 make stave 0, slices 2 and 3 stave 1, up to 28 staves from 56
                 // slices. The joint below covers points 5 to 7, the inner wall only.
                 const int stave = slice / slicesPerStave;
                 // A dark joint on the first slice of every stave.
                 if (slice % slicesPerStave == 0 && point >= 5 && point < 8) return kStaveDark;
                 // Four tones repeat seven times over 28 staves, so the sequence closes without a
                 // break where the last stave meets the first.
                 const glm::vec4 tones[] = {kStaveLight, kStaveMid, kStaveLight, kStaveDark};
                 return tones[stave % 4];
             }));
    // An open strip that starts and ends at the staves' radius of 1.5 and stands out from them by
    // 0.04.
    const std::vector<glm::vec2> hoop = {{1.5f, -0.05f}, {1.54f, -0.04f}, {1.54f, 0.05f}, {1.5f, 0.06f}};
    tub.Part("Hoop", TubLathe::Turn(hoop, kSegments, [](int, int) { return kIron; }));
    tub.Deck(1.5f, kStaveMid);
    return tub.Finish(TubLathe::Disc(1.36f, TubModels::kWaterY, kSegments), {1.9f, 1.9f}, kWoodenLook);
}

// A deep white bowl whose lip is rolled over and painted blue.
AquariumController* Enamel(TubBuilder& tub) {
    std::vector<glm::vec2> profile;
    constexpr int curve = 8;
    for (int i = 0; i <= curve; ++i) {
        // Sweeps a quarter ellipse, 1.5708 being close to half of pi: i = 0 gives (0, -0.92), i =
        // 4 about (1.10, -0.65) and i = 8 (1.55, 0).
        const float t = static_cast<float>(i) / curve;
        profile.push_back({1.55f * std::sin(t * 1.5708f), -0.92f + 0.92f * (1.0f - std::cos(t * 1.5708f))});
    }
    // The last outer point, index 8, begins the rim; after the five lip points rimTo is 14, the
    // first inner point. Both must be read at these moments, before and after the insert.
    const std::size_t rimFrom = profile.size() - 1;
    profile.insert(profile.end(), {{1.62f, 0.03f}, {1.66f, 0.07f}, {1.62f, 0.1f}, {1.54f, 0.09f}, {1.49f, 0.04f}});
    const std::size_t rimTo = profile.size();
    // Counts down so that the inside continues from the lip to the axis. Its floor is at -0.86,
    // which leaves 0.06 of thickness above the outer one.
    for (int i = curve; i >= 0; --i) {
        const float t = static_cast<float>(i) / curve;
        profile.push_back({1.47f * std::sin(t * 1.5708f), -0.86f + 0.86f * (1.0f - std::cos(t * 1.5708f))});
    }
    tub.Part("Bowl", TubLathe::Turn(profile, kSegments, [rimFrom, rimTo](int, int point) {
                 const auto index = static_cast<std::size_t>(point);
                 return index >= rimFrom && index < rimTo ? kEnamelRim : kEnamel;
             }));
    tub.Deck(1.55f, kEnamel);
    return tub.Finish(TubLathe::Disc(1.42f, TubModels::kWaterY, kSegments), {1.9f, 1.9f}, kEnamelLook);
}

// A rectangular tank of clear glass with a brushed metal frame round its top.
AquariumController* Glass(TubBuilder& tub) {
    constexpr glm::vec2 inner{3.0f, 2.5f};
    constexpr float wall = 0.06f;
    constexpr float height = 1.0f;
    // Walls are centred on the edges of inner and hang from the rim: with a height of 1 they span
    // -0.91 to 0.09.
    const float midY = TubModels::kRimTop - height * 0.5f;
    tub.Part("Floor", eng::PrimitiveMeshes::Box({inner.x, wall, inner.y}), {0.0f, TubModels::kRimTop - height, 0.0f},
             kGlass);
    tub.Part("WallFront", eng::PrimitiveMeshes::Box({inner.x, height, wall}), {0.0f, midY, -inner.y * 0.5f}, kGlass);
    tub.Part("WallBack", eng::PrimitiveMeshes::Box({inner.x, height, wall}), {0.0f, midY, inner.y * 0.5f}, kGlass);
    tub.Part("WallLeft", eng::PrimitiveMeshes::Box({wall, height, inner.y}), {-inner.x * 0.5f, midY, 0.0f}, kGlass);
    tub.Part("WallRight", eng::PrimitiveMeshes::Box({wall, height, inner.y}), {inner.x * 0.5f, midY, 0.0f}, kGlass);
    constexpr float bar = 0.1f;
    const float barY = TubModels::kRimTop - bar * 0.5f;
    // The front and back bars are longer by a bar at each end, 3.2 in all, and so cover the
    // corners; the side bars only span between them.
    tub.Part("FrameFront", eng::PrimitiveMeshes::Box({inner.x + bar * 2.0f, bar, bar}), {0.0f, barY, -inner.y * 0.5f},
             kFrame);
    tub.Part("FrameBack", eng::PrimitiveMeshes::Box({inner.x + bar * 2.0f, bar, bar}), {0.0f, barY, inner.y * 0.5f},
             kFrame);
    tub.Part("FrameLeft", eng::PrimitiveMeshes::Box({bar, bar, inner.y}), {-inner.x * 0.5f, barY, 0.0f}, kFrame);
    tub.Part("FrameRight", eng::PrimitiveMeshes::Box({bar, bar, inner.y}), {inner.x * 0.5f, barY, 0.0f}, kFrame);
    // The deck: a metal plate from the frame out over the opening's edges.
    constexpr float deck = TubModels::kDeckHalfSize;
    constexpr float top = TubModels::kDeckTop;
    // Width left between tank and deck edge: 1.8 - 1.25 = 0.55 at front and back, 1.8 - 1.5 = 0.3
    // at the sides. The side plates are only as long as inner.y, so the four plates meet without
    // overlapping.
    const float across = deck - inner.y * 0.5f;
    const float aside = deck - inner.x * 0.5f;
    tub.Part("DeckFront", eng::PrimitiveMeshes::Box({deck * 2.0f, top, across}),
             {0.0f, top * 0.5f, -(deck - across * 0.5f)}, kDeck);
    tub.Part("DeckBack", eng::PrimitiveMeshes::Box({deck * 2.0f, top, across}), {0.0f, top * 0.5f, deck - across * 0.5f},
             kDeck);
    tub.Part("DeckLeft", eng::PrimitiveMeshes::Box({aside, top, inner.y}), {-(deck - aside * 0.5f), top * 0.5f, 0.0f},
             kDeck);
    tub.Part("DeckRight", eng::PrimitiveMeshes::Box({aside, top, inner.y}), {deck - aside * 0.5f, top * 0.5f, 0.0f},
             kDeck);
    // One wall thickness less than inner, since half of each wall stands inside it: 2.94 by 2.44.
    // The vertices are then moved to the water line, as Finish expects.
    auto surface = eng::PrimitiveMeshes::Plane(inner.x - wall, inner.y - wall);
    std::vector<glm::vec3> positions = surface->Positions();
    for (glm::vec3& position : positions) position.y = TubModels::kWaterY;
    surface->SetPositions(positions);
    return tub.Finish(std::move(surface), {inner.x * 0.9f, inner.y * 0.9f}, kGlassLook);
}

}  // namespace

TubModels::TubModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> waterShader)
    : bodyShader_(std::move(bodyShader)), waterShader_(std::move(waterShader)) {}

AquariumController* TubModels::Build(eng::Scene& scene, const AquariumInventoryItem& item) const {
    TubBuilder tub(scene, item, bodyShader_, waterShader_);
    const std::string& id = item.UniqueId;
    if (id == "tub_wooden") return Wooden(tub);
    if (id == "tub_enamel") return Enamel(tub);
    if (id == "tub_glass") return Glass(tub);
    if (id != "tub_plastic") eng::Log::Error("TubModels: no model for tub '" + id + "', showing the plastic basin");
    // Reached by the plastic tub's own id and by unknown ones, so every id ends in a complete tub.
    return Plastic(tub);
}

}  // namespace dye
