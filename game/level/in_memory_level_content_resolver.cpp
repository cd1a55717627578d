#include "game/level/in_memory_level_content_resolver.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"

namespace dye {

namespace {

constexpr std::array<std::string_view, 5> kOutfits = {"tshirt", "tank_top", "crop_top", "long_sleeve", "dress"};
constexpr std::array<std::string_view, 6> kTies = {"accordion", "sunburst", "spiral", "bullseye", "crumple", "half_fold"};
constexpr std::array<std::string_view, 8> kDyes = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "teal"};
constexpr std::array<std::string_view, 10> kCustomers = {"mia", "zoe", "ava", "lily", "nora",
                                                         "ivy", "ruby", "jade", "stella", "grace"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

InMemoryLevelContentResolver::InMemoryLevelContentResolver() {
    for (std::string_view outfit : kOutfits) {
        for (std::string_view tie : kTies) {
            TShirtTemplate model;
            model.OutfitInventoryItem = outfit;
            model.TieInventoryItem = tie;
            model.Build = [outfit = std::string(outfit), tie = std::string(tie)](eng::Scene& scene) {
                eng::Object* object = scene.CreateObject("TShirt " + outfit + " " + tie);
                auto* shirt = object->AddComponent<TShirtController>();
                shirt->OutfitInventoryItem = outfit;
                shirt->TieInventoryItem = tie;
                shirt->TShirtAnimator = object->AddComponent<AnimatorTriggerRecorder>();
                return shirt;
            };
            models_.emplace(std::make_pair(std::string(outfit), std::string(tie)), std::move(model));
        }
    }
    for (std::string_view customer : kCustomers) {
        customers_.emplace(std::string(customer), [name = std::string(customer)](eng::Scene& scene) {
            return scene.CreateObject(name)->AddComponent<GirlController>();
        });
    }
}

const TShirtTemplate* InMemoryLevelContentResolver::FindModel(std::string_view outfitId, std::string_view tieId) const {
    const auto found = models_.find(std::make_pair(std::string(outfitId), std::string(tieId)));
    return found == models_.end() ? nullptr : &found->second;
}

const eng::Template<GirlController>* InMemoryLevelContentResolver::FindCustomer(std::string_view customerId) const {
    const auto found = customers_.find(customerId);
    return found == customers_.end() ? nullptr : &found->second;
}

bool InMemoryLevelContentResolver::IsKnownDye(std::string_view dyeId) const { return Contains(kDyes, dyeId); }

bool InMemoryLevelContentResolver::IsKnownRewardItem(std::string_view itemId) const {
    return Contains(kOutfits, itemId) || Contains(kTies, itemId) || Contains(kDyes, itemId);
}

}  // namespace dye
