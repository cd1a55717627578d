/*
 * Paints item icons and keeps them as sprites by item id. The constructor sets up one Kind per
 * catalogue list, each pairing a way to list its items with a painter; For finds the kind that
 * holds an item, runs its painter and caches the result. PaintInBackground runs the same painters
 * on a worker, and only the finished image comes back to be made a texture. The cache, icons_, is
 * touched by For, ForId and the jobs' second half, not by the painting half. Write paints
 * everything afresh to files and leaves the cache alone.
 */
#include "game/models/item_icons.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/routine/worker_thread.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "game/content/icon_rasterizer.h"
#include "game/content/item_icon_painter.h"
#include "game/content/outfit_icon_painter.h"
#include "game/content/outfit_outline.h"
#include "game/inventory/item_catalogue.h"
#include "game/models/bottle_models.h"
#include "game/models/shirt_wardrobe.h"
#include "game/models/tie_patterns.h"
#include "game/models/tub_models.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/tool_controller.h"

namespace dye {

namespace {

constexpr glm::vec4 kOutfitColor{0.98f, 0.97f, 0.95f, 1.0f};
// A model's icon keeps this share of its side free all round, for its rim and shadow.
constexpr float kModelMargin = 0.08f;
constexpr float kRimPixels = 3.0f;
// The tie's sample pattern is shown on this outfit when the catalogue makes it with the tie.
constexpr const char* kTieShowcase = "tshirt";

template <class T>
std::vector<const IInventoryItem*> ItemsOf(const InventoryItemCollection<T>& collection) {
    return {collection.Items.begin(), collection.Items.end()};
}

// The parts of a built model as the icon draws them: every active renderer's mesh in its colour
// (the material's tint, or the water's), see-through where the scene draws it so.
void AddRenderers(IconRasterizer& sketch, const eng::Object& root, std::string_view skipPrefix = {}) {
    std::vector<eng::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    for (eng::MeshRenderer* renderer : renderers) {
        if (!renderer->GetMesh()) continue;
        // The prefix is matched against the renderer's own object, so a child of a skipped part is
        // still drawn unless its name starts the same way.
        if (!skipPrefix.empty() && renderer->GetObject().Name().starts_with(skipPrefix)) continue;
        glm::vec4 colour(1.0f);
        if (const std::shared_ptr<eng::Material>& material = renderer->SharedMaterial()) {
            if (material->HasProperty("_Color")) colour = material->GetColor("_Color");
            // A water colour replaces the tint when a material has both.
            if (material->HasProperty("_WaterColor")) colour = material->GetColor("_WaterColor");
        }
        // An opaque tint is lowered to 0.999, so a part from the transparent queue is never handed
        // over as fully solid.
        if (renderer->Queue == eng::RenderQueue::Transparent) colour.a = std::min(colour.a, 0.999f);
        sketch.Add({renderer->GetMesh().get(), renderer->GetTransform().LocalToWorld(), colour});
    }
}

eng::Image PaintBottle(const ItemCatalogue& catalogue, const BottleInventoryItem& item, int pixels) {
    const BottleModels models(nullptr, nullptr);
    eng::Scene scene(1);
    ToolController* bottle = models.Build(scene, item);
    eng::Object& root = bottle->GetObject();
    // Upright, as it stands on the shelf, not leaning as the hand holds it.
    root.FindChild("Shape")->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const eng::MeshRenderer& body = *bottle->Renderer;
    // Measures the body in world space, after the upright rotation is set, because the liquid's
    // fill line below is given as a height there.
    float low = 1e9f;
    float high = -1e9f;
    for (const glm::vec3& p : body.GetMesh()->Positions()) {
        const float y = (body.GetTransform().LocalToWorld() * glm::vec4(p, 1.0f)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    const glm::vec4 dye = catalogue.GetPaints().Paints.empty() ? glm::vec4(1.0f) : catalogue.GetPaints().Paints.front()->ColorToPaint;
    IconRasterizer sketch(10.0f, 0.0f);
    // The last value is the fill height: the middle of the body plus a share of its height. A body
    // from 0 to 2 is filled to 1 + 2 * kFillAboveMiddle.
    sketch.Add({bottle->LiquidRenderer->GetMesh().get(), bottle->LiquidRenderer->GetTransform().LocalToWorld(), dye,
                (low + high) * 0.5f + BottleModels::kFillAboveMiddle * (high - low)});
    // Fainter than on the table, where the light through it does the same: the dye reads at icon size.
    sketch.Add({body.GetMesh().get(), body.GetTransform().LocalToWorld(), glm::vec4(1.0f, 1.0f, 1.0f, 0.6f)});
    const eng::MeshRenderer* cap = root.FindChild("Shape")->FindChild("Cap")->GetComponent<eng::MeshRenderer>();
    sketch.Add({cap->GetMesh().get(), cap->GetTransform().LocalToWorld(), BottleModels::kCapColor});
    return ItemIconPainter::WithRim(sketch.Paint(pixels, kModelMargin), kRimPixels);
}

eng::Image PaintTub(const AquariumInventoryItem& item, int pixels) {
    const TubModels models(nullptr, nullptr);
    eng::Scene scene(1);
    AquariumController* tub = models.Build(scene, item);
    IconRasterizer sketch(30.0f, 20.0f);
    // The deck is the table's, round the sink: the icon shows the tub alone.
    AddRenderers(sketch, tub->GetObject(), "Deck");
    return ItemIconPainter::WithRim(sketch.Paint(pixels, kModelMargin), kRimPixels);
}

eng::Image PaintTie(const ItemCatalogue& catalogue, const IInventoryItem& tie, int pixels) {
    std::string outfit;
    for (const ItemCatalogue::ModelPair& pair : catalogue.GetModels()) {
        if (pair.Tie != &tie) continue;
        // The first outfit paired with the tie is taken, unless the showcase is among them: for
        // dress then tshirt the result is tshirt, and for tshirt then dress it stays tshirt.
        if (outfit.empty() || pair.Outfit->UniqueId == kTieShowcase) outfit = pair.Outfit->UniqueId;
    }
    const OutfitOutline outline = OutfitOutline::ForOutfit(outfit.empty() ? kTieShowcase : outfit);
    const ShirtWardrobe wardrobe(nullptr, nullptr);
    const TShirtTemplate* model = wardrobe.Find(outfit, tie.GetUniqueId());
    if (!model) return OutfitIconPainter::Paint(outline, pixels, kOutfitColor);
    return OutfitIconPainter::Paint(outline, pixels, DyeTiePattern(*model, pixels));
}

}  // namespace

// The painters hold the catalogue by pointer, so it must outlive this object and its queued jobs.
// The order of the kinds matters when ids repeat, as Find takes the first match.
ItemIcons::ItemIcons(const ItemCatalogue& catalogue) : alive_(std::make_shared<std::atomic<bool>>(true)) {
    // Each painter reads the catalogue only and builds what it draws in its own scene, so any
    // thread may run it.
    const ItemCatalogue* c = &catalogue;
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetOutfits()); }, [](const IInventoryItem& item, int pixels) {
                                   return OutfitIconPainter::Paint(OutfitOutline::ForOutfit(item.GetUniqueId()), pixels,
                                                                   kOutfitColor);
                               }});
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetDyes()); }, [c](const IInventoryItem& item, int pixels) {
                                   glm::vec4 colour(1.0f);
                                   // A dye with no paint data stays white; if several match, the
                                   // last one wins.
                                   for (const PaintToolData* paint : c->GetPaints().Paints) {
                                       if (paint->InventoryItem == &item) colour = paint->ColorToPaint;
                                   }
                                   return ItemIconPainter::Drop(colour, pixels);
                               }});
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetTies()); },
                               [c](const IInventoryItem& item, int pixels) { return PaintTie(*c, item, pixels); }});
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetBands()); }, [c](const IInventoryItem& item, int pixels) {
                                   glm::vec4 colour(1.0f);
                                   for (const BandColorData* band : c->GetBandColors().Bands) {
                                       if (band->InventoryItem == &item) colour = band->BandColor;
                                   }
                                   return ItemIconPainter::Band(colour, pixels);
                               }});
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetBottles()); }, [c](const IInventoryItem& item, int pixels) {
                                   // The cast relies on a painter being given only members of its
                                   // own kind's list, which For, PaintInBackground and Write keep
                                   // to.
                                   return PaintBottle(*c, static_cast<const BottleInventoryItem&>(item), pixels);
                               }});
    catalogueKinds_.push_back({[c] { return ItemsOf(c->GetAquariums()); }, [](const IInventoryItem& item, int pixels) {
                                   return PaintTub(static_cast<const AquariumInventoryItem&>(item), pixels);
                               }});
}

// The flag falls before the worker goes, so jobs not yet started return nothing, and a hand-back
// that runs later stops before it touches this object.
ItemIcons::~ItemIcons() {
    *alive_ = false;
    worker_.reset();
}

// Looks for the very object first, then for its id, so a separate item with a known id gets the
// icon of the one held. The member found is returned, not the argument, because the painter's cast
// depends on it.
ItemIcons::Found ItemIcons::Find(const IInventoryItem& item) const {
    for (const std::vector<Kind>* kinds : {&catalogueKinds_, &addedKinds_}) {
        for (const Kind& kind : *kinds) {
            for (const IInventoryItem* member : kind.items()) {
                if (member == &item) return {member, &kind};
            }
        }
    }
    return Find(item.GetUniqueId());
}

// Catalogue kinds come before added ones, so an id used in both belongs to the catalogue. No match
// gives two nulls.
ItemIcons::Found ItemIcons::Find(const std::string& id) const {
    for (const std::vector<Kind>* kinds : {&catalogueKinds_, &addedKinds_}) {
        for (const Kind& kind : *kinds) {
            for (const IInventoryItem* member : kind.items()) {
                if (member->GetUniqueId() == id) return {member, &kind};
            }
        }
    }
    return {};
}

// emplace leaves an existing entry as it is, so callers check icons_ first; otherwise the sprite
// returned would differ from the one kept.
std::shared_ptr<eng::Sprite> ItemIcons::Keep(const std::string& id, eng::Image image) {
    auto sprite = std::make_shared<eng::Sprite>(std::make_shared<eng::Texture>(std::move(image)));
    icons_.emplace(id, sprite);
    return sprite;
}

std::shared_ptr<eng::Sprite> ItemIcons::For(const IInventoryItem& item) {
    const std::string& id = item.GetUniqueId();
    const auto found = icons_.find(id);
    if (found != icons_.end()) return found->second;
    const Found owner = Find(item);
    if (!owner.kind) {
        // The disc is cached like any icon, so a kind added afterwards does not replace it: add
        // kinds before their items are asked for.
        std::shared_ptr<eng::Sprite> disc = eng::ShapeSprites::Circle(static_cast<float>(kPixels));
        icons_.emplace(id, disc);
        return disc;
    }
    return Keep(id, owner.kind->paint(*owner.item, kPixels));
}

std::shared_ptr<eng::Sprite> ItemIcons::ForId(const std::string& id) {
    const auto found = icons_.find(id);
    if (found != icons_.end()) return found->second;
    const Found owner = Find(id);
    // An unknown id is not cached, so it can be found once its kind has been added.
    return owner.item ? For(*owner.item) : nullptr;
}

void ItemIcons::AddKind(Kind kind) { addedKinds_.push_back(std::move(kind)); }

void ItemIcons::PaintInBackground(eng::MainThreadDispatcher& dispatcher) {
    if (!worker_) worker_ = std::make_unique<eng::WorkerThread>(dispatcher);
    // Only the catalogue's kinds are queued; painters given to AddKind run on the thread that
    // calls For or Write.
    for (const Kind& kind : catalogueKinds_) {
        for (const IInventoryItem* item : kind.items()) {
            // The job copies the flag, the painter and the item pointer and leaves out `this`, so
            // it can outlast the icons. An empty result means the icons were gone.
            std::function<std::optional<eng::Image>()> work = [alive = alive_, paint = kind.paint, item] {
                if (!*alive) return std::optional<eng::Image>();
                return std::optional<eng::Image>(paint(*item, kPixels));
            };
            std::function<void(std::optional<eng::Image>)> keep = [this, alive = alive_, id = item->GetUniqueId()](
                                                                      std::optional<eng::Image> image) {
                // The flag is tested first, since icons_ may no longer exist. An icon that For
                // painted in the meantime stays, so screens already holding that sprite share the
                // cached one.
                if (*alive && image && !icons_.contains(id)) Keep(id, std::move(*image));
            };
            worker_->Run(std::move(work), std::move(keep));
        }
    }
}

std::vector<std::filesystem::path> ItemIcons::Write(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        throw std::runtime_error("cannot make the directory " + directory.string() + (error ? ": " + error.message() : ""));
    }
    std::vector<std::filesystem::path> written;
    for (const std::vector<Kind>* kinds : {&catalogueKinds_, &addedKinds_}) {
        for (const Kind& kind : *kinds) {
            for (const IInventoryItem* item : kind.items()) {
                // Items sharing an id share a file: the later one overwrites it and the path is
                // listed twice. If a write throws, the earlier files stay on disk.
                const std::filesystem::path file = directory / (item->GetUniqueId() + ".png");
                // A failed write throws GfxError, a runtime_error naming the file.
                eng::ImageCodec::WritePng(file, kind.paint(*item, kPixels));
                written.push_back(file);
            }
        }
    }
    return written;
}

}  // namespace dye
