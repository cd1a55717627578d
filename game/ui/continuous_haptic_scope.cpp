/*
 * Starts the haptic in the constructor and stops it in the destructor, looking the manager up each
 * time, so the scene must outlive the scope.
 */
#include "game/ui/continuous_haptic_scope.h"

#include "game/services/haptic_manager.h"

namespace dye {

ContinuousHapticScope::ContinuousHapticScope(eng::Scene& scene, float delayMilliseconds) : scene_(scene) {
    if (HapticManager* haptics = HapticManager::Instance(scene_)) haptics->PlayingContinuous(delayMilliseconds);
}

ContinuousHapticScope::~ContinuousHapticScope() {
    if (HapticManager* haptics = HapticManager::Instance(scene_)) haptics->StopContinuous();
}

}  // namespace dye
