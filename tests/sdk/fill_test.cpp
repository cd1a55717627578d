/*
 * Tests when the SDK comes up and how ad availability behaves afterwards. With a fixed fill, each
 * start-up must raise a set list of events in order, and only after Setup and its delay. With a
 * random fill, a two-minute run is recorded and compared with others: the same seed must give the
 * same record and a different seed another one.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/sdk_test.h"

namespace eng::testing {
namespace {

class FillTest : public SdkTest {};

TEST_F(FillTest, TheSdkComesUpAfterItsDelayAndReportsWhatItHas) {
    struct Case {
        const char* name;
        AdFill fill;
        bool consentForm;
        const char* storedConsent;
        // The start-up events in the exact order they must be raised; the form event comes last.
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"full fill, no form", AdFill::Ready, false, nullptr,
         {"session", "banners", "rewarded ready", "interstitial ready", "form NONE"}},
        {"no fill, first run with the form", AdFill::None, true, nullptr,
         {"session", "banners", "rewarded gone", "interstitial gone", "form ANY"}},
        {"the form once consent is stored", AdFill::Ready, true, "NPA",
         {"session", "banners", "rewarded ready", "interstitial ready", "form NONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlasts each case's SDK, so a consent left by one case would change which
        // form the next one reports.
        store.DeleteKey(LocalPublisherSdk::kConsentKey);
        if (c.storedConsent) store.SetString(LocalPublisherSdk::kConsentKey, c.storedConsent);
        raised.clear();
        LocalPublisherSdk::Config config = MakeConfig(c.fill);
        config.consentForm = c.consentForm;
        LocalPublisherSdk* sdk = MakeSdk(config);
        RunSeconds(2.0f);
        EXPECT_TRUE(raised.empty()) << "nothing happens before Setup";
        static_cast<IPublisherSdk&>(*sdk).Core().Setup();
        // Stops 0.1 s short of the delay; the 0.2 s step further down then crosses it and ends 0.1
        // s beyond.
        RunSeconds(kInitDelay - 0.1f);
        EXPECT_FALSE(sdk->IsInitialized());
        EXPECT_TRUE(raised.empty());
        RunSeconds(0.2f);
        EXPECT_TRUE(sdk->IsInitialized());
        EXPECT_EQ(raised, c.raised);
        static_cast<IPublisherSdk&>(*sdk).Core().Setup();
        RunSeconds(kInitDelay + 0.1f);
        EXPECT_EQ(raised, c.raised) << "a second Setup changes nothing";
        EXPECT_EQ(static_cast<IPublisherSdk&>(*sdk).Core().IsConnectedToTheInternet(), c.fill != AdFill::None);
        scene.Destroy(&sdk->GetObject());
        Frame();
    }
}

// What a random fill does over two minutes: every readiness event with its frame from the start, and the answers to
// a rewarded request made every two seconds and closed at once.
struct RandomRun {
    // Frames are counted from the start of the run, not of the scene. Runs follow one another in
    // one scene, so absolute numbers would differ even for equal seeds.
    std::vector<std::pair<long, std::string>> events;
    std::vector<std::string> answers;
    bool readyMatchesEvents = true;
};

class RandomFillTest : public SdkTest {
protected:
    RandomRun Run(std::uint64_t seed) {
        LocalPublisherSdk::Config config = MakeConfig(AdFill::Random);
        config.seed = seed;
        LocalPublisherSdk* sdk = MakeSdk(config);
        IPublisherSdk& api = *sdk;
        RandomRun run;
        const long start = scene.GetTime().FrameCount();
        // A missing key reads as false, so until a first event arrives the SDK is expected to have
        // no ad ready.
        std::map<std::string, bool> lastRaised;
        api.RewardedVideos().OnReady.AddListener([&](bool ready) {
            run.events.emplace_back(scene.GetTime().FrameCount() - start, ready ? "rewarded ready" : "rewarded gone");
            lastRaised["rewarded"] = ready;
        });
        api.Interstitials().OnReady.AddListener([&](bool ready) {
            run.events.emplace_back(scene.GetTime().FrameCount() - start,
                                    ready ? "interstitial ready" : "interstitial gone");
        });
        api.Core().Setup();
        // Steps of 2 up to 120 make 60 requests.
        for (int second = 0; second < 120; second += 2) {
            RunSeconds(2.0f);
            // Compared before Show, while the request has not yet had a chance to change
            // readiness.
            if (api.RewardedVideos().IsReady() != lastRaised["rewarded"]) run.readyMatchesEvents = false;
            api.RewardedVideos().Show("TipJar", [&](bool) {});
            run.answers.push_back(sdk->IsAdOpen() ? "shown" : "no ad");
            // Closes the ad at once; left open, it would turn away the next request whatever the
            // fill.
            if (sdk->IsAdOpen()) api.Core().OnBackPressed();
        }
        // The listeners hold references to locals of this function, so the SDK has to be gone
        // before it returns.
        scene.Destroy(&sdk->GetObject());
        Frame();
        return run;
    }
};

TEST_F(RandomFillTest, ReadinessComesAndGoesLikeANetworkAndASeedRepeatsIt) {
    const RandomRun first = Run(11);
    const RandomRun again = Run(11);
    const RandomRun other = Run(12);

    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.answers, again.answers);
    EXPECT_NE(first.events, other.events);
    EXPECT_TRUE(first.readyMatchesEvents) << "IsReady always agrees with the last event raised";

    int shown = 0;
    for (const std::string& answer : first.answers) shown += answer == "shown" ? 1 : 0;
    // Of 60 requests, between 6 and 54 must find an ad. The wide margins ask for a mix of answers,
    // not for a certain rate.
    EXPECT_GT(shown, 5);
    EXPECT_LT(shown, static_cast<int>(first.answers.size()) - 5) << "some requests find no ad";
    // No interstitial is ever requested in a run, so these changes come from the fill alone and
    // not from ads being used up.
    int interstitialChanges = 0;
    for (const auto& [frame, event] : first.events) interstitialChanges += event.starts_with("interstitial") ? 1 : 0;
    EXPECT_GT(interstitialChanges, 3) << "untouched, an interstitial still loads and expires";
}

}  // namespace
}  // namespace eng::testing
