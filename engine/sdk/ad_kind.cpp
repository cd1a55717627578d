/*
 * Names an ad kind, with everything except Rewarded reading as interstitial.
 */
#include "engine/sdk/ad_kind.h"

namespace eng {

std::string_view AdKindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace eng
