/*
 * Hands Target to the scene's system on start; later changes to Target are not passed on from
 * here.
 */
#include "game/ui/target_fps.h"

#include "engine/core/scene.h"

namespace dye {

void TargetFPS::Start() { GetScene().GetSystem().SetTargetFrameRate(Target); }

}  // namespace dye
