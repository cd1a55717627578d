/*
 * Shows progress between two reward levels. Refresh finds the segment, hides the bar if there is
 * none, and otherwise sets the icon and works out the fill. It then either writes text, bar and
 * icon state at once or starts two routines, one counting the text and one filling the bar. Both
 * paths use SetupItemIcon for the tint, the wobble and the sparkles.
 */
#include "game/level/progression_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory.h"
#include "game/level/level.h"
#include "game/models/item_icons.h"
#include "game/ui/tween_helpers.h"

namespace dye {
namespace {

// Equal but for single-precision rounding, as a fraction of whole levels comes out.
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }

}  // namespace

void ProgressionController::Awake() {
    if (Progress) Progress->Hide();
}

std::optional<ProgressionController::Segment> ProgressionController::FindSegment(
    const std::vector<const Level*>& levels, int lastCompleted, const std::function<bool(const std::string&)>& isUnlocked) {
    // The search starts at the last completed level itself, so its reward, while still locked, is
    // the one the bar fills up to. An index of -1 starts at level 0.
    const int from = std::max(lastCompleted, 0);
    const int count = static_cast<int>(levels.size());
    Segment segment;
    segment.next = -1;
    for (int i = from; i < count; ++i) {
        const Level* level = levels[static_cast<std::size_t>(i)];
        if (level && !level->LevelReward.empty() && !isUnlocked(level->LevelReward)) {
            segment.next = i;
            break;
        }
    }
    if (segment.next < 0) return std::nullopt;
    for (int i = std::min(from, count - 1); i >= 0; --i) {
        const Level* level = levels[static_cast<std::size_t>(i)];
        // Skips next when it is also the starting level, so previous stays below next. With
        // rewards at 2 and 5, 2 unlocked, a last completed level of 3 or of 5 gives previous 2 and
        // next 5.
        if (i != segment.next && level && !level->LevelReward.empty()) {
            segment.previous = i;
            break;
        }
    }
    return segment;
}

float ProgressionController::GetCompletionPercent(int lastCompletedLevel, int previousLevelWithUnlocks,
                                                  int nextLevelWithUnlocks) {
    // With previous 2 and next 6, level 4 gives 2 / 4 = 0.5. The divisor is positive for a segment
    // from FindSegment. The floor of -1 matters for the animated start, which asks for one level
    // earlier: -2 counts as -1 and gives 0 when previous is -1.
    return static_cast<float>(std::max(lastCompletedLevel, -1) - previousLevelWithUnlocks) /
           static_cast<float>(nextLevelWithUnlocks - previousLevelWithUnlocks);
}

// Two thirds shows as 66, and a value just short of full does not round up to 100.
int ProgressionController::ShownPercent(float completion) { return static_cast<int>(std::trunc(completion * 100.0f)); }

void ProgressionController::Refresh(const std::vector<const Level*>& levels, int lastCompletedLevelIndex, bool animate) {
    const eng::Ref<dye::Inventory> inventory = Inventory;
    const auto isUnlocked = [inventory](const std::string& id) {
        // Without an inventory every reward counts as locked, so the bar aims at the first one
        // from the starting level on.
        if (!inventory) return false;
        const std::vector<std::string>& unlocked = inventory->UnlockedIds();
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    };
    const std::optional<Segment> segment = FindSegment(levels, lastCompletedLevelIndex, isUnlocked);
    if (!segment) {
        if (Progress) Progress->Hide();
        return;
    }
    if (Progress) Progress->Show();
    if (ItemImage && Icons) {
        ItemImage->Sprite = Icons->ForId(levels[static_cast<std::size_t>(segment->next)]->LevelReward);
        ItemImage->PreserveAspect = true;
    }
    const float to = GetCompletionPercent(lastCompletedLevelIndex, segment->previous, segment->next);
    if (!animate) {
        SetupItemIcon(to);
        if (ProgressText && ProgressText->Text) {
            ProgressText->Text->SetText(TweenHelpers::FormatCount(kPercentFormat, ShownPercent(to)));
        }
        if (Progress) Progress->Fill(to);
        return;
    }
    // The animation starts where the bar stood one level earlier. With previous 2, next 6 and
    // level 4 completed, it runs from 0.25 to 0.5.
    const float from = GetCompletionPercent(lastCompletedLevelIndex - 1, segment->previous, segment->next);
    if (ProgressText) {
        // Text and bar get the same duration and easing, so the number keeps pace with the fill.
        StartRoutine(ProgressText->Count(ShownPercent(from), ShownPercent(to), AnimatedFillDuration, Ease, kPercentFormat));
    }
    StartRoutine(AnimateFill(from, to));
}

eng::Routine ProgressionController::AnimateFill(float currentPercent, float completionPercent) {
    SetupItemIcon(currentPercent);
    if (Progress) {
        Progress->Ease = Ease;
        Progress->Fill(currentPercent);
    }
    if (ProgressFillSound) ProgressFillSound->Play();
    // Waits for the fill to end, so the end sound, the haptic and the lit icon come when the bar
    // is full. Without a bar they follow at once.
    if (Progress) co_await Progress->AnimateFillRoutine(completionPercent, AnimatedFillDuration);
    // Needs both a rise and a full bar, so a fill that stops short of the reward ends without
    // sound or haptic.
    if (currentPercent < completionPercent && Approximately(completionPercent, 1.0f)) {
        if (ProgressEndSound) ProgressEndSound->Play();
        if (ProgressEndHaptic) ProgressEndHaptic->Play();
    }
    SetupItemIcon(completionPercent);
}

void ProgressionController::SetupItemIcon(float completionPercent) {
    const bool reached = Approximately(completionPercent, 1.0f);
    if (ItemImage) {
        ItemImage->Color = reached ? TintEnabledItemColor : TintDisabledItemColor;
        if (reached) {
            // The previous shake is ended before the scale is reset, so two tweens do not write
            // the same scale.
            if (shake_) shake_->Kill(true);
            const eng::Ref<eng::UiImage> image = ItemImage;
            const glm::vec3 rest(1.0f);
            image->GetTransform().SetLocalScale(rest);
            // The callbacks hold the image by Ref and not this component, so they do nothing
            // harmful once the image is gone: the getter then gives the rest scale and the setter
            // is skipped.
            shake_ = GetScene().Tweens().ShakeVector3(
                [image, rest] { return image ? image->GetTransform().LocalScale() : rest; },
                [image](const glm::vec3& scale) {
                    if (image) image->GetTransform().SetLocalScale(scale);
                },
                ItemUnlockedWobbleDuration, glm::vec3(kShakeStrength), kShakeVibrato, 0.0f, true);
            // Puts the scale back to 1 when the shake is killed, so an interrupted wobble does not
            // leave the icon at an odd size.
            shake_->OnKill([image, rest] {
                if (image) image->GetTransform().SetLocalScale(rest);
            });
        }
    }
    if (SparclesEffect) SparclesEffect->SetActive(reached);
}

}  // namespace dye
