#pragma once

#include <memory>
#include <string>

namespace eng {
class RectTransform;
class Tween;
class TweenManager;
}  // namespace eng

namespace dye {

class ITextLabel;

// The game's own tweens on top of the engine's.
class TweenHelpers {
public:
    TweenHelpers() = delete;

    // Counts whole numbers from `from` to `to` in the label over `duration`, writing `format`
    // ("{0}" stands for the number, "{{" and "}}" for braces) at once with `from` and then on
    // every update. The label, as an ITextLabel pointer, is the tween's target: whoever
    // destroys the label kills its tweens first.
    static std::shared_ptr<eng::Tween> DOCount(eng::TweenManager& tweens, ITextLabel& label, int from, int to,
                                               float duration, const std::string& format);

    // Tweens the rectangle's left edge inset (the x of its lower-left offset) to endValue.
    static std::shared_ptr<eng::Tween> DOOffsetMinX(eng::TweenManager& tweens, eng::RectTransform& rect, float endValue,
                                                    float duration, bool snapping = false);
    // Tweens the right edge inset, read as the negated x of the upper-right offset.
    static std::shared_ptr<eng::Tween> DOOffsetMaxX(eng::TweenManager& tweens, eng::RectTransform& rect, float endValue,
                                                    float duration, bool snapping = false);

    // Every "{0}" in format replaced by value; "{{" and "}}" read as single braces.
    static std::string FormatCount(const std::string& format, int value);
    // Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int RoundHalfToEven(float value);
};

}  // namespace dye
