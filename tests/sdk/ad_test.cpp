/*
 * Drives rewarded videos and interstitials through a simulated scene: Show opens an overlay,
 * running time advances its countdown, and a tap or the back key closes it and calls the
 * continuation. A test must point sdk at a live LocalPublisherSdk before it uses the service
 * helpers, which dereference it. Answers counts what the continuations received, music records the
 * true raised when an ad opens and the false when it ends, and trace holds the result of each
 * request. Time moves only when a test runs frames, so the order of Show, RunSeconds and TapOn is
 * what is being tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "tests/sdk/sdk_test.h"

namespace eng::testing {
namespace {

class AdTest : public SdkTest {
protected:
    IPublisherSdk::RewardedVideoService& Rewarded() { return static_cast<IPublisherSdk&>(*sdk).RewardedVideos(); }
    IPublisherSdk::InterstitialService& Interstitial() { return static_cast<IPublisherSdk&>(*sdk).Interstitials(); }
    IPublisherSdk::CoreService& Core() { return static_cast<IPublisherSdk&>(*sdk).Core(); }

    // Belongs to a scene object, so it is ended with scene.Destroy on that object and must be
    // pointed at a new SDK afterwards.
    LocalPublisherSdk* sdk = nullptr;
};

TEST_F(AdTest, ARewardedVideoPaysOnlyOnceItsCountdownHasRunOut) {
    sdk = MakeReadySdk();
    ASSERT_TRUE(Rewarded().IsReady());
    Answers answers;
    EXPECT_TRUE(Rewarded().Show("DoubleCoinsReward", answers.Rewarded()));
    EXPECT_TRUE(sdk->IsAdOpen());
    EXPECT_EQ(sdk->OpenAdKind(), AdKind::Rewarded);
    EXPECT_EQ(sdk->OpenAdPlacement(), "DoubleCoinsReward");
    EXPECT_EQ(music, std::vector<bool>{true});
    // The SDK's own state is already right when Show returns; what is on screen is looked at after
    // a frame.
    Frame();
    EXPECT_TRUE(Shown("AdOverlay"));
    EXPECT_FALSE(Shown("AdCloseButton")) << "the close button waits";
    EXPECT_FALSE(Shown("AdRewardEarned"));

    // The extra tenth of a second puts the ad clearly past its countdown, whatever the frame steps
    // add up to.
    RunSeconds(kAdSeconds + 0.1f);
    EXPECT_TRUE(Shown("AdRewardEarned"));
    EXPECT_EQ(answers.count, 0) << "a finished ad waits for the player to close it";
    TapOn("AdCloseButton");
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(answers.earned, true);
    EXPECT_FALSE(sdk->IsAdOpen());
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
    // Another second of frames would bring out a late second answer.
    RunSeconds(1.0f);
    EXPECT_EQ(answers.count, 1);
    // One request leaves one event, and for a rewarded video that event carries the outcome, so it
    // is written when the ad closes.
    ASSERT_EQ(trace.Events("ad").size(), 1U);
    const nlohmann::json event = trace.Events("ad").front();
    EXPECT_EQ(event["kind"], "rewarded");
    EXPECT_EQ(event["placement"], "DoubleCoinsReward");
    EXPECT_EQ(event["result"], "rewarded");
}

TEST_F(AdTest, ClosingARewardedVideoByButtonOrBackKeyPaysOnlyWhenItWasWatched) {
    struct Case {
        const char* how;
        bool backKey;
        // Seconds run between Show and the closing action; earned flips only once this passes
        // kAdSeconds.
        float watched;
        bool earned;
        const char* result;
    };
    // The button case waits past kCloseDelay because the button is hidden until then. The back key
    // has no such wait: it closes at 0 seconds too, without a reward. The two last cases stand on
    // either side of the countdown, 0.5 s before its end and 0.1 s after.
    const std::vector<Case> cases = {
        {"close button early", false, kCloseDelay + 0.2f, false, "closed"},
        {"back key at once", true, 0.0f, false, "closed"},
        {"back key early", true, kAdSeconds - 0.5f, false, "closed"},
        {"back key when watched", true, kAdSeconds + 0.1f, true, "rewarded"},
    };
    sdk = MakeReadySdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one SDK and one recording, so without this the second case would see
        // four entries instead of {true, false}.
        music.clear();
        Answers answers;
        ASSERT_TRUE(Rewarded().Show("TipJar", answers.Rewarded()));
        RunSeconds(c.watched);
        if (c.backKey) {
            EXPECT_TRUE(Core().OnBackPressed()) << "the SDK takes the key while its ad is open";
        } else {
            TapOn("AdCloseButton");
        }
        EXPECT_EQ(answers.count, 1);
        EXPECT_EQ(answers.earned, c.earned);
        // Results pile up over the cases, so only the newest belongs to this one.
        EXPECT_EQ(AdResults().back(), c.result);
        EXPECT_EQ(music, (std::vector<bool>{true, false}));
        EXPECT_FALSE(sdk->IsAdOpen());
        EXPECT_FALSE(Core().OnBackPressed()) << "with nothing open the key is the game's";
        Frame();
    }
}

TEST_F(AdTest, ARequestThatFindsNoAdIsAnsweredBeforeShowReturns) {
    struct Case {
        const char* name;
        AdFill fill;
        bool setUp;
    };
    const std::vector<Case> cases = {
        {"no fill", AdFill::None, true},
        {"not set up", AdFill::Ready, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk = c.setUp ? MakeReadySdk(c.fill) : MakeSdk(c.fill);
        // The trace outlives each SDK. The first case adds three results, so the second starts at
        // 3 and compares only entries 3 to 5.
        const std::size_t tracedBefore = AdResults().size();
        EXPECT_FALSE(Rewarded().IsReady());
        Answers rewarded;
        // Read straight after Show with no frame in between, which proves that the answer came
        // from inside the call.
        bool answeredInside = false;
        const bool shown = Rewarded().Show("Vip", [&](bool earned) {
            rewarded.Rewarded()(earned);
            answeredInside = true;
        });
        EXPECT_FALSE(shown);
        EXPECT_TRUE(answeredInside);
        EXPECT_EQ(rewarded.count, 1);
        EXPECT_EQ(rewarded.earned, false);

        Answers interstitial;
        EXPECT_FALSE(Interstitial().Show("postLevel", interstitial.Continue()));
        EXPECT_EQ(interstitial.count, 1);
        // Still a request like the others: it accounts for the third not_ready below.
        EXPECT_FALSE(Interstitial().Show("postPaint", nullptr)) << "an empty continuation is allowed";

        const std::vector<std::string> results = AdResults();
        EXPECT_EQ(std::vector<std::string>(results.begin() + static_cast<long>(tracedBefore), results.end()),
                  (std::vector<std::string>{"not_ready", "not_ready", "not_ready"}));
        EXPECT_TRUE(music.empty());
        EXPECT_FALSE(sdk->IsAdOpen());
        Frame();
        EXPECT_FALSE(Shown("AdOverlay"));
        // The same counts again after a frame, in case an answer had also been put off until then.
        EXPECT_EQ(rewarded.count, 1);
        EXPECT_EQ(interstitial.count, 1);
        // Removes this case's SDK before the next one is made; the frame carries out the
        // destruction.
        scene.Destroy(&sdk->GetObject());
        Frame();
    }
}

TEST_F(AdTest, AnInterstitialContinuesOnceWhenClosed) {
    sdk = MakeReadySdk();
    Answers answers;
    EXPECT_TRUE(Interstitial().Show("restartLevel", answers.Continue()));
    EXPECT_EQ(sdk->OpenAdKind(), AdKind::Interstitial);
    // An interstitial has its result as soon as it opens, unlike a rewarded video, whose result
    // waits for the close.
    EXPECT_EQ(AdResults(), std::vector<std::string>{"shown"});
    // Long enough for the close button to appear, yet nothing is answered until it is tapped.
    RunSeconds(kCloseDelay + 0.2f);
    EXPECT_EQ(answers.count, 0);
    TapOn("AdCloseButton");
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
    // Runs on for the length of a whole ad, so a countdown still alive after the close would show
    // up as a second answer.
    RunSeconds(kAdSeconds);
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(AdResults(), std::vector<std::string>{"shown"}) << "one event a request";
    EXPECT_EQ(trace.Field("ad", "placement"), std::vector<std::string>{"restartLevel"});
    EXPECT_EQ(trace.Field("ad", "kind"), std::vector<std::string>{"interstitial"});
}

TEST_F(AdTest, ASecondRequestWhileAnAdIsOpenIsTurnedAwayWithoutDisturbingTheFirst) {
    sdk = MakeReadySdk();
    Answers first;
    ASSERT_TRUE(Rewarded().Show("ShopItem", first.Rewarded()));
    Frame();
    Answers second;
    Answers third;
    // Both kinds are tried, since a single open ad blocks rewarded and interstitial requests
    // alike. Each refused caller still gets its one answer, and the open ad keeps its placement.
    EXPECT_FALSE(Rewarded().Show("ToolBox", second.Rewarded()));
    EXPECT_FALSE(Interstitial().Show("postLevel", third.Continue()));
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(second.earned, false);
    EXPECT_EQ(third.count, 1);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(sdk->OpenAdPlacement(), "ShopItem");
    EXPECT_EQ(music, std::vector<bool>{true}) << "the turned-away requests touch no music";

    RunSeconds(kAdSeconds + 0.1f);
    TapOn("AdCloseButton");
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.earned, true);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(third.count, 1);
    // The order is that of the outcomes, not of the requests: ShopItem was asked for first but is
    // traced last, when it closes.
    EXPECT_EQ(AdResults(), (std::vector<std::string>{"not_ready", "not_ready", "rewarded"}));
}

TEST_F(AdTest, AContinuationMayAskForTheNextAdAtOnce) {
    sdk = MakeReadySdk();
    Answers next;
    bool chained = false;
    // Show is called from inside the answer to the first ad. This works only if the SDK counts
    // that ad as closed before it calls the continuation; otherwise the request would be refused
    // as a second one.
    ASSERT_TRUE(Rewarded().Show("DoubleCoinsReward", [&](bool) {
        chained = Interstitial().Show("postLevel", next.Continue());
    }));
    // Closed early on purpose: the continuation runs whether or not a reward was earned.
    RunSeconds(kCloseDelay + 0.2f);
    TapOn("AdCloseButton");
    EXPECT_TRUE(chained);
    EXPECT_EQ(sdk->OpenAdKind(), AdKind::Interstitial);
    Frame();
    EXPECT_TRUE(Shown("AdOverlay"));
    EXPECT_FALSE(Shown("AdCloseButton")) << "the next ad starts its own countdown";
    RunSeconds(kCloseDelay + 0.2f);
    TapOn("AdCloseButton");
    EXPECT_EQ(next.count, 1);
    // The first ad's false comes before the second one's true, so the pairs never overlap.
    EXPECT_EQ(music, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AdTest, AnSdkDestroyedWithAnAdOpenAnswersItOnce) {
    for (const AdKind kind : {AdKind::Rewarded, AdKind::Interstitial}) {
        SCOPED_TRACE(std::string(AdKindName(kind)));
        sdk = MakeReadySdk();
        music.clear();
        Answers answers;
        const bool shown = kind == AdKind::Rewarded ? Rewarded().Show("TipJar", answers.Rewarded())
                                                    : Interstitial().Show("postPaint", answers.Continue());
        ASSERT_TRUE(shown);
        // The countdown has run out, so the missing reward below is due to the ad never being
        // closed, not to its being unwatched.
        RunSeconds(kAdSeconds + 0.1f);
        scene.Destroy(&sdk->GetObject());
        EXPECT_EQ(answers.count, 0) << "destruction waits for the end of the frame";
        Frame();
        EXPECT_EQ(answers.count, 1);
        if (kind == AdKind::Rewarded) {
            EXPECT_EQ(answers.earned, false) << "no reward from an ad nobody closed";
        }
        EXPECT_EQ(music, (std::vector<bool>{true, false}));
        EXPECT_EQ(scene.Find("AdOverlay"), nullptr);
        // One more frame after the object is gone, to show that the answer is not repeated.
        Frame();
        EXPECT_EQ(answers.count, 1);
    }
}

TEST_F(AdTest, TheOverlayKeepsEveryTouchFromTheGameUnderIt) {
    RectTransform* game = RectTransform::Create(scene, "GameCanvas");
    game->GetObject().AddComponent<Canvas>();
    game->GetObject().AddComponent<CanvasScaler>();
    RectTransform* play = RectTransform::Create(scene, "Play", &game->GetObject());
    // Fills the screen: 1080 x 1920 reference units come to 540 x 960 pixels at half scale, so
    // every point tapped below lies over this button.
    play->SizeDelta = {1080.0f, 1920.0f};
    play->GetObject().AddComponent<UiImage>();
    int clicks = 0;
    play->GetObject().AddComponent<Button>()->OnClick.AddListener([&clicks] { ++clicks; });
    sdk = MakeReadySdk();
    // Shows that the button takes clicks while no ad is open; without it, an unchanged count later
    // would prove nothing.
    Tap({100.0f, 100.0f});
    ASSERT_EQ(clicks, 1);

    Answers answers;
    ASSERT_TRUE(Rewarded().Show("Vip", answers.Rewarded()));
    Frame();
    for (const glm::vec2 point : {glm::vec2(100.0f, 100.0f), glm::vec2(270.0f, 480.0f), glm::vec2(530.0f, 950.0f)}) {
        Tap(point);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sdk->IsAdOpen());
    // Closes the ad by key, after which the same tap must reach the game again.
    EXPECT_TRUE(Core().OnBackPressed());
    Frame();
    Tap({100.0f, 100.0f});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace eng::testing
