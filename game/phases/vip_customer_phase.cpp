/*
 * Stages the VIP's arrival and turns the player's answer into the level's next step.
 * DoBeforeWalkOut prepares the screen, DoAfterWalkIn reveals the offer, and then StartServingVip
 * or SkipVip takes a single answer through answered_. A rewarded video leads to the next phase and
 * so to OnExit; everything else loads the next level, where Reset does the tidying.
 */
#include "game/phases/vip_customer_phase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/routine/waits.h"
#include "game/level/economy.h"
#include "game/level/i_level_host.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_locations.h"

namespace dye {
namespace {

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string VipCustomerPhase::FormatBonusText(std::string_view format, glm::vec4 color, int amount) {
    // Clamping keeps each channel within two hex digits, so the text fits the buffer's six
    // characters and terminator. For example, 0.5 gives 127.5, rounds to 128 and prints as 80; the
    // colour (1, 0.5, 0) becomes FF8000.
    const auto channel = [](float value) { return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    std::string text(format);
    ReplaceAll(text, "{0}", hex);
    ReplaceAll(text, "{1}", std::to_string(amount));
    return text;
}

bool VipCustomerPhase::IsCurrent() const { return LevelController && LevelController->GetCurrentPhase() == this; }

void VipCustomerPhase::Reset() {
    answered_ = false;
    // A skipped VIP never runs the exit that puts the money display away.
    if (showedMoney_ && MoneyHolder) MoneyHolder->GetObject().SetActive(false);
    showedMoney_ = false;
    SetShown(VipUI, false);
    if (Background) Background->Hide();
    SetShown(GirlHolder, false);
}

eng::Routine VipCustomerPhase::DoBeforeWalkOut() {
    answered_ = false;
    SetShown(GameplayUI, false);
    SetShown(StartGameVIPHolder, false);
    SetShown(VIPTitleHolder, false);
    if (MoneyHolder) {
        MoneyHolder->GetObject().SetActive(true);
        // Records that this phase turned the display on, so Reset does not hide one it never
        // showed.
        showedMoney_ = true;
    }
    SetShown(GirlHolder, true);
    SetShown(VipUI, true);
    // She arrives before the VIP backdrop, which stays up through the crafting.
    if (Background) {
        Background->Hide();
        Background->ChangeToVipBG();
        Background->Show();
    }
    co_await eng::NextFrame();
}

eng::Routine VipCustomerPhase::DoAfterWalkIn() {
    SetShown(StartGameVIPHolder, true);
    SetShown(VIPTitleHolder, true);
    ISdkFacade* sdk = LevelController ? LevelController->GetSdk() : nullptr;
    // Without a level host or SDK the offer counts as not ready: the button is disabled and greyed
    // out.
    const bool ready = sdk && sdk->IsRewardAdReady();
    if (StartVipButton) StartVipButton->Interactable = ready;
    if (StartVipButtonGreyOut) StartVipButtonGreyOut->On = !ready;
    if (StartVipTextBonus) {
        Economy* economy = Economy::Instance(GetScene());
        StartVipTextBonus->SetText(FormatBonusText(TextBonusTemplate, TextBonusColor, economy ? economy->GetVipReward() : 0));
    }
    if (SkipRVLoader) StartRoutine(SkipRVLoader->ShowLoading());
    co_await eng::NextFrame();
    if (VipEnterSound) VipEnterSound->Play();
}

void VipCustomerPhase::StartServingVip() {
    // IsCurrent also proves LevelController is set, which the lines below rely on.
    if (!IsCurrent() || answered_) return;
    answered_ = true;
    ISdkFacade* sdk = LevelController->GetSdk();
    const eng::Ref<VipCustomerPhase> self(this);
    // The ad may finish after this phase or its host is gone, so both are checked before use.
    const auto onComplete = [self](bool shouldReward) {
        if (!self || !self->LevelController) return;
        if (shouldReward) {
            self->LevelController->TriggerNextPhase(false, true);
        } else {
            self->LevelController->LoadNextLevel(false);
        }
    };
    if (!sdk) {
        // No SDK is handled like a video not watched through: the next level loads.
        onComplete(false);
        return;
    }
    sdk->ShowRewardingAd(MavroLocations::RV::Vip, onComplete);
}

void VipCustomerPhase::SkipVip() {
    if (!IsCurrent() || answered_) return;
    answered_ = true;
    LevelController->LoadNextLevel(false);
}

eng::Routine VipCustomerPhase::OnExit() {
    if (InputBlocker) InputBlocker->Flash(0.1f, 0.2f, 0.8f);
    SetShown(GameplayUI, true);
    SetShown(VipUI, false);
    if (MoneyHolder) MoneyHolder->GetObject().SetActive(false);
    showedMoney_ = false;
    if (Background) Background->Show();
    co_await eng::NextFrame();
}

}  // namespace dye
