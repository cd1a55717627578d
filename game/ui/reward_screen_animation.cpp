/*
 * Switches the panel's canvas under one flag, so a repeated Show or Hide returns before touching
 * anything.
 */
#include "game/ui/reward_screen_animation.h"

namespace dye {

void RewardScreenAnimation::Awake() {
    // Done directly, because Hide would return early while the flag is still false.
    if (ScreenCanvas) ScreenCanvas->SetEnabled(false);
}

void RewardScreenAnimation::Show() {
    if (showing_) return;
    if (ScreenCanvas) ScreenCanvas->SetEnabled(true);
    showing_ = true;
    if (Animator) Animator->SetTrigger(kPlayRewardTrigger);
    if (Sound) Sound->Play();
    if (Haptic) Haptic->Play();
}

void RewardScreenAnimation::Hide() {
    if (!showing_) return;
    if (ScreenCanvas) ScreenCanvas->SetEnabled(false);
    showing_ = false;
}

}  // namespace dye
