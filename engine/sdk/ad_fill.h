#pragma once

#include <optional>
#include <string_view>

namespace eng {

// How the local SDK fills ad requests: always, never, or like a real network (seeded, so runs repeat).
enum class AdFill { Ready, None, Random };

// "ready", "none" or "random", as the command line spells them; nullopt for anything else.
std::optional<AdFill> ParseAdFill(std::string_view text);

}  // namespace eng
