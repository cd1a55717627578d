#pragma once

#include "game/services/i_sdk_facade.h"

namespace eng {
class Trace;
}  // namespace eng

namespace dye {

// An SDK that lives in memory: its flags are set by hand and its analytics go to the trace as
// "analytics" events.
class InMemorySdkFacade : public ISdkFacade {
public:
    explicit InMemorySdkFacade(eng::Trace& trace) : trace_(trace) {}

    void SetRewardAdReady(bool ready) { rewardAdReady_ = ready; }
    void SetCoreInitialized(bool initialized) { coreInitialized_ = initialized; }
    int RateUsRequestCount() const { return rateUsRequests_; }

    bool IsRewardAdReady() const override { return rewardAdReady_; }
    void ShowRateUsPopup() override { ++rateUsRequests_; }
    bool IsCoreInitialized() const override { return coreInitialized_; }

    void MissionStarted(int missionId, const Parameters& parameters) override;
    void MissionCompleted(int missionId, const Parameters& parameters) override;
    void LogCustomEvent(std::string_view eventName, const Parameters& eventParams) override;

private:
    eng::Trace& trace_;
    bool rewardAdReady_ = false;
    bool coreInitialized_ = false;
    int rateUsRequests_ = 0;
};

}  // namespace dye
