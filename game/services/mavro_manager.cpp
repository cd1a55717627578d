/*
 * Passes the game's requests on to the parts of the publisher SDK and listens to the SDK's events
 * in return. Two of those events, the music pause and the consent form, are raised again as events
 * of this class; the banner status updates the stored height, and the others only leave a
 * diagnostic line. An operation that calls the SDK directly logs after the call, so its line can
 * carry the result. Mission and custom events go through the analytics service, which does its own
 * logging.
 */
#include "game/services/mavro_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/trace.h"

namespace dye {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void MavroManager::Awake() {
    // RegisterInstance has already asked the scene to destroy this component when it returns
    // false, so nothing more is set up.
    if (!RegisterInstance()) return;
    isCoreInitialized_ = false;
}

void MavroManager::Start() {
    // A duplicate removed at creation subscribes nothing.
    if (!IsRegisteredInstance()) return;
    // Subscribing comes before Setup so that events the SDK raises during Setup are heard.
    SubscribeToMavroEvents();
    sdk_.Core().Setup();
    // Set only once Setup has returned; a listener that runs inside Setup still reads the core as
    // not initialised.
    isCoreInitialized_ = true;
    DebugLog("Setup");
    // Banners are requested last, after the SDK has been set up.
    ShowBanners();
}

void MavroManager::OnDestroy() {
    // A duplicate, or a component destroyed before Start, holds no listener ids, so there is
    // nothing to remove.
    if (subscribed_) UnsubscribeMavroEvents();
}

// The listeners capture this, so each must be removed before the component goes away. A new
// subscription needs three things: a field in Subscriptions, a line here and a matching removal in
// UnsubscribeMavroEvents.
void MavroManager::SubscribeToMavroEvents() {
    subscriptions_.pauseMusic = sdk_.Core().OnPauseGameMusic.AddListener([this](bool pause) { MavroCore_PauseGameMusicEvent(pause); });
    subscriptions_.newSession = sdk_.Core().OnNewSession.AddListener([this] { MavroCore_OnNewMavroSessionEvent(); });
    subscriptions_.bannersReady = sdk_.Banners().OnReady.AddListener([this] { MavroBanners_OnBannersReadyEvent(); });
    subscriptions_.bannerStatus = sdk_.Banners().OnStatusChange.AddListener([this](int height) { MavroBanners_OnStatusChangeEvent(height); });
    subscriptions_.modalShown = sdk_.Banners().OnModalViewShown.AddListener([this] { MavroBanners_OnBannersModalViewShownEvent(); });
    subscriptions_.modalClosed = sdk_.Banners().OnModalViewClosed.AddListener([this] { MavroBanners_OnBannersModalViewClosedEvent(); });
    subscriptions_.rewardedReady = sdk_.RewardedVideos().OnReady.AddListener([this](bool ready) { MavroRewardedAds_ReadyEvent(ready); });
    subscriptions_.interstitialReady = sdk_.Interstitials().OnReady.AddListener([this](bool ready) { MavroInterstitials_ReadyEvent(ready); });
    subscriptions_.consentMode = sdk_.Privacy().OnRemoteConsentModeReady.AddListener(
        [this](eng::ConsentFormType type) { MavroPrivacySettings_OnRemoteConsentModeReadyEvent(type); });
    subscribed_ = true;
    DebugLog("SubscribeToMavroEvents");
}

// Each id is handed back to the very event that issued it, and clearing subscribed_ records that
// no listener is left.
void MavroManager::UnsubscribeMavroEvents() {
    sdk_.Core().OnPauseGameMusic.RemoveListener(subscriptions_.pauseMusic);
    sdk_.Core().OnNewSession.RemoveListener(subscriptions_.newSession);
    sdk_.Banners().OnReady.RemoveListener(subscriptions_.bannersReady);
    sdk_.Banners().OnStatusChange.RemoveListener(subscriptions_.bannerStatus);
    sdk_.Banners().OnModalViewShown.RemoveListener(subscriptions_.modalShown);
    sdk_.Banners().OnModalViewClosed.RemoveListener(subscriptions_.modalClosed);
    sdk_.RewardedVideos().OnReady.RemoveListener(subscriptions_.rewardedReady);
    sdk_.Interstitials().OnReady.RemoveListener(subscriptions_.interstitialReady);
    sdk_.Privacy().OnRemoteConsentModeReady.RemoveListener(subscriptions_.consentMode);
    subscribed_ = false;
    DebugLog("UnsubscribeMavroEvents");
}

// A positive height reported by the status event wins. Otherwise the SDK's own figure is used
// while banners are shown, with a negative one read as 0: with no report and an SDK height of 150
// the result is 150 after a successful ShowBanners, and 0 before it.
int MavroManager::BannerHeight() const {
    if (bannerHeight_ > 0) return bannerHeight_;
    return bannersShown_ ? std::max(sdk_.Banners().Height(), 0) : 0;
}

bool MavroManager::ShowBanners() {
    const bool isSuccess = sdk_.Banners().Show();
    // A failed repeat call does not cancel an earlier success, so the space already kept for the
    // banner stays.
    bannersShown_ = bannersShown_ || isSuccess;
    DebugLog("ShowBanners -> isSuccess = " + Flag(isSuccess));
    return isSuccess;
}

bool MavroManager::HideBanners() {
    // Cleared before the SDK call and whatever that call returns, so the SDK's height is no longer
    // used as the fallback even when Hide reports failure.
    bannersShown_ = false;
    const bool isSuccess = sdk_.Banners().Hide();
    DebugLog("HideBanner -> isSuccess = " + Flag(isSuccess));
    return isSuccess;
}

bool MavroManager::IsConnectedToTheInternet() {
    const bool connected = sdk_.Core().IsConnectedToTheInternet();
    DebugLog("IsConnectedToTheInternet = " + Flag(connected));
    return connected;
}

bool MavroManager::OnBackPressed() {
    const bool consumed = sdk_.Core().OnBackPressed();
    DebugLog("OnBackPressed = " + Flag(consumed));
    return consumed;
}

bool MavroManager::IsRewardAdReady() {
    const bool ready = sdk_.RewardedVideos().IsReady();
    DebugLog("IsRewardAdReady = " + Flag(ready));
    return ready;
}

// The location is copied because the text behind the view may be gone once the callback has run.
// If the callback runs inside Show, the lines it logs come before this call's own line.
bool MavroManager::ShowRewardingAd(std::string_view location, std::function<void(bool)> onComplete) {
    // The line is composed before the show: its callback may come at once and ask for another ad.
    const std::string place(location);
    const bool isShown = sdk_.RewardedVideos().Show(location, std::move(onComplete));
    DebugLog("ShowRewardingAd -> location = " + place + ", isShown = " + Flag(isShown));
    return isShown;
}

// Works as ShowRewardingAd does, with the same copy of the location; the continuation is moved on
// to the SDK, which is left to call it.
bool MavroManager::ShowInterstitialAd(std::string_view location, std::function<void()> onContinueAction) {
    const std::string place(location);
    const bool isShown = sdk_.Interstitials().Show(location, std::move(onContinueAction));
    DebugLog("ShowInterstitialAd -> location = " + place + ", isShown = " + Flag(isShown));
    return isShown;
}

void MavroManager::ShowRateUsPopup() {
    sdk_.RateUs().Popup();
    DebugLog("ShowRateUsPopup");
}

void MavroManager::ClickRateUsButton() {
    sdk_.RateUs().Button();
    DebugLog("ClickRateUsButton");
}

void MavroManager::ShowPrivacySettings(std::function<void()> PrivacySettingsClosedAction) {
    sdk_.Privacy().ShowSettings(std::move(PrivacySettingsClosedAction));
    DebugLog("ShowPrivacySettings");
}

bool MavroManager::ShouldShowPrivacySettings() {
    const eng::ConsentState currentConsent = sdk_.Privacy().GetConsent();
    DebugLog("ShouldShowPrivacySettings -> currentConsent = " + std::string(eng::ConsentStateName(currentConsent)));
    // Any other consent state means no decision has been stored to review, and gives false.
    const bool show = currentConsent == eng::ConsentState::NPA || currentConsent == eng::ConsentState::PA;
    DebugLog(show ? "ShouldShowPrivacySettings -> return TRUE" : "ShouldShowPrivacySettings -> return FALSE");
    return show;
}

void MavroManager::SetPrivacyConsent(bool gaveConsent) {
    // Consent is stored as one of two states, PA for yes and NPA for no. Both make
    // ShouldShowPrivacySettings true; only PA makes ArePersonalizedAdsAccepted true.
    sdk_.Privacy().SetConsent(gaveConsent ? eng::ConsentState::PA : eng::ConsentState::NPA);
    DebugLog("SetPrivacyConsent -> gaveConsent = " + Flag(gaveConsent));
}

bool MavroManager::ArePersonalizedAdsAccepted() {
    const bool accepted = sdk_.Privacy().GetConsent() == eng::ConsentState::PA;
    DebugLog("ArePersonalizedAdsAccepted = " + Flag(accepted));
    return accepted;
}

void MavroManager::ForgetUser() {
    sdk_.Privacy().ForgetUser();
    DebugLog("ForgetUser");
}

bool MavroManager::ShouldShowAgeGate() {
    const bool show = sdk_.Privacy().ShouldShowAgeGate();
    DebugLog("ShouldShowAgeGate = " + Flag(show));
    return show;
}

void MavroManager::SetAge(std::int32_t age) {
    sdk_.Privacy().SetAge(age);
    DebugLog("SetAge -> age = " + std::to_string(age));
}

void MavroManager::ShowPrivacyPolicy() {
    // The link is read at the moment of the call, so the scene must have set it by then.
    OpenBrowser(PrivacyPolicyLink);
    DebugLog("ShowPrivacyPolicy -> URL = " + PrivacyPolicyLink);
}

void MavroManager::ShowTermsOfUse() {
    OpenBrowser(TermsOfUseLink);
    DebugLog("ShowTermsOfUse -> URL = " + TermsOfUseLink);
}

void MavroManager::AddBreadCrumb(std::string_view log) {
    sdk_.CrashReports().AddBreadcrumb(log);
    DebugLog("AddBreadCrumb -> log = " + std::string(log));
}

void MavroManager::LogAppsFlyerEvent(std::string_view eventName, const eng::SdkParams& eventParams) {
    sdk_.Attribution().LogEvent(eventName, eventParams);
    // Null parameters appear in the line as {}, while the SDK has been given the value as it came.
    const std::string json = eventParams.is_null() ? std::string("{}") : eventParams.dump();
    DebugLog("LogAppsFlyerEvent -> eventName = " + std::string(eventName) + ", eventParams = " + json);
}

// Leaves no diagnostic line here: the analytics service echoes the event to the device log and
// then sends it.
void MavroManager::MissionStarted(int missionId, const Parameters& parameters) {
    analytics_.MissionStarted(missionId, parameters);
}

void MavroManager::MissionCompleted(int missionId, const Parameters& parameters) {
    analytics_.MissionCompleted(missionId, parameters);
}

void MavroManager::LogCustomEvent(std::string_view eventName, const Parameters& eventParams) {
    analytics_.LogCustomEvent(eventName, eventParams);
}

void MavroManager::OpenBrowser(const std::string& url) {
    // The trace entry is written before the system is asked to open the page, so the request is
    // recorded first.
    GetScene().GetTrace().Write("open_url", {{"url", url}});
    GetScene().GetSystem().OpenUrl(url);
}

void MavroManager::DebugLog(std::string log) {
    // Drops the oldest line when the store is full, so it never grows past kKeptLines: the 65th
    // line pushes out the first.
    if (debugLines_.size() == kKeptLines) debugLines_.pop_front();
    debugLines_.push_back(std::move(log));
}

void MavroManager::MavroCore_PauseGameMusicEvent(bool pauseMusic) {
    // Logged before the event is raised, so lines caused by the listeners follow this one.
    DebugLog("MavroCore_PauseGameMusicEvent -> pauseMusic = " + Flag(pauseMusic));
    OnPauseGameMusic.Invoke(pauseMusic);
}

void MavroManager::MavroCore_OnNewMavroSessionEvent() { DebugLog("MavroCore_OnNewMavroSessionEvent"); }

void MavroManager::MavroBanners_OnBannersReadyEvent() { DebugLog("MavroBanners_OnBannersReadyEvent"); }

void MavroManager::MavroBanners_OnStatusChangeEvent(int height) {
    // Negative heights are stored as 0, which BannerHeight reads as no report: -1 becomes 0, and
    // 120 stays 120.
    bannerHeight_ = std::max(height, 0);
    DebugLog(height > 0 ? "MavroBanners_OnStatusChangeEvent -> Banner Shown" : "MavroBanners_OnStatusChangeEvent -> Banner Hidden");
}

void MavroManager::MavroBanners_OnBannersModalViewShownEvent() { DebugLog("MavroBanners_OnBannersModalViewShownEvent"); }

void MavroManager::MavroBanners_OnBannersModalViewClosedEvent() { DebugLog("MavroBanners_OnBannersModalViewClosedEvent"); }

void MavroManager::MavroRewardedAds_ReadyEvent(bool isRVReady) {
    DebugLog("MavroRewardedAds_ReadyEvent -> isRVReady = " + Flag(isRVReady));
}

void MavroManager::MavroInterstitials_ReadyEvent(bool isInterReady) {
    DebugLog("MavroInterstitials_ReadyEvent -> isInterReady = " + Flag(isInterReady));
}

void MavroManager::MavroPrivacySettings_OnRemoteConsentModeReadyEvent(eng::ConsentFormType consentFormType) {
    DebugLog("OnRemoteConsentModeReadyEvent -> consentFormType = " + std::string(eng::ConsentFormTypeName(consentFormType)));
    // Raised for every form type, with false for NONE, so listeners also learn that no form is to
    // be shown.
    OnGDPRConsentFormReadyEvent.Invoke(consentFormType != eng::ConsentFormType::NONE);
}

}  // namespace dye
