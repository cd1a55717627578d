/*
 * Runs the result screen and whatever the player chooses there. Entry reports the mission
 * completed and shows the selfie; each button then passes through Choose, which lets one press per
 * entry through. ShowRV and SkipRV start AwardPlayer from their ad's callback, while ReplayLevel
 * restarts the level without paying. AwardPlayer works in a fixed order: count-up, payment,
 * unlock, coin flight, reward screens, gallery, next phase.
 */
#include "game/phases/end_phase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/rv_single_reward_screen.h"
#include "game/inventory/single_reward_screen.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/economy.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/phases/selfie_frame.h"
#include "game/phases/selfie_tool.h"
#include "game/phases/shirt_keeper.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_locations.h"
#include "game/services/sound_play.h"
#include "game/ui/screenshot.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/tween_helpers.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

void EndPhase::Reset() {
    eng::Object* shirtHolder = LevelController ? LevelController->GetTShirtHolder() : nullptr;
    // OnEnter hides the holder and OnExit leaves it hidden, so within this phase it comes back
    // only here.
    if (shirtHolder) shirtHolder->SetActive(true);
    if (SelfieFrame) SelfieFrame->HideSelfie();
    // Shown from the entry on for the rest of the level, as later screens pay into it too.
    if (MoneyUI) MoneyUI->SetActive(false);
    // Cuts off an award still waiting on an animation or a reward screen, which could otherwise
    // trigger the next phase after the level was reset.
    StopAllRoutines();
    chosen_ = false;
}

eng::Routine EndPhase::OnEnter() {
    chosen_ = false;
    eng::Object* shirtHolder = LevelController ? LevelController->GetTShirtHolder() : nullptr;
    if (shirtHolder) shirtHolder->SetActive(false);
    if (MoneyUI) MoneyUI->SetActive(true);
    if (!LevelController) co_return;
    // Reported on entry, before any choice, so a level that is then replayed has already counted
    // as completed.
    LevelController->ReportMissionCompleted(LevelController->GetCurrentGlobalLevelIndex());
    ISdkFacade* sdk = LevelController->GetSdk();
    if (SelfieFrame) co_await SelfieFrame->ShowSelfie(sdk && sdk->IsRewardAdReady(), LevelController.Get());
}

eng::Routine EndPhase::OnExit() {
    if (SelfieFrame) SelfieFrame->HideSelfie();
    co_return;
}

// Also false without a host or an SDK. The three button handlers rely on that when they call
// GetSdk() without a test of their own.
bool EndPhase::Choose() {
    if (chosen_ || !LevelController || !LevelController->GetSdk()) return false;
    chosen_ = true;
    if (SelfieFrame) SelfieFrame->HideButtons();
    return true;
}

void EndPhase::ShowRV() {
    if (!Choose()) return;
    const eng::Ref<EndPhase> self(this);
    LevelController->GetSdk()->ShowRewardingAd(MavroLocations::RV::DoubleCoinsReward, [self](bool shouldReward) {
        if (!self || !self->SelfieTool) return;
        // The pay is read when the ad ends, not at the press. An unfinished video still leads to
        // the plain pay, as shouldReward only decides the multiplying.
        self->StartRoutine(self->AwardPlayer(self->SelfieTool->Money(), shouldReward));
    });
}

void EndPhase::SkipRV() {
    if (!Choose()) return;
    const eng::Ref<EndPhase> self(this);
    // This callback carries no result, so the plain pay follows however the ad went.
    LevelController->GetSdk()->ShowInterstitialAd(MavroLocations::Int::PostLevel, [self] {
        if (!self || !self->SelfieTool) return;
        self->StartRoutine(self->AwardPlayer(self->SelfieTool->Money(), false));
    });
}

void EndPhase::ReplayLevel() {
    if (!Choose()) return;
    const eng::Ref<EndPhase> self(this);
    LevelController->GetSdk()->ShowInterstitialAd(MavroLocations::Int::RestartLevel, [self] {
        if (self && self->LevelController) self->LevelController->RestartLevel();
    });
}

// Counts the shown pay up to the multiplied sum while the label wobbles. One shake tween does
// both: it drives the scale, and its elapsed time serves as the clock for the number. Only the
// text changes here; AwardPlayer does the paying.
eng::Routine EndPhase::CountUpPay(int moneyToAward) {
    eng::Text* text = SelfieFrame ? SelfieFrame->MoneyText.Get() : nullptr;
    if (!text) co_return;
    const eng::Ref<eng::Text> label(text);
    const glm::vec3 rest = text->GetTransform().LocalScale();
    const int multiplied = moneyToAward * RvMoneyModifier;
    auto shake = GetScene().Tweens().ShakeVector3(
        [label, rest] { return label ? label->GetTransform().LocalScale() : rest; },
        [label](const glm::vec3& scale) {
            if (label) label->GetTransform().SetLocalScale(scale);
        },
        RvMoneyWobbleDuration, glm::vec3(SelfieFrame::kShakeStrength), SelfieFrame::kShakeVibrato, 0.0f, true);
    shake->SetTarget(&text->GetTransform());
    // The update callback is stored in the tween itself, so a shared pointer captured there would
    // keep the tween alive for good.
    const std::weak_ptr<eng::Tween> weak = shake;
    shake->OnUpdate([label, weak, moneyToAward, multiplied] {
        const auto tween = weak.lock();
        if (!label || !tween) return;
        // A zero duration counts as finished, which avoids dividing by zero.
        const float t = tween->Duration() > 0.0f ? std::clamp(tween->Elapsed() / tween->Duration(), 0.0f, 1.0f) : 1.0f;
        // With a pay of 50 and a modifier of 2, the label reads 75 at half time and 100 at the
        // end.
        const float value = static_cast<float>(moneyToAward) + static_cast<float>(multiplied - moneyToAward) * t;
        label->SetText(std::to_string(TweenHelpers::RoundHalfToEven(value)));
    });
    // A tween killed midway would leave a crooked scale and a number in between, so the resting
    // scale and the full sum are set outright.
    shake->OnKill([label, rest, multiplied] {
        if (!label) return;
        label->GetTransform().SetLocalScale(rest);
        label->SetText(std::to_string(multiplied));
    });
    co_await std::move(shake);
}

eng::Routine EndPhase::AwardPlayer(int moneyToAward, bool rvModified) {
    if (MoneyParticlesSound) MoneyParticlesSound->Play();
    if (rvModified) co_await CountUpPay(moneyToAward);

    // Paid before the coins fly and the screens open, so a routine stopped during those has
    // already paid. A pay of 50 with the video and a modifier of 2 adds 100.
    if (Inventory) Inventory->UpdateMoney(rvModified ? moneyToAward * RvMoneyModifier : moneyToAward);
    const Level* level = LevelController ? LevelController->GetCurrentLevel() : nullptr;
    const InventoryItem* reward = nullptr;
    if (level && !level->LevelReward.empty()) {
        reward = Catalogue ? Catalogue->FindItem(level->LevelReward) : nullptr;
        // An unknown name is logged and leaves reward null, so the unlock and the reward screen
        // are passed over while the rest goes on.
        if (!reward) eng::Log::Error("Level '" + level->Name + "' rewards '" + level->LevelReward + "', which is no item");
        if (reward && Inventory) Inventory->Unlock({reward});
    }

    if (MoneyCountingSound) MoneyCountingSound->Play();
    if (MoneySpriteFlyer) {
        if (rvModified) {
            // The burst grows with the pay: at a modifier of 2, 10 sprites become 20 and the
            // radius doubles as well.
            co_await MoneySpriteFlyer->CreateAndFlyRoutine(RvMoneyModifier * MoneySpriteFlyer->NumberOfSpritesToGenerate,
                                                           RvMoneyModifier * MoneySpriteFlyer->RadiusSizeInPixels);
        } else {
            co_await MoneySpriteFlyer->CreateAndFlyRoutine();
        }
    }

    if (reward && RewardScreen) co_await RewardScreen->ShowReward(*reward);
    if (level && level->ToolBoxAfterLevel && ToolBoxRewardScreen) {
        Economy* economy = Economy::Instance(GetScene());
        // No box from the economy, or no economy, simply means no tool box screen. The item
        // reward's screen was awaited above, so the two do not overlap.
        if (const IDisplayableInventoryItem* box = economy ? economy->GetNextBoxReward() : nullptr) {
            co_await ToolBoxRewardScreen->ShowReward(*box);
        }
    }

    // The shirt is read from the host, so it is kept before the host is told to move on.
    KeepShirt();
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

// The keeper, the shirt and the selfie tool are required. Either picture may be missing and is
// then passed as null.
void EndPhase::KeepShirt() {
    const TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!ShirtKeeper || !shirt || !SelfieTool) return;
    const Screenshot* selfie = SelfieTool->Screenshot.Get();
    ShirtKeeper->KeepShirt(*shirt, WearScreenshot ? WearScreenshot->ScreenshotTexture() : nullptr,
                           selfie ? selfie->ScreenshotTexture() : nullptr);
}

}  // namespace dye
