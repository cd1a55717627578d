#pragma once

#include <optional>
#include <string_view>

namespace eng {

// The player's answer to the ad-consent question, as the publisher's SDK numbers it. PA: personalised
// ads accepted; NPA: refused (non-personalised ads only); UA and NE are regimes the SDK reports where no
// choice applies; UNKNOWN: nothing chosen yet.
enum class ConsentState : int { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };

// "UA", "NPA", "PA", "NE", "UNKNOWN".
std::string_view ConsentStateName(ConsentState state);
// The inverse of ConsentStateName; nullopt for any other text.
std::optional<ConsentState> ParseConsentState(std::string_view name);

}  // namespace eng
