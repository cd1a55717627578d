#pragma once

#include "game/services/i_sdk_facade.h"

namespace eng {
class Trace;
}  // namespace eng

namespace dye {

// An SDK that lives in memory: its flags are set by hand, its analytics go to the trace as
// "analytics" events and its ad requests as "ad" events. It has no interstitial fill, so every
// interstitial continues at once.
class InMemorySdkFacade : public ISdkFacade {
public:
    explicit InMemorySdkFacade(eng::Trace& trace) : trace_(trace) {}

    void SetRewardAdReady(bool ready) { rewardAdReady_ = ready; }
    void SetCoreInitialized(bool initialized) { coreInitialized_ = initialized; }
    int RateUsRequestCount() const { return rateUsRequests_; }

    bool IsRewardAdReady() const override { return rewardAdReady_; }
    void ShowRateUsPopup() override { ++rateUsRequests_; }
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) override;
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
