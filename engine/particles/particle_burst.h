#pragma once

namespace eng {

// Count particles at once, Time seconds into every cycle of the system.
struct ParticleBurst {
    float Time = 0.0f;
    int Count = 1;
};

}  // namespace eng
