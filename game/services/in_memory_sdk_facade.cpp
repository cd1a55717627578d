/*
 * Stands in for the SDK by turning ad requests and analytics calls into trace events. Nothing is
 * deferred: each call writes its event before it returns.
 */
#include "game/services/in_memory_sdk_facade.h"

#include <string>

#include "engine/core/trace.h"

namespace dye {

namespace {

// Starts from an empty object rather than a null value, so parameters without pairs are traced as
// {}.
nlohmann::json ParametersJson(const ISdkFacade::Parameters& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : parameters) object[key] = value;
    return object;
}

}  // namespace

// The trace line is written before the continuation runs, so whatever the continuation traces
// comes after it. An empty continuation is skipped, since calling an empty std::function throws.
bool InMemorySdkFacade::ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) {
    trace_.Write("ad", {{"kind", "interstitial"}, {"placement", std::string(location)}, {"result", "not_shown"}});
    if (onContinue) onContinue();
    return false;
}

void InMemorySdkFacade::MissionStarted(int missionId, const Parameters& parameters) {
    trace_.Write("analytics", {{"name", "mission_started"}, {"mission", missionId}, {"params", ParametersJson(parameters)}});
}

void InMemorySdkFacade::MissionCompleted(int missionId, const Parameters& parameters) {
    trace_.Write("analytics", {{"name", "mission_completed"}, {"mission", missionId}, {"params", ParametersJson(parameters)}});
}

void InMemorySdkFacade::LogCustomEvent(std::string_view eventName, const Parameters& eventParams) {
    trace_.Write("analytics", {{"name", std::string(eventName)}, {"params", ParametersJson(eventParams)}});
}

}  // namespace dye
