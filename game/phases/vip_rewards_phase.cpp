/*
 * Puts the reward screen in place of the shirt holder and pays the reward once. A claim opens the
 * box and starts AwardPlayer, which waits for the box animation, credits the money, lets the coins
 * fly and asks for the next phase. claimed_ guards the payment, while hidShirtHolder_ and
 * showedMoney_ tell Reset what there is to undo.
 */
#include "game/phases/vip_rewards_phase.h"

#include <string>

#include "engine/routine/waits.h"
#include "game/inventory/inventory.h"
#include "game/level/economy.h"
#include "game/level/girl_controller.h"
#include "game/level/i_level_host.h"
#include "game/ui/animator_extensions.h"

namespace dye {
namespace {

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const eng::Ref<SoundPlay>& sound) {
    if (sound) sound->Play();
}

}  // namespace

void VipRewardsPhase::Reset() {
    claimed_ = false;
    SetShown(VipRewardsUI, false);
    StopAllRoutines();
    // As the last phase of its level it is never exited: the next set-up gives back what it took.
    if (hidShirtHolder_ && LevelController && LevelController->GetTShirtHolder()) {
        LevelController->GetTShirtHolder()->SetActive(true);
    }
    // Hidden only if this phase showed it, so a reset of a phase that was never entered leaves the
    // money display alone.
    if (showedMoney_ && MoneyHolder) MoneyHolder->GetObject().SetActive(false);
    hidShirtHolder_ = false;
    showedMoney_ = false;
}

eng::Routine VipRewardsPhase::OnEnter() {
    claimed_ = false;
    SetShown(ClaimButton, true);
    SetShown(RewardHolder, false);
    SetShown(VipRewardsUI, true);
    if (LevelController && LevelController->GetTShirtHolder()) {
        LevelController->GetTShirtHolder()->SetActive(false);
        hidShirtHolder_ = true;
    }
    if (MoneyHolder) {
        MoneyHolder->GetObject().SetActive(true);
        showedMoney_ = true;
    }
    if (LevelController) {
        LevelController->WearShirtOnGirl();
        if (GirlController* girl = LevelController->GetGirlController()) girl->StartIdleAnimSequence(true);
    }
    if (Background) Background->Hide();
    co_await eng::NextFrame();
    Play(ShowVipDesignSound);
}

void VipRewardsPhase::ClaimVipReward() {
    // Set before the routine starts, claimed_ makes a second tap return here, so the reward is
    // paid once.
    if (claimed_ || !LevelController || LevelController->GetCurrentPhase() != this) return;
    claimed_ = true;
    SetShown(ClaimButton, false);
    if (GiftBoxAnimator) GiftBoxAnimator->SetTrigger("Open");
    Play(BoxOpeningSound);
    if (BoxOpeningHaptic) BoxOpeningHaptic->Play();
    Play(SuccessSound);
    Economy* economy = Economy::Instance(GetScene());
    // Without an Economy the award is 0, and the sequence still runs through to the next phase.
    StartRoutine(AwardPlayer(economy ? economy->GetVipReward() : 0));
}

eng::Routine VipRewardsPhase::AwardPlayer(int moneyToAward) {
    if (RewardText) RewardText->SetText(std::to_string(moneyToAward));
    SetShown(RewardHolder, true);
    // The amount is on screen at once, but the money is credited only after this wait.
    co_await AnimatorExtensions::WaitForCompletion(GiftBoxAnimator, 1.0f);
    if (Inventory* inventory = Inventory::Instance(GetScene())) inventory->UpdateMoney(moneyToAward);
    Play(MoneyCountingSound);
    if (MoneySpriteFlyer) co_await MoneySpriteFlyer->CreateAndFlyRoutine();
    if (LevelController) LevelController->TriggerNextPhase(false, false);
}

eng::Routine VipRewardsPhase::OnExit() {
    SetShown(VipRewardsUI, false);
    if (LevelController && LevelController->GetTShirtHolder()) LevelController->GetTShirtHolder()->SetActive(true);
    // The holder is back already, so Reset need not show it again; showedMoney_ stays set so that
    // Reset still hides the money display.
    hidShirtHolder_ = false;
    co_await eng::NextFrame();
}

}  // namespace dye
