#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "game/level/level_phase.h"

namespace dye {

// Stands in for a real phase in the tests that build a level round the phase they look at: it
// enters, waits for a tap inside the safe area and off the UI, and moves on. It reports the name of
// the phase it stands in for.
class PlaceholderPhase : public LevelPhase {
public:
    explicit PlaceholderPhase(std::string standsInFor) : standsInFor_(std::move(standsInFor)) {}

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return standsInFor_; }

    // What the real phase's entry does that later phases need (the day start loads the shirt
    // model, the customer phase her model); run as the phase enters.
    eng::Event<> OnStandInEnter;

    eng::Routine OnEnter() override;

protected:
    void Update() override;
    void Reset() override { finished_ = false; }

private:
    std::string standsInFor_;
    bool finished_ = false;
};

}  // namespace dye
