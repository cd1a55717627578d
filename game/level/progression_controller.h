#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_image.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/animated_counter.h"
#include "game/ui/progress_bar.h"

namespace eng {
class ShakeTween;
}  // namespace eng

namespace dye {

class Inventory;
class ItemIcons;
class Level;

// How far the player has come from the previous reward level towards the next one whose item is
// still locked: a fill bar, a percentage and the coming item's icon, lit with sparkles once it is
// reached. Hidden when no locked reward is left.
class ProgressionController : public eng::Component {
public:
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;
    static constexpr const char* kPercentFormat = "{0}%";

    // The stretch of the series the bar measures: previous is -1 when no reward level lies behind.
    struct Segment {
        int previous = -1;
        int next = 0;
    };

    float AnimatedFillDuration = 0.0f;
    eng::Ease Ease = eng::Ease::OutQuad;
    float ItemUnlockedWobbleDuration = 0.5f;
    eng::Ref<ProgressBar> Progress;
    eng::Ref<eng::UiImage> ItemImage;
    eng::Ref<eng::Object> SparclesEffect;
    eng::Ref<AnimatedCounter> ProgressText;
    eng::Ref<SoundPlay> ProgressEndSound;
    eng::Ref<SoundPlay> ProgressFillSound;
    eng::Ref<HapticPlay> ProgressEndHaptic;
    glm::vec4 TintDisabledItemColor{1.0f};
    glm::vec4 TintEnabledItemColor{1.0f};
    // What is unlocked, and the reward items' icons by id; the icons outlive the scene.
    eng::Ref<dye::Inventory> Inventory;
    dye::ItemIcons* Icons = nullptr;

    // levels: the series flattened; lastCompletedLevelIndex: a global index, -1 before the first.
    // The customer screen passes the level before the current one without animation, the result
    // screen the current one animated, before its reward is unlocked.
    void Refresh(const std::vector<const Level*>& levels, int lastCompletedLevelIndex, bool animate);

    // The segment around lastCompleted: none when every reward is unlocked.
    static std::optional<Segment> FindSegment(const std::vector<const Level*>& levels, int lastCompleted,
                                              const std::function<bool(const std::string&)>& isUnlocked);
    // (max(x, -1) - previous) / (next - previous), in single precision.
    static float GetCompletionPercent(int lastCompletedLevel, int previousLevelWithUnlocks, int nextLevelWithUnlocks);
    // Truncated toward zero, as the text shows it.
    static int ShownPercent(float completion);

protected:
    void Awake() override;

private:
    eng::Routine AnimateFill(float currentPercent, float completionPercent);
    void SetupItemIcon(float completionPercent);

    std::shared_ptr<eng::ShakeTween> shake_;
};

}  // namespace dye
