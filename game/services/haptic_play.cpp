/*
 * Looks the scene's manager up anew on each call, so no pointer to it is kept.
 */
#include "game/services/haptic_play.h"

#include "game/services/haptic_manager.h"

namespace dye {

void HapticPlay::Play() {
    if (HapticManager* manager = HapticManager::Instance(GetScene())) manager->Play(Haptic);
}

}  // namespace dye
