#include "game/ui/continuous_haptic_scope.h"

#include "game/services/haptic_manager.h"

namespace dye {

ContinuousHapticScope::ContinuousHapticScope(float delayMilliseconds) {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayingContinuous(delayMilliseconds);
}

ContinuousHapticScope::~ContinuousHapticScope() {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->StopContinuous();
}

}  // namespace dye
