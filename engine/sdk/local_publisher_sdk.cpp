/*
 * Runs every SDK service from one scene component. Awake builds the queue, the screens and their
 * button handlers; Setup starts a countdown that Update runs down to Initialize, after which
 * Update steps ad readiness and the open ad. An ad request goes through OpenAdOf, which fills
 * openAd_, and ends in CloseAd, which empties it and answers the game. The settings and consent
 * dialogs likewise hold one callback each until they close. Analytics, progression and similar
 * events all pass through Record.
 */
#include "engine/sdk/local_publisher_sdk.h"

#include <cassert>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"

namespace eng {
namespace {

// Makes "params" an object whatever the caller passed: null becomes {}, and the array [1, 2]
// becomes {"value": [1, 2]}.
nlohmann::json ParamsObject(const SdkParams& params) {
    if (params.is_null()) return nlohmann::json::object();
    if (params.is_object()) return params;
    // Not an object: kept whole rather than lost.
    return nlohmann::json{{"value", params}};
}

}  // namespace

// The fill and seed are read from config_ because the parameter has been moved from by then. This
// relies on config_ being declared before availability_.
LocalPublisherSdk::LocalPublisherSdk(Config config)
    : config_(std::move(config)), availability_(config_.fill, config_.seed) {
    assert(config_.preferences && "the SDK keeps consent in the preference store");
    assert(config_.font && "the SDK draws its screens with the game's font");
}

void LocalPublisherSdk::Awake() {
    queue_ = std::make_unique<AnalyticsQueue>(config_.dataDir / AnalyticsQueue::kFileName,
                                              static_cast<std::size_t>(config_.settings.queueLimit));
    // Made before the banner, the dialogs and the overlay, which all take it in their
    // constructors.
    look_ = std::make_unique<SdkLook>(GetScene(), config_.font);
    Object& root = GetObject();
    banner_ = std::make_unique<BannerStrip>(*look_, root);
    rateUs_ = std::make_unique<SdkDialog>(*look_, root,
                                          SdkDialog::Content{"RateUs", "Enjoying Dyeworks?",
                                                             "Tell us with a few stars. It helps the workshop grow!",
                                                             true, "RateUsRateButton", "Rate now", "RateUsLaterButton",
                                                             "Later"});
    privacy_ = std::make_unique<SdkDialog>(*look_, root,
                                           SdkDialog::Content{"Privacy", "Privacy settings", "", false,
                                                              "PrivacyAcceptButton", "Allow", "PrivacyRefuseButton",
                                                              "No thanks"});
    consent_ = std::make_unique<SdkDialog>(
        *look_, root,
        SdkDialog::Content{"Consent", "Your privacy",
                           "We show ads to keep Dyeworks free. May we pick ads that suit you?", false,
                           "ConsentAcceptButton", "Yes", "ConsentRefuseButton", "No"});
    overlay_ = std::make_unique<AdOverlay>(*look_, root);

    overlay_->CloseButton().OnClick.AddListener([this] { CloseAd(true); });
    rateUs_->AcceptButton().OnClick.AddListener([this] { CloseRateUs("rate"); });
    rateUs_->DeclineButton().OnClick.AddListener([this] { CloseRateUs("later"); });
    // Both answers are stored before the dialog closes, so the caller's closed callback already
    // sees the new consent.
    privacy_->AcceptButton().OnClick.AddListener([this] {
        StoreConsent(ConsentState::PA);
        ClosePrivacySettings();
    });
    privacy_->DeclineButton().OnClick.AddListener([this] {
        StoreConsent(ConsentState::NPA);
        ClosePrivacySettings();
    });
    consent_->AcceptButton().OnClick.AddListener([this] { CloseConsentForm(ConsentState::PA); });
    consent_->DeclineButton().OnClick.AddListener([this] { CloseConsentForm(ConsentState::NPA); });
    // Must happen before Initialize, which decides from the loaded consent whether to offer the
    // form.
    LoadConsent();
}

void LocalPublisherSdk::Update() {
    const float dt = GetScene().GetTime().DeltaTime();
    if (setupRequested_ && !initialized_) {
        // With a delay of 0.5 s and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, so the SDK comes
        // up on the third frame. Even a zero delay waits for an Update, so Setup itself raises no
        // events.
        untilInitialized_ -= dt;
        if (untilInitialized_ <= 0.0f) Initialize();
        // The frame that initialises stops here too; readiness starts advancing on the next one.
        return;
    }
    if (!initialized_) return;
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        if (availability_.Advance(kind, dt)) RaiseReady(kind);
    }
    if (openAd_) overlay_->Advance(dt);
}

void LocalPublisherSdk::OnDestroy() {
    // Whatever the game is waiting for is answered, so no continuation hangs on an SDK that is gone.
    if (openAd_) CloseAd(false);
    if (privacyClosed_) std::exchange(privacyClosed_, nullptr)();
    // No choice was made in this case, so done can run with consent still UNKNOWN.
    if (consentDone_) std::exchange(consentDone_, nullptr)();
}

std::optional<AdKind> LocalPublisherSdk::OpenAdKind() const {
    if (!openAd_) return std::nullopt;
    return openAd_->kind;
}

const std::string& LocalPublisherSdk::OpenAdPlacement() const {
    // Gives the returned reference something lasting to bind to when no ad is open. While one is
    // open the reference points into openAd_, so copy the text if it is needed after the ad
    // closes.
    static const std::string kNone;
    return openAd_ ? openAd_->placement : kNone;
}

int LocalPublisherSdk::BannerHeight() const {
    // Before Awake there is no strip, and the height is 0.
    return banner_ ? banner_->HeightPixels(GetScene().GetInput().ScreenSize()) : 0;
}

void LocalPublisherSdk::Initialize() {
    // Set before any event is raised, so a listener that asks for a banner or an ad during these
    // calls is served as on a running SDK.
    initialized_ = true;
    availability_.Start();
    IPublisherSdk::CoreService::OnNewSession.Invoke();
    // Three of the service bases declare OnReady, so the name must be qualified to be unambiguous.
    IPublisherSdk::BannerService::OnReady.Invoke();
    IPublisherSdk::RewardedVideoService::OnReady.Invoke(availability_.IsReady(AdKind::Rewarded));
    IPublisherSdk::InterstitialService::OnReady.Invoke(availability_.IsReady(AdKind::Interstitial));
    // A stored NPA gives NONE even when the run is configured to offer the form.
    const bool offerForm = config_.consentForm && consentState_ == ConsentState::UNKNOWN;
    IPublisherSdk::PrivacyService::OnRemoteConsentModeReady.Invoke(offerForm ? ConsentFormType::ANY : ConsentFormType::NONE);
    // A listener above may already have shown the banner through Show; the visibility check keeps
    // OnStatusChange from being raised twice.
    if (bannerWanted_ && !banner_->IsVisible()) {
        banner_->SetVisible(true);
        IPublisherSdk::BannerService::OnStatusChange.Invoke(BannerHeight());
    }
}

void LocalPublisherSdk::RaiseReady(AdKind kind) {
    const bool ready = availability_.IsReady(kind);
    if (kind == AdKind::Rewarded) {
        IPublisherSdk::RewardedVideoService::OnReady.Invoke(ready);
    } else {
        IPublisherSdk::InterstitialService::OnReady.Invoke(ready);
    }
}

// Core.

void LocalPublisherSdk::Setup() {
    // A repeated call must not restart the countdown.
    if (setupRequested_) return;
    setupRequested_ = true;
    untilInitialized_ = config_.settings.initDelaySeconds;
}

bool LocalPublisherSdk::IsConnectedToTheInternet() const {
    // The stand-in's network is its fill.
    return config_.fill != AdFill::None;
}

bool LocalPublisherSdk::OnBackPressed() {
    if (openAd_) {
        // Counts as the player closing the ad, at any moment: a rewarded video left before its
        // countdown ends answers false.
        CloseAd(true);
        return true;
    }
    // The key is reported as used although nothing closes, so the form stays up until a button is
    // pressed.
    if (consent_->IsOpen()) return true;
    if (privacy_->IsOpen()) {
        // Stores nothing, so the earlier consent stands.
        ClosePrivacySettings();
        return true;
    }
    if (rateUs_->IsOpen()) {
        CloseRateUs("later");
        return true;
    }
    return false;
}

// Banners.

bool LocalPublisherSdk::Show() {
    // Without fill the request is not remembered either.
    if (config_.fill == AdFill::None) return false;
    bannerWanted_ = true;
    // Before the SDK is up only the wish is kept, and Initialize acts on it. A banner already
    // visible raises no second status change.
    if (initialized_ && !banner_->IsVisible()) {
        banner_->SetVisible(true);
        IPublisherSdk::BannerService::OnStatusChange.Invoke(BannerHeight());
    }
    return true;
}

bool LocalPublisherSdk::Hide() {
    // The result tells whether a banner was wanted, not whether one was seen: Show then Hide
    // before the SDK is up returns true and raises no status change.
    const bool had = bannerWanted_;
    bannerWanted_ = false;
    if (banner_->IsVisible()) {
        banner_->SetVisible(false);
        IPublisherSdk::BannerService::OnStatusChange.Invoke(0);
    }
    return had;
}

// Rewarded videos and interstitials.

bool LocalPublisherSdk::IsReady() const { return initialized_ && availability_.IsReady(AdKind::Rewarded); }

bool LocalPublisherSdk::Show(std::string_view location, std::function<void(bool rewardEarned)> onComplete) {
    if (!OpenAdOf(AdKind::Rewarded, location)) {
        if (onComplete) onComplete(false);
        return false;
    }
    // OpenAdOf leaves both callbacks empty; each Show overload fills in the one for its kind.
    openAd_->onComplete = std::move(onComplete);
    return true;
}

bool LocalPublisherSdk::Show(std::string_view location, std::function<void()> onContinue) {
    if (!OpenAdOf(AdKind::Interstitial, location)) {
        if (onContinue) onContinue();
        return false;
    }
    openAd_->onContinue = std::move(onContinue);
    return true;
}

bool LocalPublisherSdk::OpenAdOf(AdKind kind, std::string_view location) {
    // One ad at a time: a request while one plays is answered as not ready, leaving the open one alone.
    if (!initialized_ || openAd_ || !availability_.IsReady(kind)) {
        TraceAd(kind, location, "not_ready");
        return false;
    }
    // An interstitial is traced as it opens and a rewarded video as it closes, when its result is
    // known, so a shown ad writes one trace line.
    if (kind == AdKind::Interstitial) TraceAd(kind, location, "shown");
    // Set before the events below, so a listener that requests another ad from them is refused.
    openAd_ = OpenAd{kind, std::string(location), nullptr, nullptr};
    overlay_->Open(kind, location, config_.settings.adSeconds, config_.settings.closeButtonDelaySeconds);
    if (availability_.Consume(kind)) RaiseReady(kind);
    IPublisherSdk::CoreService::OnPauseGameMusic.Invoke(true);
    return true;
}

void LocalPublisherSdk::CloseAd(bool byPlayer) {
    // With no ad open there is nobody to answer; this also keeps a callback from being called
    // twice.
    if (!openAd_) return;
    // Taken out first: the continuation may ask for the next ad at once.
    OpenAd ad = std::move(*openAd_);
    // Moving out of an optional leaves it engaged, so without the reset an ad would still count as
    // open.
    openAd_.reset();
    // Asked before the overlay is closed. When the SDK is destroyed, byPlayer is false and even a
    // fully watched video earns nothing.
    const bool earned = byPlayer && ad.kind == AdKind::Rewarded && overlay_->Finished();
    if (byPlayer) overlay_->Close();
    if (ad.kind == AdKind::Rewarded) TraceAd(ad.kind, ad.placement, earned ? "rewarded" : "closed");
    // Comes before the continuation: if that opens another ad, listeners hear false and then true,
    // and the music stays paused. The other way round it would play over the new ad.
    IPublisherSdk::CoreService::OnPauseGameMusic.Invoke(false);
    if (ad.kind == AdKind::Rewarded) {
        if (ad.onComplete) ad.onComplete(earned);
    } else if (ad.onContinue) {
        ad.onContinue();
    }
}

void LocalPublisherSdk::TraceAd(AdKind kind, std::string_view placement, std::string_view result) {
    GetScene().GetTrace().Write("ad", {{"kind", AdKindName(kind)}, {"placement", placement}, {"result", result}});
}

// Rate us.

void LocalPublisherSdk::Popup() {
    // A popup already on screen is left alone, and opening one records nothing; only the choice is
    // recorded.
    if (!rateUs_->IsOpen()) rateUs_->Show();
}

// Only records the press; it does not open the popup.
void LocalPublisherSdk::Button() { Record({{"kind", "rate_us"}, {"choice", "button"}}); }

void LocalPublisherSdk::CloseRateUs(std::string_view choice) {
    rateUs_->Hide();
    Record({{"kind", "rate_us"}, {"choice", choice}});
}

// Privacy.

void LocalPublisherSdk::ShowSettings(std::function<void()> closed) {
    // The request that opened the dialog keeps its callback; only the newcomer is answered here.
    if (privacy_->IsOpen()) {
        if (closed) closed();
        return;
    }
    privacyClosed_ = std::move(closed);
    const ConsentState state = consentState_;
    // UA, NE and UNKNOWN all get the question, since neither on nor off has been chosen.
    privacy_->SetBody(state == ConsentState::PA    ? "Ads picked for you are on. You can change this at any time."
                      : state == ConsentState::NPA ? "Ads picked for you are off. You can change this at any time."
                                                   : "May we pick ads that suit you? You can change this at any time.");
    privacy_->Show();
}

void LocalPublisherSdk::ClosePrivacySettings() {
    privacy_->Hide();
    // The member is emptied before the call, so a callback that opens the settings again can store
    // a new one without it being wiped afterwards.
    if (privacyClosed_) std::exchange(privacyClosed_, nullptr)();
}

void LocalPublisherSdk::ShowConsentForm(std::function<void()> done) {
    if (consent_->IsOpen()) {
        if (done) done();
        return;
    }
    consentDone_ = std::move(done);
    consent_->Show();
}

void LocalPublisherSdk::CloseConsentForm(ConsentState choice) {
    consent_->Hide();
    // Stored before done runs, so GetConsent inside it returns the new choice.
    StoreConsent(choice);
    if (consentDone_) std::exchange(consentDone_, nullptr)();
}

ConsentState LocalPublisherSdk::GetConsent() const { return consentState_; }

void LocalPublisherSdk::SetConsent(ConsentState state) { StoreConsent(state); }

void LocalPublisherSdk::ForgetUser() {
    config_.preferences->DeleteKey(kConsentKey);
    config_.preferences->DeleteKey(kAgeKey);
    // The field is reset along with the keys, or GetConsent would go on returning the old answer
    // until the next start.
    consentState_ = ConsentState::UNKNOWN;
}

bool LocalPublisherSdk::ShouldShowAgeGate() const {
    // Tests that the key exists, not its value, so a stored age of 0 also closes the gate.
    return config_.consentForm && !config_.preferences->HasKey(kAgeKey);
}

void LocalPublisherSdk::SetAge(std::int32_t age) {
    // 0 and 150 are accepted. A refused value leaves any earlier age in place.
    if (age < 0 || age > 150) {
        Log::Error("SetAge: " + std::to_string(age) + " is not an age; nothing was stored");
        return;
    }
    config_.preferences->SetInt(kAgeKey, age);
}

void LocalPublisherSdk::LoadConsent() {
    PreferenceStore& store = *config_.preferences;
    if (!store.HasKey(kConsentKey)) return;
    const std::string stored = store.GetString(kConsentKey);
    if (const auto state = ParseConsentState(stored)) {
        consentState_ = *state;
        return;
    }
    // Kept in the store as it is: the player chooses again, and that choice replaces it.
    Log::Error(store.Path().string() + ": \"" + std::string(kConsentKey) + "\": '" + stored +
               "' is not a consent state; consent is UNKNOWN until the player chooses");
}

void LocalPublisherSdk::StoreConsent(ConsentState state) {
    consentState_ = state;
    // UNKNOWN is kept as a missing key, which LoadConsent reads back as the default.
    if (state == ConsentState::UNKNOWN) {
        config_.preferences->DeleteKey(kConsentKey);
    } else {
        config_.preferences->SetString(kConsentKey, ConsentStateName(state));
    }
}

// Analytics.

void LocalPublisherSdk::Record(nlohmann::json event) {
    // Written first, because the push moves the event away.
    GetScene().GetTrace().Write("analytics", event);
    queue_->Push(std::move(event));
}

void LocalPublisherSdk::AddBreadcrumb(std::string_view text) { Record({{"kind", "breadcrumb"}, {"text", text}}); }

void LocalPublisherSdk::LogEvent(std::string_view name, const SdkParams& params) {
    Record({{"kind", "attribution"}, {"name", name}, {"params", ParamsObject(params)}});
}

void LocalPublisherSdk::Progression(std::string_view name, std::int32_t missionId, const SdkParams& params) {
    // MissionStarted(12, null) records kind "progression", name "missionStarted", mission 12 and
    // params {}.
    Record({{"kind", "progression"}, {"name", name}, {"mission", missionId}, {"params", ParamsObject(params)}});
}

void LocalPublisherSdk::MissionStarted(std::int32_t missionId, const SdkParams& params) {
    Progression("missionStarted", missionId, params);
}

void LocalPublisherSdk::MissionCompleted(std::int32_t missionId, const SdkParams& params) {
    Progression("missionCompleted", missionId, params);
}

void LocalPublisherSdk::MissionFailed(std::int32_t missionId, const SdkParams& params) {
    Progression("missionFailed", missionId, params);
}

void LocalPublisherSdk::MissionAbandoned(std::int32_t missionId, const SdkParams& params) {
    Progression("missionAbandoned", missionId, params);
}

void LocalPublisherSdk::LogEvent(int target, std::string_view name, const SdkParams& params) {
    // The target is recorded as the number given, with no check. The separate kind tells these
    // events from attribution ones, which carry no target.
    Record({{"kind", "analytics"}, {"target", target}, {"name", name}, {"params", ParamsObject(params)}});
}

}  // namespace eng
