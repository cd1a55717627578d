#pragma once

#include <cstdint>

#include "engine/tween/tween.h"

namespace eng {

// A tween that writes one property from its playhead alone, so it can be moved to any time,
// forwards or backwards, and show the same value.
class PropertyTween : public Tween {
protected:
    explicit PropertyTween(float duration) : Tween(duration) {}

    // Reads the start value: first = true the first time, false when an incremental parent
    // starts the tween over from the current value.
    virtual void Start(bool first) = 0;
    // Puts back the start and end values of the first run.
    virtual void ResetToOrigin() = 0;
    // Writes the value; increments = incremental loops already played, eased = eased progress of
    // the current loop.
    virtual void Apply(std::int64_t increments, float eased) = 0;

private:
    void MoveTo(double position) final;
    void Rewind() final;
    void Render();
};

}  // namespace eng
