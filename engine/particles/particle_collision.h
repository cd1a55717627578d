#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace eng {

// One world plane that particles hit: it passes through Plane's position and faces
// along Plane's up. A particle collides when its centre crosses from the front of the
// plane to the back; particles behind it are left alone. Without a Plane (or once its
// object is destroyed) nothing collides.
struct ParticleCollision {
    enum class Response { Kill, Bounce };

    Ref<Object> Plane;
    Response OnHit = Response::Kill;
    // Bounce: the share of the speed into the plane that comes back out (1: mirror).
    float Bounce = 1.0f;
    // Bounce: the share of the whole speed lost at each hit.
    float Dampen = 0.0f;
};

}  // namespace eng
