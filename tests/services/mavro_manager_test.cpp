/*
 * Tests MavroManager, the game's layer over the publisher SDK, against a local SDK in a scene run
 * frame by frame. Calls go down from the facade to the SDK and SDK events come back up to its
 * handlers; both directions leave text in DebugLines, which many checks compare. The facade
 * subscribes and calls Setup in its first frame, not when it is created, so tests run a Frame
 * before raising events and wait out kInitDelay before expecting a banner or an ad. BannerRoomTest
 * adds the layout side: the room a play canvas leaves for the banner.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/local_publisher_sdk.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_controller.h"
#include "game/services/mavro_locations.h"
#include "game/services/mavro_manager.h"
#include "game/ui/ui_builder.h"
#include "tests/sdk/sdk_test.h"

namespace dye::testing {
namespace {

class MavroManagerTest : public eng::testing::SdkTest {
protected:
    // The SDK and its façade, through the façade's start (the SDK itself comes up later).
    void MakeFacade(eng::AdFill fill = eng::AdFill::Ready) {
        // Made but not set up, because the facade's start makes the Setup call itself. The SDK
        // comes first since the facade is built with a reference to it.
        sdk = MakeSdk(fill);
        facade = scene.CreateObject("MavroManager")->AddComponent<MavroManager>(*sdk);
        facade->PrivacyPolicyLink = "https://pages.example/privacy";
        facade->TermsOfUseLink = "https://pages.example/terms";
    }
    eng::IPublisherSdk& Api() { return *sdk; }
    // Copies the lines from that index on, so the index must not be greater than the current
    // number of lines; 0 gives them all.
    std::vector<std::string> LinesSince(std::size_t from) const {
        const auto& lines = facade->DebugLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }

    // Both components belong to the scene, so these pointers dangle once their objects are
    // destroyed.
    eng::LocalPublisherSdk* sdk = nullptr;
    MavroManager* facade = nullptr;
};

TEST_F(MavroManagerTest, StartSubscribesSetsTheSdkUpMarksTheCoreInitialisedAndAsksForBanners) {
    MakeFacade();
    EXPECT_FALSE(facade->isCoreInitialized());
    Frame();
    EXPECT_TRUE(facade->isCoreInitialized());
    // The request for banners succeeds while the SDK is still in its start-up delay; the banner
    // itself shows only after the wait below.
    EXPECT_EQ(LinesSince(0),
              (std::vector<std::string>{"SubscribeToMavroEvents", "Setup", "ShowBanners -> isSuccess = True"}));
    RunSeconds(kInitDelay + 0.1f);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->IsBannerShown());
}

// A play screen on a 540 x 960 phone with a 40-pixel notch and gesture bar, and where its foot
// lies on the first frame and once the SDK is up.
class BannerRoomTest : public MavroManagerTest {
protected:
    struct Feet {
        float first = 0.0f;
        float loaded = 0.0f;
    };

    // Measures the foot of the play area after one frame and again past the start-up delay. The
    // top is checked here because it must stay at the safe area's 40 + 880 = 920 whatever the
    // banner does.
    Feet PlayAreaFeet(eng::AdFill fill) {
        // y grows upwards: the safe area starts 40 above the bottom edge and ends 40 below the top
        // at 960.
        scene.GetInput().SetSafeArea({0.0f, 40.0f, 540.0f, 880.0f});
        MakeFacade(fill);
        area = UiBuilder::MakePlayCanvas(scene, "Screen", 0);
        Frame();
        Feet feet;
        feet.first = area->ScreenRect().y;
        EXPECT_FALSE(sdk->IsBannerShown()) << "the SDK is not up yet";
        RunSeconds(kInitDelay + 0.1f);
        EXPECT_TRUE(sdk->IsInitialized());
        feet.loaded = area->ScreenRect().y;
        EXPECT_FLOAT_EQ(area->ScreenRect().Max().y, 920.0f);
        return feet;
    }

    eng::RectTransform* area = nullptr;
};

TEST_F(BannerRoomTest, TheBannersRoomIsKeptFromTheFirstFrameSoThePlayAreaDoesNotMoveWhenItLoads) {
    const Feet feet = PlayAreaFeet(eng::AdFill::Ready);
    // 150 units of the 1080-wide reference on a 540-wide screen, over the gesture bar.
    EXPECT_FLOAT_EQ(feet.first, 40.0f + 75.0f);
    EXPECT_FLOAT_EQ(feet.loaded, feet.first);
    ASSERT_TRUE(sdk->IsBannerShown());
    EXPECT_FLOAT_EQ(Named("Banner").GetComponent<eng::RectTransform>()->ScreenRect().Max().y, feet.first)
        << "the banner ends where the play area starts";

    facade->HideBanners();
    // A frame lets the layout follow the change before the rect is read.
    Frame();
    EXPECT_FLOAT_EQ(area->ScreenRect().y, 40.0f) << "hidden banners leave their room to play";
    facade->ShowBanners();
    Frame();
    EXPECT_FLOAT_EQ(area->ScreenRect().y, feet.first);
}

TEST_F(BannerRoomTest, NoRoomIsKeptForABannerThatWillNotShow) {
    // With no ad to fill it, the banner adds nothing above the gesture bar, so the foot lies at 40
    // instead of 115 from the first frame.
    const Feet feet = PlayAreaFeet(eng::AdFill::None);
    EXPECT_FLOAT_EQ(feet.first, 40.0f);
    EXPECT_FLOAT_EQ(feet.loaded, 40.0f);
    EXPECT_FALSE(sdk->IsBannerShown());
}

TEST_F(MavroManagerTest, EveryOperationForwardsAndWritesItsDiagnosticLine) {
    MakeFacade();
    // Ads have to be ready before the cases start, or IsRewardAdReady would write False.
    RunSeconds(kInitDelay + 0.1f);
    int rewarded = 0;
    int continued = 0;
    struct Case {
        std::function<void()> call;
        std::vector<std::string> lines;
    };
    // The cases form one sequence and cannot be reordered freely. SetPrivacyConsent(true) makes
    // the consent PA for the two queries after it, and ForgetUser turns the repeated query's
    // answer to UNKNOWN and FALSE. A back key answers True only while a view opened by an earlier
    // case is there to close. The rewarded request comes last because it needs the interstitial
    // still open.
    const std::vector<Case> cases = {
        {[&] { facade->HideBanners(); }, {"MavroBanners_OnStatusChangeEvent -> Banner Hidden", "HideBanner -> isSuccess = True"}},
        {[&] { facade->ShowBanners(); }, {"MavroBanners_OnStatusChangeEvent -> Banner Shown", "ShowBanners -> isSuccess = True"}},
        {[&] { facade->IsConnectedToTheInternet(); }, {"IsConnectedToTheInternet = True"}},
        {[&] { facade->IsRewardAdReady(); }, {"IsRewardAdReady = True"}},
        {[&] { facade->ShowRateUsPopup(); }, {"ShowRateUsPopup"}},
        // The first back key closes the rate-us dialog; nothing is open for the second.
        {[&] { facade->OnBackPressed(); }, {"OnBackPressed = True"}},
        {[&] { facade->OnBackPressed(); }, {"OnBackPressed = False"}},
        {[&] { facade->ClickRateUsButton(); }, {"ClickRateUsButton"}},
        {[&] { facade->SetPrivacyConsent(true); }, {"SetPrivacyConsent -> gaveConsent = True"}},
        {[&] { facade->ArePersonalizedAdsAccepted(); }, {"ArePersonalizedAdsAccepted = True"}},
        {[&] { facade->ShouldShowPrivacySettings(); },
         {"ShouldShowPrivacySettings -> currentConsent = PA", "ShouldShowPrivacySettings -> return TRUE"}},
        {[&] { facade->ForgetUser(); }, {"ForgetUser"}},
        {[&] { facade->ShouldShowPrivacySettings(); },
         {"ShouldShowPrivacySettings -> currentConsent = UNKNOWN", "ShouldShowPrivacySettings -> return FALSE"}},
        {[&] { facade->ShouldShowAgeGate(); }, {"ShouldShowAgeGate = False"}},
        {[&] { facade->SetAge(31); }, {"SetAge -> age = 31"}},
        {[&] { facade->ShowPrivacyPolicy(); }, {"ShowPrivacyPolicy -> URL = https://pages.example/privacy"}},
        {[&] { facade->ShowTermsOfUse(); }, {"ShowTermsOfUse -> URL = https://pages.example/terms"}},
        {[&] { facade->AddBreadCrumb("paint reset"); }, {"AddBreadCrumb -> log = paint reset"}},
        {[&] { facade->LogAppsFlyerEvent("purchase", {{"item", "tub"}}); },
         {"LogAppsFlyerEvent -> eventName = purchase, eventParams = {\"item\":\"tub\"}"}},
        {[&] { facade->ShowPrivacySettings(nullptr); }, {"ShowPrivacySettings"}},
        {[&] { facade->OnBackPressed(); }, {"OnBackPressed = True"}},
        {[&] { facade->ShowInterstitialAd(MavroLocations::Int::PostPaint, [&] { ++continued; }); },
         {"MavroCore_PauseGameMusicEvent -> pauseMusic = True", "ShowInterstitialAd -> location = postPaint, isShown = True"}},
        {[&] { facade->ShowRewardingAd(MavroLocations::RV::Vip, [&](bool) { ++rewarded; }); },
         {"ShowRewardingAd -> location = Vip, isShown = False"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::size_t before = facade->DebugLines().size();
        cases[i].call();
        // The filter below drops lines that both start with Mavro and contain ReadyEvent, such as
        // MavroRewardedAds_ReadyEvent -> isRVReady = True. Pause and banner status lines stay, as
        // they belong to the operation.
        std::vector<std::string> lines = LinesSince(before);
        // Readiness changes the SDK raises on the way are not the operation's.
        std::erase_if(lines, [](const std::string& line) { return line.rfind("Mavro", 0) == 0 && line.find("ReadyEvent") != std::string::npos; });
        EXPECT_EQ(lines, cases[i].lines) << "case " << i;
    }
    EXPECT_EQ(scene.GetSystem().LastOpenedUrl(), "https://pages.example/terms");
    // The full list, so it also shows that the rate-us calls open no address here.
    EXPECT_EQ(trace.Field("open_url", "url"),
              (std::vector<std::string>{"https://pages.example/privacy", "https://pages.example/terms"}));
    // One ad at a time: the rewarded request under the open interstitial is answered at once.
    EXPECT_EQ(rewarded, 1);
    // The interstitial's callback waits for the ad to end. No frame has run since the ad was
    // shown, so its time cannot have run out; the back key ends it, and the callback comes within
    // that call.
    EXPECT_EQ(continued, 0);
    facade->OnBackPressed();
    EXPECT_EQ(continued, 1);
}

TEST_F(MavroManagerTest, TheNineSdkEventsReachTheirHandlersAndTheGameEventsAreRaised) {
    MakeFacade();
    // The handlers are subscribed in this frame; events raised before it would leave no line.
    Frame();
    std::vector<bool> pauses;
    std::vector<bool> forms;
    facade->OnPauseGameMusic.AddListener([&](bool pause) { pauses.push_back(pause); });
    facade->OnGDPRConsentFormReadyEvent.AddListener([&](bool show) { forms.push_back(show); });
    struct Case {
        std::function<void()> raise;
        std::string line;
    };
    // Thirteen cases over nine events, since some are raised with more than one value: a banner
    // height of 90 reads as shown and 0 as hidden.
    const std::vector<Case> cases = {
        {[&] { Api().Core().OnPauseGameMusic.Invoke(true); }, "MavroCore_PauseGameMusicEvent -> pauseMusic = True"},
        {[&] { Api().Core().OnPauseGameMusic.Invoke(false); }, "MavroCore_PauseGameMusicEvent -> pauseMusic = False"},
        {[&] { Api().Core().OnNewSession.Invoke(); }, "MavroCore_OnNewMavroSessionEvent"},
        {[&] { Api().Banners().OnReady.Invoke(); }, "MavroBanners_OnBannersReadyEvent"},
        {[&] { Api().Banners().OnStatusChange.Invoke(90); }, "MavroBanners_OnStatusChangeEvent -> Banner Shown"},
        {[&] { Api().Banners().OnStatusChange.Invoke(0); }, "MavroBanners_OnStatusChangeEvent -> Banner Hidden"},
        {[&] { Api().Banners().OnModalViewShown.Invoke(); }, "MavroBanners_OnBannersModalViewShownEvent"},
        {[&] { Api().Banners().OnModalViewClosed.Invoke(); }, "MavroBanners_OnBannersModalViewClosedEvent"},
        {[&] { Api().RewardedVideos().OnReady.Invoke(true); }, "MavroRewardedAds_ReadyEvent -> isRVReady = True"},
        {[&] { Api().Interstitials().OnReady.Invoke(false); }, "MavroInterstitials_ReadyEvent -> isInterReady = False"},
        {[&] { Api().Privacy().OnRemoteConsentModeReady.Invoke(eng::ConsentFormType::NONE); },
         "OnRemoteConsentModeReadyEvent -> consentFormType = NONE"},
        {[&] { Api().Privacy().OnRemoteConsentModeReady.Invoke(eng::ConsentFormType::ANY); },
         "OnRemoteConsentModeReadyEvent -> consentFormType = ANY"},
        {[&] { Api().Privacy().OnRemoteConsentModeReady.Invoke(eng::ConsentFormType::NO_PURCHASE); },
         "OnRemoteConsentModeReadyEvent -> consentFormType = NO_PURCHASE"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].raise();
        EXPECT_EQ(facade->DebugLines().back(), cases[i].line) << "case " << i;
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Of the three form types raised, only NONE gives false; ANY and NO_PURCHASE both ask for the
    // form to be shown.
    EXPECT_EQ(forms, (std::vector<bool>{false, true, true}));
}

TEST_F(MavroManagerTest, ConsentStatesGivePersonalisedAdsAndThePrivacySettingsButton) {
    MakeFacade();
    Frame();
    struct Case {
        eng::ConsentState state;
        bool personalised;
        bool privacySettings;
    };
    // Personalised ads need PA itself, while the privacy button needs a choice either way, so NPA
    // is the state that splits the two columns.
    const std::vector<Case> cases = {{eng::ConsentState::PA, true, true},
                                     {eng::ConsentState::NPA, false, true},
                                     {eng::ConsentState::UA, false, false},
                                     {eng::ConsentState::NE, false, false},
                                     {eng::ConsentState::UNKNOWN, false, false}};
    for (const Case& c : cases) {
        // Set directly on the SDK, so the facade has to answer from the current state and not from
        // one it remembered.
        Api().Privacy().SetConsent(c.state);
        EXPECT_EQ(facade->ArePersonalizedAdsAccepted(), c.personalised) << eng::ConsentStateName(c.state);
        EXPECT_EQ(facade->ShouldShowPrivacySettings(), c.privacySettings) << eng::ConsentStateName(c.state);
    }
    // The loop ended on UNKNOWN, so NPA here can only come from this call. The choice is also
    // stored by name under the consent key.
    facade->SetPrivacyConsent(false);
    EXPECT_EQ(Api().Privacy().GetConsent(), eng::ConsentState::NPA);
    EXPECT_EQ(store.GetString(eng::LocalPublisherSdk::kConsentKey), "NPA");
    facade->SetPrivacyConsent(true);
    EXPECT_EQ(Api().Privacy().GetConsent(), eng::ConsentState::PA);
    EXPECT_EQ(store.GetString(eng::LocalPublisherSdk::kConsentKey), "PA");
}

TEST_F(MavroManagerTest, ASecondFacadeInTheSceneRemovesItselfBeforeSubscribing) {
    MakeFacade();
    // Counted before the first frame, so it leaves out both facades, and the one extra expected
    // below is the first facade's.
    const std::size_t sessionListeners = Api().Core().OnNewSession.ListenerCount();
    auto* second = scene.CreateObject("SecondManager")->AddComponent<MavroManager>(*sdk);
    // The raw pointer dangles once the component is gone; the Ref turns false instead.
    const eng::Ref<MavroManager> secondRef(second);
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(MavroManager::Instance(scene), facade);
    // The first one subscribed once; the second added nothing.
    EXPECT_EQ(Api().Core().OnNewSession.ListenerCount(), sessionListeners + 1);
    // The fixture's own listener and the first facade's.
    EXPECT_EQ(Api().Privacy().OnRemoteConsentModeReady.ListenerCount(), 2U);
}

TEST_F(MavroManagerTest, AfterDestructionNoSdkEventReachesTheOldHandlers) {
    MakeFacade();
    Frame();
    int pauses = 0;
    facade->OnPauseGameMusic.AddListener([&](bool) { ++pauses; });
    const std::size_t pauseListeners = Api().Core().OnPauseGameMusic.ListenerCount();
    scene.Destroy(&facade->GetObject());
    // After this frame the facade is gone and its pointer must not be used. The SDK sits on
    // another object and lives on, so its events can still be raised.
    Frame();
    EXPECT_EQ(Api().Core().OnPauseGameMusic.ListenerCount(), pauseListeners - 1);
    EXPECT_EQ(Api().Banners().OnStatusChange.ListenerCount(), 1U);
    // A handler still subscribed here would run on a destroyed object.
    Api().Core().OnPauseGameMusic.Invoke(true);
    Api().Privacy().OnRemoteConsentModeReady.Invoke(eng::ConsentFormType::ANY);
    EXPECT_EQ(pauses, 0);
}

TEST_F(MavroManagerTest, AnalyticsEchoTheirEventAndReachTheSdkUnchanged) {
    MakeFacade();
    Frame();
    facade->AnalyticsService().MissionStarted(3, {{"outfit", "tee"}});
    facade->AnalyticsService().MissionCompleted(3, nullptr);
    facade->AnalyticsService().MissionFailed(4, nullptr);
    facade->AnalyticsService().MissionAbandoned(4, nullptr);
    facade->LogCustomEvent("ui_interaction", {{"button_name", "tools_menu"}});
    // missionID is added to the echoed text, and a null parameter object still gives one with that
    // key. Keys come out in alphabetical order, as nlohmann::json sorts them, not in the order
    // they were given.
    for (const char* line : {"MavroAnalyticsService:: GameProgressionEvent: missionStarted, parameters: {\"missionID\":3,\"outfit\":\"tee\"}",
                             "MavroAnalyticsService:: GameProgressionEvent: missionCompleted, parameters: {\"missionID\":3}",
                             "MavroAnalyticsService:: GameProgressionEvent: missionFailed, parameters: {\"missionID\":4}",
                             "MavroAnalyticsService:: GameProgressionEvent: missionAbandoned, parameters: {\"missionID\":4}",
                             "MavroAnalyticsService:: AnalyticsEvent: ui_interaction, parameters: {\"button_name\":\"tools_menu\"}"}) {
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Info, line)) << line;
    }
    const auto events = trace.Events("analytics");
    ASSERT_EQ(events.size(), 5U);
    // The SDK gets the parameters as passed, without missionID; the mission number travels as a
    // field of its own.
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"outfit", "tee"}}));
    EXPECT_EQ(events[0]["mission"], 3);
    EXPECT_EQ(events[4]["target"], MavroAnalyticsService::kFirebaseTarget);
    EXPECT_EQ(events[4]["name"], "ui_interaction");
}

TEST_F(MavroManagerTest, AReportAskedForBeforeSetUpIsSentInTheFirstFrameTheCoreIsInitialised) {
    MakeFacade();
    // An inactive facade does not start, which keeps the core uninitialised for as long as the
    // test wants.
    facade->GetObject().SetActive(false);
    auto* controller = scene.CreateObject("LevelController")->AddComponent<LevelController>();
    controller->Sdk = facade;
    controller->ReportMissionStarted(6);
    Frame(5);
    EXPECT_TRUE(trace.Events("analytics").empty());
    facade->GetObject().SetActive(true);
    // Stops after the frame that initialises the core, or after five. The check at the top of each
    // round shows that no earlier frame sent the report, and the size check after the loop shows
    // that this same frame did.
    for (int frame = 0; frame < 5 && !facade->isCoreInitialized(); ++frame) {
        EXPECT_TRUE(trace.Events("analytics").empty());
        Frame();
    }
    ASSERT_TRUE(facade->isCoreInitialized());
    const auto events = trace.Events("analytics");
    ASSERT_EQ(events.size(), 1U);
    // The mission number is one above the level passed in: level 6 is reported as mission 7.
    EXPECT_EQ(events[0]["mission"], 7);
    Frame(5);
    EXPECT_EQ(trace.Events("analytics").size(), 1U);
}

}  // namespace
}  // namespace dye::testing
