#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "game/ui/text_label.h"

namespace eng {
class Sequence;
class Text;
}  // namespace eng

namespace dye {

// Counts a whole number up or down in a label while the label shakes. A new count on the
// same counter cuts the running one short, so the label's scale always returns to rest.
class AnimatedCounter : public eng::Component {
public:
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;

    // The short form's duration and easing.
    float Duration = 1.0f;
    eng::Ease Ease = eng::Ease::OutQuad;
    // The label on the same object, taken when the component is created.
    eng::Ref<eng::Text> Text;

    // format has one "{0}" for the number ("{0}%"). Ends when the count has finished or
    // was cut short.
    eng::Routine Count(int from, int to, float duration, eng::Ease ease, std::string format);
    eng::Routine Count(int from, int to, std::string format);
    // Writes format with 0.
    void Reset(const std::string& format);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TextLabel label_;
    std::shared_ptr<eng::Sequence> counting_;
};

}  // namespace dye
