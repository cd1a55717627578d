#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/phases/vip_customer_phase.h"
#include "game/phases/vip_outift_choice_phase.h"
#include "game/phases/vip_rewards_phase.h"
#include "game/scene/workshop_context.h"

namespace eng {
class Shader;
}  // namespace eng

namespace dye {

// The VIP customer's stages: her arrival screen with the offer to serve her through a video, the
// free choice of outfit and tie from two strips of icons, merging into the shirt on the table, and
// the reward screen where she wears it and a gift box pays the VIP reward.
class VipStation {
public:
    // {0} the colour as RRGGBB, {1} the reward.
    static constexpr const char* kTextBonusTemplate = "Serve her and earn <color=#{0}>{1}</color> coins";
    static constexpr glm::vec4 kTextBonusColor{0.92f, 0.55f, 0.0f, 1.0f};
    static constexpr float kSkipDelay = 1.5f;
    static constexpr float kDelayBeforeNextPhase = 0.6f;
    static constexpr float kSelectorAppearDuration = 0.45f;
    static constexpr float kSelectorDisappearDuration = 0.3f;
    static constexpr glm::vec2 kSelectorSize{1000.0f, 240.0f};
    static constexpr float kSelectorBottom = 250.0f;
    static constexpr float kSelectorButtonSize = 190.0f;
    static constexpr float kSelectorSpacing = 24.0f;
    static constexpr float kSelectorPadding = 26.0f;
    static constexpr float kMorphSeconds = 0.8f;
    // The gift stands on a pedestal in front of her, to her left as the player sees her.
    static constexpr glm::vec3 kGiftBoxPlace{0.6f, 0.0f, 0.25f};
    static constexpr float kPedestalHeight = 0.35f;
    static constexpr float kPedestalRadius = 0.17f;
    static constexpr float kGiftBoxScale = 0.3f;

    struct Parts {
        VipCustomerPhase* customer = nullptr;
        VipOutiftChoicePhase* choice = nullptr;
        VipRewardsPhase* rewards = nullptr;
    };

    // The phases go under context.phaseParent; the arrival shares the customer stage's backdrop and
    // flash. Without a shader the gift box draws nothing.
    static Parts Build(const WorkshopContext& context, eng::Object& girlHolder, GameplayBackground* background,
                       InputBlocker* inputBlocker, std::shared_ptr<eng::Shader> standardShader);
};

}  // namespace dye
