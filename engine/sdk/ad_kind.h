#pragma once

#include <string_view>

namespace eng {

enum class AdKind { Rewarded, Interstitial };

// "rewarded" or "interstitial", as the trace writes them.
std::string_view AdKindName(AdKind kind);

}  // namespace eng
