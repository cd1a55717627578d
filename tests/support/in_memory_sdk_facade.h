#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/trace.h"
#include "game/services/i_sdk_facade.h"

namespace dye {

// An SDK façade for logic tests, in memory: its flags are set by hand, its analytics go to the
// trace as "analytics" events and its ad requests as "ad" events. It shows no ad: a rewarded video
// answers false unless it is ready and set to be earned, and an interstitial continues at once.
class InMemorySdkFacade : public ISdkFacade {
public:
    explicit InMemorySdkFacade(eng::Trace& trace) : trace_(trace) {}

    void SetRewardAdReady(bool ready) { rewardAdReady_ = ready; }
    void SetCoreInitialized(bool initialized) { coreInitialized_ = initialized; }
    int RateUsRequestCount() const { return rateUsRequests_; }

    bool IsRewardAdReady() override { return rewardAdReady_; }
    // A ready video is watched to the end when the test says the player earns it.
    void SetRewardEarned(bool earned) { rewardEarned_ = earned; }
    bool ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete) override {
        const bool earned = rewardAdReady_ && rewardEarned_;
        trace_.Write("ad", {{"kind", "rewarded"}, {"placement", std::string(location)},
                            {"result", earned ? "rewarded" : rewardAdReady_ ? "closed" : "not_ready"}});
        if (onComplete) onComplete(earned);
        return rewardAdReady_;
    }
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) override {
        trace_.Write("ad", {{"kind", "interstitial"}, {"placement", std::string(location)}, {"result", "not_shown"}});
        if (onContinue) onContinue();
        return false;
    }
    void ShowRateUsPopup() override { ++rateUsRequests_; }
    bool IsCoreInitialized() const override { return coreInitialized_; }

    void MissionStarted(int missionId, const Parameters& parameters) override {
        trace_.Write("analytics", {{"name", "missionStarted"}, {"mission", missionId}, {"params", Object(parameters)}});
    }
    void MissionCompleted(int missionId, const Parameters& parameters) override {
        trace_.Write("analytics", {{"name", "missionCompleted"}, {"mission", missionId}, {"params", Object(parameters)}});
    }
    void LogCustomEvent(std::string_view eventName, const Parameters& eventParams) override {
        trace_.Write("analytics", {{"name", std::string(eventName)}, {"params", Object(eventParams)}});
    }

private:
    static nlohmann::json Object(const Parameters& parameters) {
        return parameters.is_null() ? nlohmann::json::object() : parameters;
    }

    eng::Trace& trace_;
    bool rewardAdReady_ = false;
    bool rewardEarned_ = false;
    bool coreInitialized_ = false;
    int rateUsRequests_ = 0;
};

}  // namespace dye
