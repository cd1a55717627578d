#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/sdk/consent_form_type.h"
#include "engine/sdk/consent_state.h"

namespace eng {

// Event parameters: a JSON object from string keys to any JSON value, in the order the caller built it.
// A null value counts as no parameters.
using SdkParams = nlohmann::json;

// The publisher's SDK as the game sees it: ads, analytics, consent and the rate-us prompt, grouped by
// the SDK's services. An Android build implements it over the real SDK; LocalPublisherSdk plays it on the
// device. Everything runs on the main thread, callbacks and events included.
//
// The completion contract every implementation keeps: each Show request of a rewarded video or an
// interstitial calls its callback exactly once, whether or not an ad was shown, so the game's
// continuation never hangs.
class IPublisherSdk {
public:
    class CoreService {
    public:
        virtual ~CoreService() = default;
        // Starts the SDK; it reports itself up through OnNewSession.
        virtual void Setup() = 0;
        virtual bool IsConnectedToTheInternet() const = 0;
        // True when the SDK used the back key to close a view of its own.
        virtual bool OnBackPressed() = 0;

        // True while an ad plays, false when the game may play its music again.
        Event<bool> OnPauseGameMusic;
        Event<> OnNewSession;
    };

    class BannerService {
    public:
        virtual ~BannerService() = default;
        virtual bool Show() = 0;
        virtual bool Hide() = 0;
        // The height a banner takes on this screen in screen pixels, before one has loaded too, so
        // that a layout can leave it room from the start.
        virtual int Height() const = 0;

        Event<> OnReady;
        // The banner's height in screen pixels, 0 once it is hidden.
        Event<int> OnStatusChange;
        Event<> OnModalViewShown;
        Event<> OnModalViewClosed;
    };

    class RewardedVideoService {
    public:
        virtual ~RewardedVideoService() = default;
        virtual bool IsReady() const = 0;
        // onComplete(rewardEarned) is called exactly once; the result says whether an ad was shown.
        virtual bool Show(std::string_view location, std::function<void(bool rewardEarned)> onComplete) = 0;

        Event<bool> OnReady;
    };

    class InterstitialService {
    public:
        virtual ~InterstitialService() = default;
        // onContinue (which may be empty) is called exactly once: after the ad closes, or at once when
        // none is shown. The result says whether an ad was shown.
        virtual bool Show(std::string_view location, std::function<void()> onContinue) = 0;

        Event<bool> OnReady;
    };

    class RateUsService {
    public:
        virtual ~RateUsService() = default;
        virtual void Popup() = 0;
        // The game's own rate button was pressed.
        virtual void Button() = 0;
    };

    class PrivacyService {
    public:
        virtual ~PrivacyService() = default;
        // closed (which may be empty) is called exactly once, when the settings view is gone.
        virtual void ShowSettings(std::function<void()> closed) = 0;
        virtual ConsentState GetConsent() const = 0;
        virtual void SetConsent(ConsentState state) = 0;
        virtual void ForgetUser() = 0;
        virtual bool ShouldShowAgeGate() const = 0;
        virtual void SetAge(std::int32_t age) = 0;

        // Which consent form applies, once the SDK knows.
        Event<ConsentFormType> OnRemoteConsentModeReady;
    };

    class CrashReportService {
    public:
        virtual ~CrashReportService() = default;
        virtual void AddBreadcrumb(std::string_view text) = 0;
    };

    class AttributionService {
    public:
        virtual ~AttributionService() = default;
        virtual void LogEvent(std::string_view name, const SdkParams& params) = 0;
    };

    class GameProgressionService {
    public:
        virtual ~GameProgressionService() = default;
        virtual void MissionStarted(std::int32_t missionId, const SdkParams& params) = 0;
        virtual void MissionCompleted(std::int32_t missionId, const SdkParams& params) = 0;
        virtual void MissionFailed(std::int32_t missionId, const SdkParams& params) = 0;
        virtual void MissionAbandoned(std::int32_t missionId, const SdkParams& params) = 0;
    };

    class AnalyticsService {
    public:
        virtual ~AnalyticsService() = default;
        // target: the SDK's code for the analytics back end the event goes to.
        virtual void LogEvent(int target, std::string_view name, const SdkParams& params) = 0;
    };

    virtual ~IPublisherSdk() = default;

    virtual CoreService& Core() = 0;
    virtual BannerService& Banners() = 0;
    virtual RewardedVideoService& RewardedVideos() = 0;
    virtual InterstitialService& Interstitials() = 0;
    virtual RateUsService& RateUs() = 0;
    virtual PrivacyService& Privacy() = 0;
    virtual CrashReportService& CrashReports() = 0;
    virtual AttributionService& Attribution() = 0;
    virtual GameProgressionService& GameProgression() = 0;
    virtual AnalyticsService& Analytics() = 0;
};

}  // namespace eng
