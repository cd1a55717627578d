/*
 * Each call is written to the device log first and then handed to the SDK with the caller's
 * parameters unchanged. The four mission methods share EchoProgression, which merges the mission
 * id and the parameters into one object for the log only; custom events are logged directly and go
 * to the Firebase target.
 */
#include "game/services/mavro_analytics_service.h"

#include <string>

#include "engine/core/log.h"

namespace dye {

void MavroAnalyticsService::MissionStarted(std::int32_t missionID, const eng::SdkParams& parameters) {
    EchoProgression("missionStarted", missionID, parameters);
    sdk_.GameProgression().MissionStarted(missionID, parameters);
}

void MavroAnalyticsService::MissionCompleted(std::int32_t missionID, const eng::SdkParams& parameters) {
    EchoProgression("missionCompleted", missionID, parameters);
    sdk_.GameProgression().MissionCompleted(missionID, parameters);
}

void MavroAnalyticsService::MissionFailed(std::int32_t missionID, const eng::SdkParams& parameters) {
    EchoProgression("missionFailed", missionID, parameters);
    sdk_.GameProgression().MissionFailed(missionID, parameters);
}

void MavroAnalyticsService::MissionAbandoned(std::int32_t missionID, const eng::SdkParams& parameters) {
    EchoProgression("missionAbandoned", missionID, parameters);
    sdk_.GameProgression().MissionAbandoned(missionID, parameters);
}

void MavroAnalyticsService::LogCustomEvent(std::string_view eventName, const eng::SdkParams& eventParams) {
    // A null value would dump as "null", so the log shows {} instead; the SDK still receives the
    // original value.
    const std::string json = eventParams.is_null() ? std::string("{}") : eventParams.dump();
    eng::Log::Info("MavroAnalyticsService:: AnalyticsEvent: " + std::string(eventName) + ", parameters: " + json);
    sdk_.Analytics().LogEvent(kFirebaseTarget, eventName, eventParams);
}

void MavroAnalyticsService::EchoProgression(std::string_view eventName, std::int32_t missionID,
                                            const eng::SdkParams& parameters) {
    // The member is reused, so the pairs of the previous event must go first; clear leaves it an
    // object.
    editorEventParameters.clear();
    editorEventParameters["missionID"] = missionID;
    // Null parameters add nothing. Mission 7 with {"stars": 3} logs {"missionID":7,"stars":3}; a
    // caller's own "missionID" pair would replace the value but keep first place.
    if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.items()) editorEventParameters[key] = value;
    }
    eng::Log::Info("MavroAnalyticsService:: GameProgressionEvent: " + std::string(eventName) +
                   ", parameters: " + editorEventParameters.dump());
}

}  // namespace dye
