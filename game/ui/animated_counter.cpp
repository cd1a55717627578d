/*
 * Runs a number tween and a scale shake side by side in one sequence and waits for it. The
 * sequence is kept in counting_, so that a new count or the component's destruction can kill it.
 */
#include "game/ui/animated_counter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/ui/tween_helpers.h"

namespace dye {

void AnimatedCounter::Awake() {
    if (!Text) Text = GetObject().GetComponent<eng::Text>();
}

void AnimatedCounter::OnDestroy() {
    if (counting_) counting_->Kill(false);
    counting_.reset();
}

void AnimatedCounter::Reset(const std::string& format) {
    label_ = TextLabel(Text);
    label_.SetText(TweenHelpers::FormatCount(format, 0));
}

eng::Routine AnimatedCounter::Count(int from, int to, std::string format) {
    return Count(from, to, Duration, Ease, std::move(format));
}

eng::Routine AnimatedCounter::Count(int from, int to, float duration, eng::Ease ease, std::string format) {
    eng::Ref<eng::Text> text = Text;
    if (!text) {
        eng::Log::Error("AnimatedCounter on '" + Name() + "' has no Text to count in");
        co_return;
    }
    // Must come before the scale is read below: killing the old shake puts the label back at rest,
    // while a scale read in mid-shake would become the new resting scale.
    if (counting_) counting_->Kill(false);
    label_ = TextLabel(text);

    const glm::vec3 rest = text->GetTransform().LocalScale();
    eng::TweenManager& tweens = GetScene().Tweens();
    auto count = TweenHelpers::DOCount(tweens, label_, from, to, duration, format);
    count->SetEase(ease);
    // The callbacks hold their own reference to the label and check it on each call, as the label
    // may go before the tween does.
    auto shake = tweens.ShakeVector3([text, rest] { return text ? text->GetTransform().LocalScale() : rest; },
                                     [text](const glm::vec3& scale) {
                                         if (text) text->GetTransform().SetLocalScale(scale);
                                     },
                                     duration, glm::vec3(kShakeStrength), kShakeVibrato, 0.0f, true);
    shake->OnKill([text, rest] {
        if (text) text->GetTransform().SetLocalScale(rest);
    });
    auto sequence = GetScene().Tweens().CreateSequence();
    // Join starts the shake together with the count, and both last for duration.
    sequence->Append(count).Join(shake);
    counting_ = sequence;
    co_await std::move(sequence);
}

}  // namespace dye
