#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/level/level_phase.h"

namespace dye {

// Stands in for a phase that is not built yet: it enters, waits for a tap inside the safe area and
// off the UI, and moves on.
// It reports the name of the phase it stands in for.
class PlaceholderPhase : public LevelPhase {
public:
    explicit PlaceholderPhase(std::string standsInFor) : standsInFor_(std::move(standsInFor)) {}

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return standsInFor_; }

protected:
    void Update() override;
    void Reset() override { finished_ = false; }

private:
    std::string standsInFor_;
    bool finished_ = false;
};

}  // namespace dye
