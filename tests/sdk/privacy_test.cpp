/*
 * Tests consent, age and the dialogs that ask for them, along with the rating dialog. Answers go
 * into the key-value store, which outlives any one SDK object, so making a second SDK on the same
 * store shows what a new run would read. A dialog takes a closing action, which must be called
 * once, whether the dialog ends by a button, by the back key or with the SDK itself. Button taps
 * follow a frame that puts the dialog on screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/sdk_test.h"

namespace eng::testing {
namespace {

class PrivacyTest : public SdkTest {
protected:
    IPublisherSdk::PrivacyService& Privacy(LocalPublisherSdk& sdk) { return static_cast<IPublisherSdk&>(sdk).Privacy(); }
};

TEST_F(PrivacyTest, ConsentIsKeptInTheStoreUntilTheUserIsForgotten) {
    LocalPublisherSdk* sdk = MakeReadySdk();
    EXPECT_EQ(Privacy(*sdk).GetConsent(), ConsentState::UNKNOWN);
    EXPECT_FALSE(store.HasKey(LocalPublisherSdk::kConsentKey));
    for (const ConsentState state : {ConsentState::PA, ConsentState::NPA, ConsentState::UA, ConsentState::NE}) {
        Privacy(*sdk).SetConsent(state);
        EXPECT_EQ(store.GetString(LocalPublisherSdk::kConsentKey), ConsentStateName(state));
        // Lives beside the first SDK and shares its store, so the state it reports can only have
        // come from there.
        LocalPublisherSdk* next = MakeSdk();
        EXPECT_EQ(Privacy(*next).GetConsent(), state) << "a new run reads it back";
        scene.Destroy(&next->GetObject());
        Frame();
    }
    // Stored only so that ForgetUser has an age to remove as well as a consent.
    Privacy(*sdk).SetAge(30);
    Privacy(*sdk).ForgetUser();
    EXPECT_EQ(Privacy(*sdk).GetConsent(), ConsentState::UNKNOWN);
    EXPECT_FALSE(store.HasKey(LocalPublisherSdk::kConsentKey));
    EXPECT_FALSE(store.HasKey(LocalPublisherSdk::kAgeKey));
    EXPECT_EQ(Privacy(*MakeSdk()).GetConsent(), ConsentState::UNKNOWN);
}

TEST_F(PrivacyTest, AStoredConsentTheSdkCannotReadCountsAsUnknownAndIsReported) {
    store.SetString(LocalPublisherSdk::kConsentKey, "maybe");
    LocalPublisherSdk* sdk = MakeSdk();
    EXPECT_EQ(Privacy(*sdk).GetConsent(), ConsentState::UNKNOWN);
    EXPECT_TRUE(log.Contains(LogSeverity::Error, store.Path().string()));
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "'maybe' is not a consent state"));
    // Reading falls back to UNKNOWN in memory only; the unreadable text stays in the store until
    // consent is set or forgotten.
    EXPECT_EQ(store.GetString(LocalPublisherSdk::kConsentKey), "maybe") << "nothing is overwritten unasked";
}

TEST_F(PrivacyTest, TheSettingsDialogSetsConsentAndReportsItsClosingOnce) {
    struct Case {
        const char* press;  // a button, or nothing for the back key
        ConsentState before;
        ConsentState after;
    };
    // The two buttons must change the state they start from, while the back key must leave it as
    // it was, here NPA.
    const std::vector<Case> cases = {
        {"PrivacyAcceptButton", ConsentState::UNKNOWN, ConsentState::PA},
        {"PrivacyRefuseButton", ConsentState::PA, ConsentState::NPA},
        {nullptr, ConsentState::NPA, ConsentState::NPA},
    };
    LocalPublisherSdk* sdk = MakeReadySdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press ? c.press : "back key");
        // Sets the starting state outright, so no case depends on how the one before it ended.
        Privacy(*sdk).SetConsent(c.before);
        int closed = 0;
        Privacy(*sdk).ShowSettings([&closed] { ++closed; });
        Frame();
        EXPECT_TRUE(sdk->IsPrivacySettingsOpen());
        EXPECT_TRUE(Shown("PrivacyDialog"));
        int second = 0;
        // The dialog already open keeps its own action. The newcomer's is called inside
        // ShowSettings, before any frame runs.
        Privacy(*sdk).ShowSettings([&second] { ++second; });
        EXPECT_EQ(second, 1) << "a request while it is open is answered at once";
        if (c.press) {
            TapOn(c.press);
        } else {
            EXPECT_TRUE(static_cast<IPublisherSdk&>(*sdk).Core().OnBackPressed());
        }
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(sdk->IsPrivacySettingsOpen());
        EXPECT_EQ(Privacy(*sdk).GetConsent(), c.after);
        // The SDK reports the dialog closed at once; the screen is checked a frame later.
        Frame();
        EXPECT_FALSE(Shown("PrivacyDialog"));
    }
    Privacy(*sdk).ShowSettings(nullptr);
    Frame();
    TapOn("PrivacyAcceptButton");
    EXPECT_EQ(Privacy(*sdk).GetConsent(), ConsentState::PA) << "an empty closing action is allowed";
}

TEST_F(PrivacyTest, TheConsentFormWaitsForAnAnswerAndStoresIt) {
    LocalPublisherSdk::Config config = MakeConfig();
    config.consentForm = true;
    LocalPublisherSdk* sdk = MakeSdk(config);
    static_cast<IPublisherSdk&>(*sdk).Core().Setup();
    RunSeconds(kInitDelay + 0.1f);
    // Start-up announces that a form is wanted, but does not open it: the test does that itself
    // with ShowConsentForm.
    ASSERT_EQ(raised.back(), "form ANY");
    int done = 0;
    sdk->ShowConsentForm([&done] { ++done; });
    Frame();
    // Differs from the settings dialog, which the back key closes. Here the key is used up, so the
    // game does not act on it, and the form stays open.
    EXPECT_TRUE(static_cast<IPublisherSdk&>(*sdk).Core().OnBackPressed()) << "the key is taken";
    Frame();
    EXPECT_TRUE(sdk->IsConsentFormOpen()) << "but the form wants an answer";
    EXPECT_EQ(done, 0);
    TapOn("ConsentRefuseButton");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sdk->IsConsentFormOpen());
    EXPECT_EQ(store.GetString(LocalPublisherSdk::kConsentKey), "NPA");
    // Further frames, to show that the action is not called again.
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(PrivacyTest, PendingPrivacyActionsAreAnsweredWhenTheSdkGoes) {
    LocalPublisherSdk* sdk = MakeReadySdk();
    int closed = 0;
    int done = 0;
    // Both are left open together, so destroying the SDK has two separate actions to answer.
    Privacy(*sdk).ShowSettings([&closed] { ++closed; });
    sdk->ShowConsentForm([&done] { ++done; });
    scene.Destroy(&sdk->GetObject());
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(done, 1);
    // Being torn down is no answer from the player, so no consent may be written.
    EXPECT_FALSE(store.HasKey(LocalPublisherSdk::kConsentKey));
}

TEST_F(PrivacyTest, TheAgeGateShowsWhereTheFormDoesUntilAnAgeIsGiven) {
    LocalPublisherSdk::Config config = MakeConfig();
    config.consentForm = true;
    LocalPublisherSdk* sdk = MakeSdk(config);
    EXPECT_TRUE(Privacy(*sdk).ShouldShowAgeGate());
    // A negative age is logged and not taken, so the gate stays up.
    Privacy(*sdk).SetAge(-3);
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "SetAge: -3"));
    EXPECT_TRUE(Privacy(*sdk).ShouldShowAgeGate());
    Privacy(*sdk).SetAge(16);
    EXPECT_EQ(store.GetInt(LocalPublisherSdk::kAgeKey), 16);
    EXPECT_FALSE(Privacy(*sdk).ShouldShowAgeGate());
    // Forgetting the user removes the age, which brings the gate back.
    Privacy(*sdk).ForgetUser();
    EXPECT_TRUE(Privacy(*sdk).ShouldShowAgeGate());
    // No age is stored at this point either, so the missing form alone keeps the gate away.
    EXPECT_FALSE(Privacy(*MakeSdk()).ShouldShowAgeGate()) << "without the form there is no gate";
}

TEST_F(PrivacyTest, RateUsShowsADialogAndRecordsTheChoice) {
    LocalPublisherSdk* sdk = MakeReadySdk();
    IPublisherSdk::RateUsService& rateUs = static_cast<IPublisherSdk&>(*sdk).RateUs();
    rateUs.Popup();
    // Asking again while the dialog is open adds neither a second dialog nor a second record, as
    // the list at the end shows.
    rateUs.Popup();
    Frame();
    EXPECT_TRUE(Shown("RateUsDialog"));
    EXPECT_TRUE(Shown("RateUsStars"));
    TapOn("RateUsRateButton");
    EXPECT_FALSE(sdk->IsRateUsOpen());
    rateUs.Popup();
    Frame();
    EXPECT_TRUE(static_cast<IPublisherSdk&>(*sdk).Core().OnBackPressed()) << "back means later";
    rateUs.Popup();
    Frame();
    TapOn("RateUsLaterButton");
    // Records its own choice directly, with no dialog to tap.
    rateUs.Button();
    std::vector<std::string> choices;
    for (const nlohmann::json& event : sdk->Queue().Events()) {
        EXPECT_EQ(event["kind"], "rate_us");
        choices.push_back(event["choice"]);
    }
    // One entry for each way out: the rate button, the back key, the later button and the direct
    // call. The back key is recorded just like the later button.
    EXPECT_EQ(choices, (std::vector<std::string>{"rate", "later", "later", "button"}));
}

}  // namespace
}  // namespace eng::testing
