#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/sdk/i_publisher_sdk.h"
#include "game/services/i_back_key_consumer.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/mavro_analytics_service.h"
#include "game/services/scene_singleton.h"

namespace dye {

// The one façade over the publisher SDK; the game reaches it as MavroManager::Instance(scene).
// Created: registers (a second one removes itself before subscribing anything). Started: subscribes
// the SDK's events, sets the SDK up, marks the core initialised and asks for the banners. Destroyed:
// unsubscribes. Each operation composes a diagnostic line for DebugLog, a sink that writes nothing.
class MavroManager : public SceneSingleton<MavroManager>, public ISdkFacade, public IBackKeyConsumer {
public:
    // How many of the last diagnostic lines are kept, for tests.
    static constexpr std::size_t kKeptLines = 64;

    // The SDK must outlive the component.
    explicit MavroManager(eng::IPublisherSdk& sdk) : sdk_(sdk), analytics_(sdk) {}

    // True while the SDK asks the game to pause its music (an ad plays), false to resume.
    eng::Event<bool> OnPauseGameMusic;
    // True when a consent form is to be shown.
    eng::Event<bool> OnGDPRConsentFormReadyEvent;
    // The publisher's pages; the scene sets them from the publisher settings.
    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;

    bool isCoreInitialized() const { return isCoreInitialized_; }
    // Screen pixels kept for the banner at the foot of the safe area: from the moment banners are
    // shown (before one has loaded, so the screens do not move when it comes) until they are
    // hidden; the banner's own report when it gives one.
    int BannerHeight() const;

    bool ShowBanners();
    bool HideBanners();
    bool IsConnectedToTheInternet();
    bool OnBackPressed() override;
    bool IsRewardAdReady() override;
    bool ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete) override;
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction) override;
    void ShowRateUsPopup() override;
    void ClickRateUsButton();
    void ShowPrivacySettings(std::function<void()> PrivacySettingsClosedAction);
    // NPA or PA: the player has a consent decision to review.
    bool ShouldShowPrivacySettings();
    void SetPrivacyConsent(bool gaveConsent);
    bool ArePersonalizedAdsAccepted();
    void ForgetUser();
    bool ShouldShowAgeGate();
    void SetAge(std::int32_t age);
    void ShowPrivacyPolicy();
    void ShowTermsOfUse();
    void AddBreadCrumb(std::string_view log);
    void LogAppsFlyerEvent(std::string_view eventName, const eng::SdkParams& eventParams);

    // The level flow's analytics, through the analytics service.
    bool IsCoreInitialized() const override { return isCoreInitialized_; }
    void MissionStarted(int missionId, const Parameters& parameters) override;
    void MissionCompleted(int missionId, const Parameters& parameters) override;
    void LogCustomEvent(std::string_view eventName, const Parameters& eventParams) override;
    MavroAnalyticsService& AnalyticsService() { return analytics_; }

    // The last lines given to DebugLog, oldest first.
    const std::deque<std::string>& DebugLines() const { return debugLines_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToMavroEvents();
    void UnsubscribeMavroEvents();
    void OpenBrowser(const std::string& url);
    void DebugLog(std::string log);

    void MavroCore_PauseGameMusicEvent(bool pauseMusic);
    void MavroCore_OnNewMavroSessionEvent();
    void MavroBanners_OnBannersReadyEvent();
    void MavroBanners_OnStatusChangeEvent(int height);
    void MavroBanners_OnBannersModalViewShownEvent();
    void MavroBanners_OnBannersModalViewClosedEvent();
    void MavroRewardedAds_ReadyEvent(bool isRVReady);
    void MavroInterstitials_ReadyEvent(bool isInterReady);
    void MavroPrivacySettings_OnRemoteConsentModeReadyEvent(eng::ConsentFormType consentFormType);

    struct Subscriptions {
        eng::Event<bool>::ListenerId pauseMusic = 0;
        eng::Event<>::ListenerId newSession = 0;
        eng::Event<>::ListenerId bannersReady = 0;
        eng::Event<int>::ListenerId bannerStatus = 0;
        eng::Event<>::ListenerId modalShown = 0;
        eng::Event<>::ListenerId modalClosed = 0;
        eng::Event<bool>::ListenerId rewardedReady = 0;
        eng::Event<bool>::ListenerId interstitialReady = 0;
        eng::Event<eng::ConsentFormType>::ListenerId consentMode = 0;
    };

    eng::IPublisherSdk& sdk_;
    MavroAnalyticsService analytics_;
    Subscriptions subscriptions_;
    std::deque<std::string> debugLines_;
    bool subscribed_ = false;
    bool isCoreInitialized_ = false;
    bool bannersShown_ = false;
    int bannerHeight_ = 0;
};

}  // namespace dye
