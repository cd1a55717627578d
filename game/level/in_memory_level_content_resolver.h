#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "game/level/i_level_content_resolver.h"

namespace dye {

// Resolves the game's first outfits, ties, dyes and customers to plain models built in memory:
// a shirt is an object with its TShirtController and trigger recorder, a customer an object with
// her GirlController, named after her id.
class InMemoryLevelContentResolver : public ILevelContentResolver {
public:
    InMemoryLevelContentResolver();
    InMemoryLevelContentResolver(const InMemoryLevelContentResolver&) = delete;
    InMemoryLevelContentResolver& operator=(const InMemoryLevelContentResolver&) = delete;

    const TShirtTemplate* FindModel(std::string_view outfitId, std::string_view tieId) const override;
    const eng::Template<dye::GirlController>* FindCustomer(std::string_view customerId) const override;
    bool IsKnownDye(std::string_view dyeId) const override;
    bool IsKnownRewardItem(std::string_view itemId) const override;

private:
    std::map<std::pair<std::string, std::string>, TShirtTemplate> models_;
    std::map<std::string, eng::Template<dye::GirlController>, std::less<>> customers_;
};

}  // namespace dye
