#pragma once

namespace eng {

class Collider;

// Implemented by components that want to hear about trigger volumes. The physics world calls
// every listener component on both objects of an overlap that involves a trigger collider:
// enter in the frame the overlap starts, exit in the frame it ends or at once when either
// collider is disabled, deactivated or destroyed. Listeners that are themselves being
// destroyed are skipped; disabled ones still hear, so their own bookkeeping stays paired.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace eng
