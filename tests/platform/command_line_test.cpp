#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/command_line.h"

namespace {

std::variant<eng::RunOptions, eng::CommandLineError> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "dyeworks");
    return eng::ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, TheSdkOptionsTakeTheirValuesAndDefaultToAFullFillWithoutAConsentForm) {
    const auto defaults = Parse({});
    ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(defaults));
    EXPECT_EQ(std::get<eng::RunOptions>(defaults).ads, "ready");
    EXPECT_EQ(std::get<eng::RunOptions>(defaults).consent, "none");

    struct Case {
        std::vector<const char*> arguments;
        std::string ads;
        std::string consent;
    };
    const std::vector<Case> cases = {
        {{"--ads", "random"}, "random", "none"},
        {{"--ads", "none", "--consent", "form"}, "none", "form"},
        {{"--consent", "none", "--ads", "ready"}, "ready", "none"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed)) << c.ads << " " << c.consent;
        EXPECT_EQ(std::get<eng::RunOptions>(parsed).ads, c.ads);
        EXPECT_EQ(std::get<eng::RunOptions>(parsed).consent, c.consent);
    }
}

TEST(CommandLineTest, ABadSdkValueIsRefusedNamingTheOptionAndTheValue) {
    struct Case {
        std::vector<const char*> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--ads", "sometimes"}, "--ads: expected ready, none or random, got 'sometimes'"},
        {{"--consent", "maybe"}, "--consent: expected form or none, got 'maybe'"},
        {{"--consent"}, "--consent: missing consent mode"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<eng::CommandLineError>(parsed)) << c.message;
        EXPECT_EQ(std::get<eng::CommandLineError>(parsed).message, c.message);
    }
}

TEST(CommandLineTest, TheScreenAndItsSafeAreaTakeTheirSizes) {
    const auto defaults = std::get<eng::RunOptions>(Parse({}));
    EXPECT_FALSE(defaults.screen);
    EXPECT_EQ(defaults.safeAreaTopInset, 0);
    EXPECT_EQ(defaults.safeAreaBottomInset, 0);
    const auto phone = std::get<eng::RunOptions>(Parse({"--screen", "1080x2400", "--safe-area", "96,48"}));
    EXPECT_EQ(phone.screen, glm::ivec2(1080, 2400));
    EXPECT_EQ(phone.safeAreaTopInset, 96);
    EXPECT_EQ(phone.safeAreaBottomInset, 48);
    const auto notch = std::get<eng::RunOptions>(Parse({"--safe-area", "60"}));
    EXPECT_EQ(notch.safeAreaTopInset, 60);
    EXPECT_EQ(notch.safeAreaBottomInset, 0);

    const std::string sizes = "expected WIDTHxHEIGHT in pixels, each from 240 to 4096, got ";
    const std::string insets = "--safe-area: expected TOP or TOP,BOTTOM insets in pixels, got ";
    const std::vector<std::pair<std::vector<const char*>, std::string>> refused = {
        {{"--screen", "1080"}, "--screen: " + sizes + "'1080'"},
        {{"--screen", "1080x"}, "--screen: " + sizes + "'1080x'"},
        {{"--screen", "0x960"}, "--screen: " + sizes + "'0x960'"},
        {{"--screen", "540x-960"}, "--screen: " + sizes + "'540x-960'"},
        {{"--screen", "99999x2400"}, "--screen: " + sizes + "'99999x2400'"},
        {{"--screen", "720X1280"}, "--screen: " + sizes + "'720X1280'"},
        {{"--screen"}, "--screen: missing size"},
        {{"--safe-area", "60,"}, insets + "'60,'"},
        {{"--safe-area", "-1"}, insets + "'-1'"},
        {{"--safe-area", "10,20,30"}, insets + "'10,20,30'"},
    };
    for (const auto& [arguments, message] : refused) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<eng::CommandLineError>(parsed)) << message;
        EXPECT_EQ(std::get<eng::CommandLineError>(parsed).message, message);
    }
}

TEST(CommandLineTest, TheUsageListsTheSdkOptions) {
    const std::string usage = eng::CommandLineUsage();
    EXPECT_NE(usage.find("[--ads ready|none|random]"), std::string::npos);
    EXPECT_NE(usage.find("[--consent form|none]"), std::string::npos);
}

TEST(CommandLineTest, AHeadlessRunNeedsAnEndAndStepsByASixtiethUnlessTold) {
    struct Case {
        std::vector<const char*> arguments;
        float fixedDeltaTime;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "10"}, 1.0f / 60.0f},
        {{"--headless", "--autoplay"}, 1.0f / 60.0f},
        {{"--headless", "--script", "events.json"}, 1.0f / 60.0f},
        {{"--headless", "--frames", "10", "--fixed-dt", "0.5"}, 0.5f},
        {{"--frames", "10"}, 0.0f},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed)) << c.arguments.size();
        EXPECT_FLOAT_EQ(std::get<eng::RunOptions>(parsed).fixedDeltaTime, c.fixedDeltaTime) << c.arguments.size();
    }

    const auto endless = Parse({"--headless", "--seed", "3"});
    ASSERT_TRUE(std::holds_alternative<eng::CommandLineError>(endless));
    EXPECT_NE(std::get<eng::CommandLineError>(endless).message.find("--headless: needs --frames"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLineTest, TheCustomersOptionTakesAFolderAndIsListedInTheUsage) {
    const auto parsed = Parse({"--customers", "out/customers"});
    ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed));
    ASSERT_TRUE(std::get<eng::RunOptions>(parsed).customersDir.has_value());
    EXPECT_EQ(*std::get<eng::RunOptions>(parsed).customersDir, "out/customers");
    EXPECT_FALSE(std::get<eng::RunOptions>(Parse({})).customersDir.has_value());
    EXPECT_TRUE(std::holds_alternative<eng::CommandLineError>(Parse({"--customers"})));
    EXPECT_NE(std::string(eng::CommandLineUsage()).find("[--customers DIR]"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLineTest, TheIconsOptionTakesAFolderAndIsListedInTheUsage) {
    const auto parsed = Parse({"--icons", "out/icons"});
    ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed));
    ASSERT_TRUE(std::get<eng::RunOptions>(parsed).iconsDir.has_value());
    EXPECT_EQ(*std::get<eng::RunOptions>(parsed).iconsDir, "out/icons");
    EXPECT_FALSE(std::get<eng::RunOptions>(Parse({})).iconsDir.has_value());
    EXPECT_TRUE(std::holds_alternative<eng::CommandLineError>(Parse({"--icons"})));
    EXPECT_NE(std::string(eng::CommandLineUsage()).find("[--icons DIR]"), std::string::npos);
}

// The gallery ends itself once every shirt is written, so a headless run needs nothing else to stop it.
TEST(CommandLineTest, TheRevealGalleryTakesAFolderAndEndsAHeadlessRunByItself) {
    const auto parsed = Parse({"--headless", "--reveal-gallery", "out/reveal"});
    ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed));
    ASSERT_TRUE(std::get<eng::RunOptions>(parsed).revealGalleryDir.has_value());
    EXPECT_EQ(*std::get<eng::RunOptions>(parsed).revealGalleryDir, "out/reveal");
    EXPECT_FALSE(std::get<eng::RunOptions>(Parse({})).revealGalleryDir.has_value());
    EXPECT_TRUE(std::holds_alternative<eng::CommandLineError>(Parse({"--reveal-gallery"})));
    EXPECT_TRUE(std::holds_alternative<eng::CommandLineError>(Parse({"--reveal-gallery", ""})));
    EXPECT_NE(std::string(eng::CommandLineUsage()).find("[--reveal-gallery DIR]"), std::string::npos);
}

}  // namespace
