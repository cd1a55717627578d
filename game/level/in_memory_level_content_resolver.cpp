/*
 * Answers id lookups from two maps filled once in the constructor and from fixed lists of ids.
 * Shirt templates are copied out of a temporary wardrobe and keyed by outfit and tie. Customers
 * are stored as factory functions, so finding one builds nothing; her object appears when the
 * template is run with a scene. The pointers handed out lead into the maps and stay valid because
 * no entry is added or removed after construction.
 */
#include "game/level/in_memory_level_content_resolver.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "game/models/customer_animator.h"
#include "game/models/customer_models.h"
#include "game/models/shirt_wardrobe.h"

namespace dye {

namespace {

constexpr std::array<std::string_view, 5> kOutfits = {"tshirt", "tank_top", "crop_top", "long_sleeve", "dress"};
constexpr std::array<std::string_view, 6> kTies = {"accordion", "sunburst", "spiral", "bullseye", "crumple", "half_fold"};
constexpr std::array<std::string_view, 8> kDyes = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "teal"};
constexpr std::array<std::string_view, 10> kCustomers = {"mia", "zoe", "ava", "lily", "nora",
                                                         "ivy", "ruby", "jade", "stella", "grace"};

// Compares whole ids, case included: "teal" is found among the dyes, "Teal" is not.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The models' animator plays the poses by these values.
static_assert(static_cast<int>(GirlPose::IdleBreathing) == CustomerAnimator::kIdleBreathing &&
              static_cast<int>(GirlPose::IdleBlink) == CustomerAnimator::kIdleBlink &&
              static_cast<int>(GirlPose::IdleWave) == CustomerAnimator::kIdleWave &&
              static_cast<int>(GirlPose::WalkIn) == CustomerAnimator::kWalkIn &&
              static_cast<int>(GirlPose::WalkOut) == CustomerAnimator::kWalkOut &&
              static_cast<int>(GirlPose::Selfie) == CustomerAnimator::kSelfie);

// The level's customer component over a built model.
GirlController* Dress(const CustomerModels::Model& model) {
    auto* girl = model.root->AddComponent<GirlController>();
    girl->PoseAnimation = model.animator;
    // An outfit the model does not list gets no entry in either map.
    for (const auto& [outfit, renderers] : model.ownClothes) {
        girl->RenderersToHideForOutfit[outfit].assign(renderers.begin(), renderers.end());
    }
    for (const auto& [outfit, renderers] : model.garments) {
        girl->RendersForOutfit[outfit].assign(renderers.begin(), renderers.end());
    }
    return girl;
}

}  // namespace

InMemoryLevelContentResolver::InMemoryLevelContentResolver(std::shared_ptr<eng::Shader> shirtShader,
                                                           std::shared_ptr<eng::Shader> bandShader,
                                                           const CustomerModels* customers) {
    // The models keep what they share alive after the wardrobe is gone. Without shaders here they
    // are complete but draw nothing.
    const ShirtWardrobe wardrobe(std::move(shirtShader), std::move(bandShader));
    for (const TShirtTemplate& model : wardrobe.Templates()) {
        // Were two templates to share an outfit and tie, the first would stay, since emplace does
        // not overwrite.
        models_.emplace(std::make_pair(model.OutfitInventoryItem, model.TieInventoryItem), model);
    }
    for (std::string_view customer : kCustomers) {
        if (customers) {
            // The view can be captured as it is because it points at a string literal, which lives
            // as long as the program. Build runs when the template is used, not here.
            customers_.emplace(std::string(customer), [customers, customer](eng::Scene& scene) {
                return Dress(customers->Build(scene, customer));
            });
            continue;
        }
        // Without models the controller's renderer maps stay empty, so she has no garment for any
        // outfit.
        customers_.emplace(std::string(customer), [name = std::string(customer)](eng::Scene& scene) {
            return scene.CreateObject(name)->AddComponent<GirlController>();
        });
    }
}

const TShirtTemplate* InMemoryLevelContentResolver::FindModel(std::string_view outfitId, std::string_view tieId) const {
    // The key is a pair of owned strings, so both views are copied for the search; customers_
    // compares with std::less<> and takes a view directly.
    const auto found = models_.find(std::make_pair(std::string(outfitId), std::string(tieId)));
    return found == models_.end() ? nullptr : &found->second;
}

const eng::Template<GirlController>* InMemoryLevelContentResolver::FindCustomer(std::string_view customerId) const {
    const auto found = customers_.find(customerId);
    return found == customers_.end() ? nullptr : &found->second;
}

bool InMemoryLevelContentResolver::IsKnownDye(std::string_view dyeId) const { return Contains(kDyes, dyeId); }

bool InMemoryLevelContentResolver::IsKnownRewardItem(std::string_view itemId) const {
    // Customers are not rewards: "mia" resolves in FindCustomer but gives false here.
    return Contains(kOutfits, itemId) || Contains(kTies, itemId) || Contains(kDyes, itemId);
}

}  // namespace dye
