/*
 * Converts consent states to text and back through one shared table, so the two directions cannot
 * disagree.
 */
#include "engine/sdk/consent_state.h"

#include <array>
#include <utility>

namespace eng {
namespace {

constexpr std::array<std::pair<ConsentState, std::string_view>, 5> kNames{{
    {ConsentState::UA, "UA"},
    {ConsentState::NPA, "NPA"},
    {ConsentState::PA, "PA"},
    {ConsentState::NE, "NE"},
    {ConsentState::UNKNOWN, "UNKNOWN"},
}};

}  // namespace

std::string_view ConsentStateName(ConsentState state) {
    for (const auto& [value, name] : kNames) {
        if (value == state) return name;
    }
    // Reached only by a number outside the enum.
    return "UNKNOWN";
}

std::optional<ConsentState> ParseConsentState(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    // Matching is exact, so "pa" ends here.
    return std::nullopt;
}

}  // namespace eng
