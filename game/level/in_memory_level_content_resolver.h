#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/level/i_level_content_resolver.h"

namespace eng {
class Shader;
}  // namespace eng

namespace dye {

class CustomerModels;

// Resolves the game's first outfits, ties, dyes and customers to models built in memory: the
// wardrobe's shirts for every outfit and tie (drawn with the given shaders; none in logic-only
// runs), and a customer: her model from `customers` when given (which must outlive the
// templates), else a bare object with her GirlController, named after her id.
class InMemoryLevelContentResolver : public ILevelContentResolver {
public:
    explicit InMemoryLevelContentResolver(std::shared_ptr<eng::Shader> shirtShader = nullptr,
                                          std::shared_ptr<eng::Shader> bandShader = nullptr,
                                          const CustomerModels* customers = nullptr);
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
