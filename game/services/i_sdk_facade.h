#pragma once

#include <functional>
#include <string_view>

#include "engine/sdk/i_publisher_sdk.h"

namespace dye {

// What the level flow asks of the publisher SDK: rewarded videos and interstitials, the rate-us
// prompt, whether the SDK core is up, and the mission and interaction analytics.
class ISdkFacade {
public:
    // A JSON object from names to values; null counts as none.
    using Parameters = eng::SdkParams;

    virtual ~ISdkFacade() = default;

    virtual bool IsRewardAdReady() = 0;
    // Calls onComplete(rewardEarned) exactly once; returns whether an ad was shown.
    virtual bool ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete) = 0;
    // Calls onContinue exactly once: after the ad closes, or at once when none is shown. The
    // continuation may be empty. Returns whether an ad was shown.
    virtual bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) = 0;
    virtual void ShowRateUsPopup() = 0;
    virtual bool IsCoreInitialized() const = 0;

    virtual void MissionStarted(int missionId, const Parameters& parameters) = 0;
    virtual void MissionCompleted(int missionId, const Parameters& parameters) = 0;
    virtual void LogCustomEvent(std::string_view eventName, const Parameters& eventParams) = 0;
};

}  // namespace dye
