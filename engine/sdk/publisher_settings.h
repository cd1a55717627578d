#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The deployment's settings for the publisher SDK, from assets/content/publisher.json:
//
//   {"privacy_policy_url": "https://...", "terms_of_use_url": "https://...",
//    "init_delay_seconds": 0..60, "ad_seconds": above 0 up to 120, "close_button_delay_seconds": 0..120,
//    "queue_limit": 1..100000}
//
// Every field is required and no other is allowed, so a misspelt one is caught. The defaults here only
// time a run that has no file; the addresses come from the file alone.
struct PublisherSettings {
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    float initDelaySeconds = 1.0f;
    // How long an ad plays before it counts as watched.
    float adSeconds = 5.0f;
    // When the close button appears, from the ad's start.
    float closeButtonDelaySeconds = 2.0f;
    // The most analytics events held for sending; older ones are dropped first.
    int queueLimit = 500;

    // On a fault: nullopt, and "<file>: <field>: <fault>" in error.
    static std::optional<PublisherSettings> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<PublisherSettings> Parse(std::string_view text, const std::string& sourceName,
                                                  std::string& error);
};

}  // namespace eng
