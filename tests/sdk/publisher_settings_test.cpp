/*
 * Checks how publisher settings are read from JSON: once from the file the program ships, then
 * from texts built in memory, each broken in one way. Load and Parse hand back a value that tests
 * false on failure and explain the fault through the error argument, so the checks look at both. A
 * field's message runs from the file name to the field to the reason, and the cases pin that
 * order.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/publisher_settings.h"

namespace eng::testing {
namespace {

TEST(PublisherSettingsTest, TheShippedFileLoads) {
    const char* source = std::getenv("DYE_SOURCE_DIR");
    // This has to stop the test, since a filesystem path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr) << "run the tests through ctest";
    std::string error;
    const auto settings =
        PublisherSettings::Load(std::filesystem::path(source) / "assets" / "content" / "publisher.json", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_TRUE(settings->privacyPolicyUrl.starts_with("https://"));
    EXPECT_TRUE(settings->termsOfUseUrl.starts_with("https://"));
    EXPECT_GT(settings->adSeconds, settings->closeButtonDelaySeconds);
    EXPECT_GT(settings->queueLimit, 0);
}

TEST(PublisherSettingsTest, AFaultNamesTheFileAndTheField) {
    // Each field case below starts from this object, so it must parse cleanly or a case could fail
    // for the wrong reason. The start-up delay of 0 also covers the inclusive lower bound.
    const nlohmann::json good = {{"privacy_policy_url", "https://example.test/privacy"},
                                 {"terms_of_use_url", "https://example.test/terms"},
                                 {"init_delay_seconds", 0},
                                 {"ad_seconds", 4.5},
                                 {"close_button_delay_seconds", 1},
                                 {"queue_limit", 20}};
    std::string error;
    const auto parsed = PublisherSettings::Parse(good.dump(), "publisher.json", error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->privacyPolicyUrl, "https://example.test/privacy");
    EXPECT_FLOAT_EQ(parsed->adSeconds, 4.5f);
    EXPECT_EQ(parsed->queueLimit, 20);

    struct Case {
        const char* field;
        nlohmann::json value;  // null removes the field
        std::string message;
    };
    const std::vector<Case> cases = {
        {"privacy_policy_url", nullptr, "publisher.json: privacy_policy_url: missing"},
        {"terms_of_use_url", 7, "publisher.json: terms_of_use_url: expected a text address"},
        {"privacy_policy_url", "http://plain.test", "publisher.json: privacy_policy_url: expected an https:// address"},
        {"ad_seconds", 0, "publisher.json: ad_seconds: expected seconds above 0 up to 120, got 0"},
        {"init_delay_seconds", -1, "publisher.json: init_delay_seconds: expected seconds from 0 up to 60, got -1"},
        {"close_button_delay_seconds", "2", "publisher.json: close_button_delay_seconds: expected a number"},
        {"queue_limit", 2.5, "publisher.json: queue_limit: expected a whole number"},
        {"queue_limit", 0, "publisher.json: queue_limit: expected 1 to 100000, got 0"},
        {"ads_seconds", 5, "publisher.json: ads_seconds: not a setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        nlohmann::json broken = good;
        if (c.value.is_null()) {
            broken.erase(c.field);
        } else {
            // Assigning to an absent key adds it, so ads_seconds joins six valid fields and is the
            // only fault.
            broken[c.field] = c.value;
        }
        // Cleared so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(PublisherSettings::Parse(broken.dump(), "publisher.json", error));
        EXPECT_TRUE(error.starts_with(c.message)) << error;
    }
    // The first text is cut off inside an object; the second is valid JSON, but an array instead
    // of an object.
    for (const char* text : {"{\"privacy_policy_url\": ", "[1, 2]"}) {
        error.clear();
        EXPECT_FALSE(PublisherSettings::Parse(text, "publisher.json", error));
        EXPECT_TRUE(error.starts_with("publisher.json: ")) << error;
    }
    EXPECT_FALSE(PublisherSettings::Load("/nonexistent/publisher.json", error));
    EXPECT_EQ(error, "/nonexistent/publisher.json: cannot be read");
}

}  // namespace
}  // namespace eng::testing
