/*
 * Simulates loading for each ad kind with a ready flag and a countdown to its next change. Start
 * sets the first states; Advance and Consume act only under Random fill, so in the other modes the
 * flags stay as Start left them.
 */
#include "engine/sdk/ad_availability.h"

namespace eng {
namespace {

// Its own stream, so a run's seed does not give the SDK the scene's sequence.
constexpr std::uint64_t kStream = 0x5d6b1c3a9e27f04dULL;

constexpr float kFirstLoadChance = 0.75f;
constexpr float kLoadChance = 0.7f;
constexpr float kExpireChance = 0.3f;

}  // namespace

AdAvailability::AdAvailability(AdFill fill, std::uint64_t seed) : fill_(fill), random_(seed ^ kStream) {}

void AdAvailability::Start() {
    for (std::size_t i = 0; i < ready_.size(); ++i) {
        ready_[i] = fill_ == AdFill::Ready || (fill_ == AdFill::Random && random_.Value() < kFirstLoadChance);
        untilChange_[i] = random_.Range(3.0f, 10.0f);
    }
}

bool AdAvailability::Advance(AdKind kind, float seconds) {
    if (fill_ != AdFill::Random) return false;
    const std::size_t i = Index(kind);
    untilChange_[i] -= seconds;
    if (untilChange_[i] > 0.0f) return false;
    const bool was = ready_[i];
    // A draw of 0.2 expires a loaded ad but loads a missing one; 0.5 keeps the first and loads the
    // second.
    ready_[i] = was ? random_.Value() >= kExpireChance : random_.Value() < kLoadChance;
    // The countdown is replaced, not added to, so one call makes at most one change however long
    // the step.
    untilChange_[i] = was ? random_.Range(6.0f, 16.0f) : random_.Range(2.0f, 6.0f);
    return ready_[i] != was;
}

bool AdAvailability::Consume(AdKind kind) {
    if (fill_ != AdFill::Random) return false;
    const std::size_t i = Index(kind);
    const bool was = ready_[i];
    ready_[i] = false;
    untilChange_[i] = random_.Range(2.0f, 6.0f);
    return was;
}

}  // namespace eng
