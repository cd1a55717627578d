/*
 * Switches multi-touch off once, on creation; nothing here restores it.
 */
#include "game/ui/disable_multitouch.h"

#include "engine/core/input.h"
#include "engine/core/scene.h"

namespace dye {

void DisableMultitouch::Awake() { GetScene().GetInput().SetMultiTouchEnabled(false); }

}  // namespace dye
