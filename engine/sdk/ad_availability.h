#pragma once

#include <array>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/sdk/ad_fill.h"
#include "engine/sdk/ad_kind.h"

namespace eng {

// Whether a rewarded video and an interstitial are loaded, as the fill says. Ready: always, even right
// after one was shown. None: never. Random: like a network, from its own generator so that a seed
// repeats: a shown ad takes a few seconds to reload, a load can fail and be retried, and a loaded ad can
// expire. Time advances only through Advance.
class AdAvailability {
public:
    AdAvailability(AdFill fill, std::uint64_t seed);

    // The first loads, when the SDK comes up.
    void Start();
    bool IsReady(AdKind kind) const { return ready_[Index(kind)]; }
    // Readiness changes since the last call, for the ready events.
    bool Advance(AdKind kind, float seconds);
    // An ad of the kind was shown; true when it is no longer ready.
    bool Consume(AdKind kind);

private:
    static constexpr std::size_t Index(AdKind kind) { return kind == AdKind::Rewarded ? 0U : 1U; }

    AdFill fill_;
    Random random_;
    std::array<bool, 2> ready_{false, false};
    std::array<float, 2> untilChange_{0.0f, 0.0f};
};

}  // namespace eng
