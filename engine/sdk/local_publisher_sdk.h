#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/sdk/ad_availability.h"
#include "engine/sdk/ad_fill.h"
#include "engine/sdk/ad_kind.h"
#include "engine/sdk/ad_overlay.h"
#include "engine/sdk/analytics_queue.h"
#include "engine/sdk/banner_strip.h"
#include "engine/sdk/i_publisher_sdk.h"
#include "engine/sdk/publisher_settings.h"
#include "engine/sdk/sdk_dialog.h"
#include "engine/sdk/sdk_look.h"

namespace eng {

class Font;
class PreferenceStore;

// The publisher's SDK played on the device, with no network: the game's one scene holds it on an object
// outside every canvas, and the game reaches it through IPublisherSdk. It draws its ads and dialogs with
// the UI toolkit over everything else (the scene needs an EventSystem), and is stepped by the scene.
//
// - Setup: the SDK comes up initDelaySeconds later and raises, in order, OnNewSession, the banners' OnReady,
//   the rewarded and interstitial OnReady(ready), and OnRemoteConsentModeReady: ANY on a run that offers
//   the consent form while no consent is stored yet, NONE otherwise.
// - Ads fill as the AdFill says; under Random, readiness changes on its own and each change is raised
//   again. A request that cannot be shown (not set up, no fill, or an ad already open) is answered before
//   Show returns: false for a rewarded video, onContinue for an interstitial. A shown ad is answered when
//   it closes, by its button or the back key: true only when its countdown had run out. An SDK destroyed
//   with an ad open answers it in OnDestroy (false: nobody closed it), so no continuation is left waiting.
// - OnPauseGameMusic(true) as an ad opens, (false) as it closes.
// - Banners: Show before the SDK is up is kept and shown once it is. OnStatusChange(height) and (0).
// - Consent lives in the preference store under "consent" (its name: "PA", "NPA", ...), the age under
//   "age"; ForgetUser removes both.
// - Progression, analytics, attribution, breadcrumbs and rate-us choices go to the AnalyticsQueue in
//   the data directory and to the trace as "analytics" events; every ad request to the trace as "ad"
//   (kind, placement, result: "rewarded", "closed", "not_ready"; "shown", "not_ready").
// - The back key is not read here: the game's back-key handling asks OnBackPressed first.
class LocalPublisherSdk : public Component,
                          public IPublisherSdk,
                          private IPublisherSdk::CoreService,
                          private IPublisherSdk::BannerService,
                          private IPublisherSdk::RewardedVideoService,
                          private IPublisherSdk::InterstitialService,
                          private IPublisherSdk::RateUsService,
                          private IPublisherSdk::PrivacyService,
                          private IPublisherSdk::CrashReportService,
                          private IPublisherSdk::AttributionService,
                          private IPublisherSdk::GameProgressionService,
                          private IPublisherSdk::AnalyticsService {
public:
    static constexpr std::string_view kConsentKey = "consent";
    static constexpr std::string_view kAgeKey = "age";

    struct Config {
        PublisherSettings settings;
        AdFill fill = AdFill::Ready;
        // Offer the consent form on a first run (the command line's --consent form).
        bool consentForm = false;
        // The run's seed, for the random fill.
        std::uint64_t seed = 0;
        // Required, and must outlive the SDK.
        PreferenceStore* preferences = nullptr;
        // Where the analytics queue file lives.
        std::filesystem::path dataDir;
        // Required.
        std::shared_ptr<Font> font;
    };

    explicit LocalPublisherSdk(Config config);

    IPublisherSdk::CoreService& Core() override { return *this; }
    IPublisherSdk::BannerService& Banners() override { return *this; }
    IPublisherSdk::RewardedVideoService& RewardedVideos() override { return *this; }
    IPublisherSdk::InterstitialService& Interstitials() override { return *this; }
    IPublisherSdk::RateUsService& RateUs() override { return *this; }
    IPublisherSdk::PrivacyService& Privacy() override { return *this; }
    IPublisherSdk::CrashReportService& CrashReports() override { return *this; }
    IPublisherSdk::AttributionService& Attribution() override { return *this; }
    IPublisherSdk::GameProgressionService& GameProgression() override { return *this; }
    IPublisherSdk::AnalyticsService& Analytics() override { return *this; }

    // The consent form, when OnRemoteConsentModeReady asked for one: stores the player's choice (PA or
    // NPA) and then calls done (which may be empty) once. A second request while it is open is answered at
    // once. The back key does not dismiss it.
    void ShowConsentForm(std::function<void()> done);

    // Read-only state for bots and tests.
    bool IsInitialized() const { return initialized_; }
    bool IsAdOpen() const { return openAd_.has_value(); }
    std::optional<AdKind> OpenAdKind() const;
    // Empty while no ad is open.
    const std::string& OpenAdPlacement() const;
    bool IsBannerShown() const { return banner_ && banner_->IsVisible(); }
    // The banner's height in screen pixels on this screen, shown or not, for layouts that leave room.
    int BannerHeight() const;
    bool IsRateUsOpen() const { return rateUs_ && rateUs_->IsOpen(); }
    bool IsPrivacySettingsOpen() const { return privacy_ && privacy_->IsOpen(); }
    bool IsConsentFormOpen() const { return consent_ && consent_->IsOpen(); }
    const AnalyticsQueue& Queue() const { return *queue_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct OpenAd {
        AdKind kind;
        std::string placement;
        std::function<void(bool)> onComplete;
        std::function<void()> onContinue;
    };

    // Core.
    void Setup() override;
    bool IsConnectedToTheInternet() const override;
    bool OnBackPressed() override;
    // Banners.
    bool Show() override;
    bool Hide() override;
    int Height() const override { return BannerHeight(); }
    // Rewarded videos.
    bool IsReady() const override;
    bool Show(std::string_view location, std::function<void(bool rewardEarned)> onComplete) override;
    // Interstitials.
    bool Show(std::string_view location, std::function<void()> onContinue) override;
    // Rate us.
    void Popup() override;
    void Button() override;
    // Privacy.
    void ShowSettings(std::function<void()> closed) override;
    ConsentState GetConsent() const override;
    void SetConsent(ConsentState state) override;
    void ForgetUser() override;
    bool ShouldShowAgeGate() const override;
    void SetAge(std::int32_t age) override;
    // Crash reports.
    void AddBreadcrumb(std::string_view text) override;
    // Attribution.
    void LogEvent(std::string_view name, const SdkParams& params) override;
    // Game progression.
    void MissionStarted(std::int32_t missionId, const SdkParams& params) override;
    void MissionCompleted(std::int32_t missionId, const SdkParams& params) override;
    void MissionFailed(std::int32_t missionId, const SdkParams& params) override;
    void MissionAbandoned(std::int32_t missionId, const SdkParams& params) override;
    // Analytics.
    void LogEvent(int target, std::string_view name, const SdkParams& params) override;

    void Initialize();
    void LoadConsent();
    void StoreConsent(ConsentState state);
    bool OpenAdOf(AdKind kind, std::string_view location);
    // Answers the open ad. Closed by the player, it pays when watched and the overlay goes; an SDK going
    // away pays nothing and leaves its objects to the scene.
    void CloseAd(bool byPlayer);
    void TraceAd(AdKind kind, std::string_view placement, std::string_view result);
    void Record(nlohmann::json event);
    void Progression(std::string_view name, std::int32_t missionId, const SdkParams& params);
    void CloseRateUs(std::string_view choice);
    void ClosePrivacySettings();
    void CloseConsentForm(ConsentState choice);
    void RaiseReady(AdKind kind);

    Config config_;
    AdAvailability availability_;
    std::unique_ptr<AnalyticsQueue> queue_;
    std::unique_ptr<SdkLook> look_;
    std::unique_ptr<AdOverlay> overlay_;
    std::unique_ptr<BannerStrip> banner_;
    std::unique_ptr<SdkDialog> rateUs_;
    std::unique_ptr<SdkDialog> privacy_;
    std::unique_ptr<SdkDialog> consent_;
    std::optional<OpenAd> openAd_;
    std::function<void()> privacyClosed_;
    std::function<void()> consentDone_;
    ConsentState consentState_ = ConsentState::UNKNOWN;
    bool setupRequested_ = false;
    bool initialized_ = false;
    bool bannerWanted_ = false;
    float untilInitialized_ = 0.0f;
};

}  // namespace eng
