#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/level/day_progress_bar.h"
#include "game/level/progression_controller.h"
#include "game/phases/client_request.h"
#include "game/phases/gameplay_background.h"
#include "game/phases/next_customer_phase.h"
#include "game/services/haptic_play.h"
#include "game/ui/input_blocker.h"

namespace dye {

// The normal customer phase: the previous customer leaves, the level's customer walks in and
// shows her request on the customer screen; the start button begins the crafting and reports
// the mission started. Skipped at global level 0, where the customer is simply there. The back
// key offers to quit the game.
class CustomerPhase : public NextCustomerPhase {
public:
    // Screen groups; any may be missing, as the money display and the shop are until they exist.
    eng::Ref<eng::Object> GameplayUI;
    eng::Ref<eng::Object> MoneyUI;
    eng::Ref<eng::Object> ShopCollectionUI;
    eng::Ref<eng::Object> CustomerUI;
    eng::Ref<eng::Object> GirlHolder;
    eng::Ref<dye::InputBlocker> InputBlocker;
    eng::Ref<dye::ClientRequest> ClientRequest;
    // The day title, "Day {0}".
    eng::Ref<eng::Text> LevelText;
    eng::Ref<dye::GameplayBackground> Background;
    // The day's marks and the way to the next unlock, as things stood before this level.
    eng::Ref<dye::DayProgressBar> DayProgressBar;
    eng::Ref<dye::ProgressionController> ProgressionController;
    eng::Ref<dye::HapticPlay> StartLevelHaptic;
    eng::Ref<eng::Text> TapToStartText;
    float TapToStartTextDelay = 0.0f;
    eng::Ref<eng::Object> StartGameButtonGO;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "CustomerPhase"; }

    eng::Routine OnExit() override;
    void OnSkip() override;
    bool ShouldSkip(bool isRestart) override;
    bool DoesAndroidBackQuitGame() override { return true; }

    // Bound to the start button.
    void StartServingCustomer();

protected:
    void Reset() override;
    eng::Routine DoBeforeWalkOut() override;
    eng::Routine DoAfterWalkIn() override;

private:
    void RefreshBars();
    void SetTapToStartAlpha(float alpha);
    float TapToStartAlpha() const;
};

}  // namespace dye
