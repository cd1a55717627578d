#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"

namespace dye {

// The animated panel of a reward: its canvas is off while hidden; showing it plays the panel's
// "PlayReward" animation with a sound and a haptic, once however often it is asked.
class RewardScreenAnimation : public eng::Component {
public:
    static constexpr const char* kPlayRewardTrigger = "PlayReward";

    eng::Ref<eng::Canvas> ScreenCanvas;
    eng::Ref<eng::Animator> Animator;
    eng::Ref<SoundPlay> Sound;
    eng::Ref<HapticPlay> Haptic;

    void Show();
    void Hide();
    bool IsShowing() const { return showing_; }

protected:
    void Awake() override;

private:
    bool showing_ = false;
};

}  // namespace dye
