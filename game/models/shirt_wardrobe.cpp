#include "game/models/shirt_wardrobe.h"

#include <string>
#include <utility>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "game/content/cloth_mesh_builder.h"
#include "game/content/fold_deformer.h"
#include "game/content/outfit_outline.h"
#include "game/content/shirt_overlay.h"
#include "game/content/tie_fold.h"
#include "game/models/recently_used.h"
#include "game/workshop/fold.h"
#include "game/workshop/fold_collider_cache.h"
#include "game/workshop/rubber_band_animation.h"
#include "game/workshop/rubber_band_set.h"
#include "game/workshop/t_shirt_animation.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

constexpr glm::vec4 kWaterDrop{0.62f, 0.8f, 0.95f, 0.85f};
constexpr glm::vec4 kMuddyDrop{0.32f, 0.28f, 0.3f, 0.9f};
constexpr glm::vec4 kDefaultBand{0.95f, 0.35f, 0.55f, 1.0f};

// What a model of one outfit and tie is made of beyond its recipe: built when a model of the pair
// is, shared by every model of it that lives, and dropped with the last one unless the pair is
// among the recent ones.
struct ModelArt {
    std::shared_ptr<const eng::Mesh> cloth;
    std::shared_ptr<const FoldDeformer::Coordinates> foldingCoordinates;
    std::shared_ptr<eng::Texture> overlay;
    std::shared_ptr<FoldColliderCache> bakedShapes;
};

// What every model of one outfit and tie shares.
struct ModelAssets {
    std::shared_ptr<const OutfitOutline> outline;
    std::shared_ptr<const TieFold> fold;
    std::shared_ptr<eng::Material> shirtMaterial;
    std::shared_ptr<const eng::AnimatorController> shirtAnimation;
    eng::Template<RubberBandSet> bands;
    // The art of the pairs built last: a level played again, or the next one of the same pair,
    // builds its shirt without making it anew.
    std::shared_ptr<RecentlyUsed<const ModelArt>> recent;
    // Alive while a model of the pair or the recent list holds it.
    std::weak_ptr<const ModelArt> art;
};

// Drops falling from under the folded bundle to whatever plane they are given.
eng::ParticleSystem* AddDrip(eng::Object& object, glm::vec4 color, float rate) {
    auto* drip = object.AddComponent<eng::ParticleSystem>();
    drip->Duration = 1.0f;
    drip->StartLifetime = {0.6f, 1.1f};
    drip->StartSpeed = {0.05f, 0.3f};
    drip->StartSize = {0.03f, 0.06f};
    drip->StartColor = eng::ParticleColor::Between(color, color);
    drip->GravityModifier = 1.0f;
    drip->RateOverTime = rate;
    drip->Shape.Type = eng::ParticleShape::Kind::Box;
    drip->Shape.Size = {0.45f, 0.01f, 0.8f};
    drip->Shape.Direction = {0.0f, -1.0f, 0.0f};
    drip->Shape.Angle = 5.0f;
    drip->SizeOverLifetime = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.8f}};
    drip->Rendering = eng::ParticleSystem::RenderMode::Stretched;
    drip->VelocityScale = 0.04f;
    return drip;
}

// The pair's art, made anew when no model and no recent entry holds it any more.
std::shared_ptr<const ModelArt> ArtOf(ModelAssets& assets) {
    std::shared_ptr<const ModelArt> art = assets.art.lock();
    if (!art) {
        auto made = std::make_shared<ModelArt>();
        made->cloth = ClothMeshBuilder::Build(*assets.outline, *assets.fold);
        made->foldingCoordinates = FoldDeformer::CoordinatesOf(*assets.fold, *made->cloth);
        made->overlay = std::make_shared<eng::Texture>(
            ShirtOverlay::Build(*assets.outline, *assets.fold, ShirtWardrobe::kOverlaySize));
        made->overlay->SetWrap(eng::WrapMode::Clamp);
        made->bakedShapes = std::make_shared<FoldColliderCache>();
        art = made;
        assets.art = art;
    }
    assets.recent->Keep(art);
    return art;
}

TShirtController* BuildModel(eng::Scene& scene, ModelAssets& assets) {
    const std::string& outfit = assets.outline->Outfit();
    const std::string& tie = assets.fold->Tie();
    const std::shared_ptr<const ModelArt> art = ArtOf(assets);

    eng::Object* root = scene.CreateObject("TShirt " + outfit + " " + tie);
    auto* animator = root->AddComponent<eng::Animator>();
    animator->SetController(assets.shirtAnimation);

    eng::Object* cloth = scene.CreateObject(TShirtAnimation::kClothPath, root);
    cloth->SetLayer(ShirtWardrobe::kPaintLayer);
    auto* renderer = cloth->AddComponent<eng::DeformedMeshRenderer>();
    renderer->SetRestMesh(art->cloth);
    renderer->SetDeformer(std::make_shared<FoldDeformer>(assets.fold, art->foldingCoordinates));
    renderer->SetSharedMaterial(assets.shirtMaterial);
    // The folded layers stack up towards the cameras above the table.
    renderer->DrawOrderAxis = {0.0f, 1.0f, 0.0f};
    auto* collider = cloth->AddComponent<eng::MeshCollider>();
    auto* fold = cloth->AddComponent<Fold>();
    fold->Animator = animator;
    fold->Renderer = renderer;
    fold->BakedCollider = collider;
    fold->BakedShapes = art->bakedShapes;

    eng::Object* washDrip = scene.CreateObject("WashDrip", root);
    eng::ParticleSystem* wash = AddDrip(*washDrip, kWaterDrop, 40.0f);
    eng::Object* failDrip = scene.CreateObject("FailDrip", root);
    AddDrip(*failDrip, kMuddyDrop, 8.0f);
    failDrip->SetActive(false);

    auto* shirt = root->AddComponent<TShirtController>();
    // The overlay holds the pair's art: the model, and the customer who wears the shirt after it,
    // keep it all alive.
    shirt->OverlayTexture = std::shared_ptr<eng::TextureSource>(art, art->overlay.get());
    shirt->RubberBandsTemplate = assets.bands;
    shirt->OutfitInventoryItem = outfit;
    shirt->TieInventoryItem = tie;
    shirt->TShirtRenderer = renderer;
    shirt->TShirtAnimator = animator;
    shirt->Fold = fold;
    shirt->FailDrip = failDrip;
    shirt->WashDrip = wash;
    return shirt;
}

}  // namespace

ShirtWardrobe::ShirtWardrobe(std::shared_ptr<eng::Shader> shirtShader, std::shared_ptr<eng::Shader> bandShader) {
    auto shirtMaterial = std::make_shared<eng::Material>(std::move(shirtShader));
    shirtMaterial->SetTexture("_MainTex", eng::Texture::White());
    shirtMaterial->SetFloat("_OverlayOpacity", 0.0f);
    // Folded layers show their back; the cloth is seen from both sides.
    shirtMaterial->SetCull(eng::CullMode::Off);
    auto bandMaterial = std::make_shared<eng::Material>(std::move(bandShader));
    bandMaterial->SetColor("_Color", kDefaultBand);
    bandMaterial->SetCull(eng::CullMode::Off);
    const std::shared_ptr<const eng::AnimatorController> shirtAnimation = TShirtAnimation::Build();
    const std::shared_ptr<const eng::AnimatorController> bandAnimation = RubberBandAnimation::Build();
    const auto recent = std::make_shared<RecentlyUsed<const ModelArt>>(kRecentModels);

    for (std::string_view outfit : OutfitOutline::kOutfits) {
        auto outline = std::make_shared<const OutfitOutline>(OutfitOutline::ForOutfit(outfit));
        for (std::string_view tie : TieFold::kTies) {
            auto assets = std::make_shared<ModelAssets>();
            assets->outline = outline;
            assets->fold = TieFold::ForTie(tie, *outline);
            assets->shirtMaterial = shirtMaterial;
            assets->shirtAnimation = shirtAnimation;
            assets->recent = recent;
            assets->bands = RubberBandSet::Template(assets->fold->Bands(), bandMaterial, bandAnimation, kBandLayer);
            TShirtTemplate model;
            model.OutfitInventoryItem = outfit;
            model.TieInventoryItem = tie;
            model.Build = [assets](eng::Scene& scene) { return BuildModel(scene, *assets); };
            templates_.push_back(std::move(model));
        }
    }
    for (const TShirtTemplate& model : templates_) collection_.Items.push_back(&model);
}

const TShirtTemplate* ShirtWardrobe::Find(std::string_view outfit, std::string_view tie) const {
    for (const TShirtTemplate& model : templates_) {
        if (model.OutfitInventoryItem == outfit && model.TieInventoryItem == tie) return &model;
    }
    return nullptr;
}

}  // namespace dye
