#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "game/inventory/money_holder.h"
#include "game/phases/gameplay_background.h"
#include "game/phases/next_customer_phase.h"
#include "game/services/sound_play.h"
#include "game/ui/input_blocker.h"
#include "game/ui/skip_rv_loader.h"

namespace dye {

// The VIP customer's arrival: the normal customer, still in her new shirt, leaves before the VIP
// backdrop and the VIP walks in. Watching the "Vip" video serves her; the skip control (or a
// video not watched through) leaves her and goes on to the next normal level. The back key
// offers to quit the game.
class VipCustomerPhase : public NextCustomerPhase {
public:
    eng::Ref<eng::Object> GameplayUI;
    eng::Ref<dye::MoneyHolder> MoneyHolder;
    eng::Ref<eng::Object> VipUI;
    eng::Ref<eng::Button> StartVipButton;
    // On while no video is ready.
    eng::Ref<eng::GreyOut> StartVipButtonGreyOut;
    eng::Ref<eng::Text> StartVipTextBonus;
    // {0}: TextBonusColor as six upper-case hexadecimal digits RRGGBB; {1}: the reward.
    std::string TextBonusTemplate;
    glm::vec4 TextBonusColor{1.0f};
    eng::Ref<dye::InputBlocker> InputBlocker;
    eng::Ref<dye::GameplayBackground> Background;
    eng::Ref<eng::Object> GirlHolder;
    eng::Ref<dye::SoundPlay> VipEnterSound;
    // Its skip button is bound to SkipVip.
    eng::Ref<dye::SkipRVLoader> SkipRVLoader;
    eng::Ref<eng::Object> StartGameVIPHolder;
    eng::Ref<eng::Object> VIPTitleHolder;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "VipCustomerPhase"; }

    eng::Routine OnExit() override;
    bool DoesAndroidBackQuitGame() override { return true; }

    // Bound to the start button: the "Vip" video, then the choice of her shirt if it was watched.
    void StartServingVip();
    // Bound to the skip control: the level counts as completed again and the next normal one follows.
    void SkipVip();

    // The template with its two placeholders filled; each colour channel clamped to 0..1.
    static std::string FormatBonusText(std::string_view format, glm::vec4 color, int amount);

protected:
    void Reset() override;
    eng::Routine DoBeforeWalkOut() override;
    eng::Routine DoAfterWalkIn() override;

private:
    bool IsCurrent() const;
    // A tap on start or skip is taken once per arrival.
    bool answered_ = false;
    bool showedMoney_ = false;
};

}  // namespace dye
