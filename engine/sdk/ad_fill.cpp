/*
 * Matches three exact, case-sensitive spellings to fill modes; other text gives nullopt.
 */
#include "engine/sdk/ad_fill.h"

namespace eng {

std::optional<AdFill> ParseAdFill(std::string_view text) {
    if (text == "ready") return AdFill::Ready;
    if (text == "none") return AdFill::None;
    if (text == "random") return AdFill::Random;
    return std::nullopt;
}

}  // namespace eng
