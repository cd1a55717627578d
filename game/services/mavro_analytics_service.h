#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/sdk/i_publisher_sdk.h"

namespace dye {

// Sends the game-progression and custom analytics events to the SDK and echoes each one to the
// device log. Owned by the SDK façade, so a scene's events never reach another scene's SDK.
class MavroAnalyticsService {
public:
    // The SDK's code for its Firebase analytics target.
    static constexpr int kFirebaseTarget = 4;

    explicit MavroAnalyticsService(eng::IPublisherSdk& sdk) : sdk_(sdk) {}

    void MissionStarted(std::int32_t missionID, const eng::SdkParams& parameters);
    void MissionCompleted(std::int32_t missionID, const eng::SdkParams& parameters);
    void MissionFailed(std::int32_t missionID, const eng::SdkParams& parameters);
    void MissionAbandoned(std::int32_t missionID, const eng::SdkParams& parameters);
    void LogCustomEvent(std::string_view eventName, const eng::SdkParams& eventParams);

    // Scratch space for the progression echo: "missionID" first, then the caller's pairs in order.
    nlohmann::ordered_json editorEventParameters = nlohmann::ordered_json::object();

private:
    void EchoProgression(std::string_view eventName, std::int32_t missionID, const eng::SdkParams& parameters);

    eng::IPublisherSdk& sdk_;
};

}  // namespace dye
