/*
 * Checks how eng::ParseCommandLine turns an argument list into either RunOptions or a
 * CommandLineError, and that the usage text names the options tested here. Parse adds the program
 * name, so the tests spell out only what a user would type after it. The table-driven tests assert
 * which alternative the result holds before reading it, since std::get on the other one throws and
 * would cut the test short without the case's details.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/command_line.h"

namespace {

// Takes the vector by value so that the program name can go in front without touching the caller's
// table. The count includes that name: Parse({"--ads", "random"}) passes 3. Unlike the argv of
// main, the array has no closing null pointer, so the parser has to stay within the count.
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
    // Between them the cases leave an option out, give both, and give them in the opposite order.
    // The first sets only --ads, so its "none" for consent has to come from the default.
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
    // Messages are compared whole, so any change of wording has to be made here too. The last case
    // ends right after the option, which is reported as a missing value and not as a bad one.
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
    // The 1/60 step is a default of headless runs alone: the last case has a frame count but no
    // --headless and stays at 0. An explicit --fixed-dt wins, giving 0.5. Each of --frames,
    // --autoplay and --script is enough to let a headless run start.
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

    // A seed does not bound the run, so this is refused. Only the start of the message is matched.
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
    // An absent option leaves the optional empty, which callers can tell apart from a folder that
    // was given. If parsing no arguments failed, std::get would throw and fail the test.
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
    // With nothing after it the option is an error; it does not fall back to a default folder.
    EXPECT_TRUE(std::holds_alternative<eng::CommandLineError>(Parse({"--icons"})));
    EXPECT_NE(std::string(eng::CommandLineUsage()).find("[--icons DIR]"), std::string::npos);
}

}  // namespace
