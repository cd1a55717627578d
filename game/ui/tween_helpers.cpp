/*
 * Builds tweens that count a number in a label or move one edge of a rectangle. Each one hands the
 * tween manager a getter, a setter and an end value, then sets the label or rectangle as target.
 * The closures keep plain pointers or references to these, so they must outlive the tween.
 */
#include "game/ui/tween_helpers.h"

#include <cmath>

#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/rect_edge_extensions.h"
#include "game/ui/i_text_label.h"

namespace dye {

int TweenHelpers::RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    const int lower = static_cast<int>(floor);
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1;
    // Also holds below zero: -2.5 has floor -3, which is odd, so the result is -2.
    return lower % 2 == 0 ? lower : lower + 1;
}

std::string TweenHelpers::FormatCount(const std::string& format, int value) {
    std::string text;
    text.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before the placeholder, reading from the left. With value 7,
        // "{{{0}}}" gives "{", then "7", then "}", so "{7}". A lone brace falls through and is
        // copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
        } else if (format.compare(i, 3, "{0}") == 0) {
            text += std::to_string(value);
            // Together with the loop's own step this passes all three characters of the
            // placeholder.
            i += 2;
        } else {
            text += c;
        }
    }
    return text;
}

std::shared_ptr<eng::Tween> TweenHelpers::DOCount(eng::TweenManager& tweens, ITextLabel& label, int from, int to,
                                                  float duration, const std::string& format) {
    label.SetText(FormatCount(format, from));
    // Shared by the getter and the setter, so the count lives as long as the closures do, after
    // this function has returned.
    auto count = std::make_shared<int>(from);
    ITextLabel* target = &label;
    auto tween = tweens.To<float>([count] { return static_cast<float>(*count); },
                                  [count, target, format](const float& value) {
                                      *count = RoundHalfToEven(value);
                                      // Writes the rounded count, so the text never shows a
                                      // fraction even if the tween passes one in.
                                      target->SetText(FormatCount(format, *count));
                                  },
                                  static_cast<float>(to), duration);
    tween->SetSnapping(true);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<eng::Tween> TweenHelpers::DOOffsetMinX(eng::TweenManager& tweens, eng::RectTransform& rect,
                                                       float endValue, float duration, bool snapping) {
    auto tween = tweens.To<float>([&rect] { return rect.OffsetMin().x; },
                                  [&rect](const float& value) { RectEdgeExtensions::SetLeft(rect, value); }, endValue,
                                  duration);
    tween->SetSnapping(snapping).SetTarget(&rect);
    return tween;
}

std::shared_ptr<eng::Tween> TweenHelpers::DOOffsetMaxX(eng::TweenManager& tweens, eng::RectTransform& rect,
                                                       float endValue, float duration, bool snapping) {
    // An upper-right offset of x = -20 reads as an inset of 20, the same sense in which endValue
    // is given.
    auto tween = tweens.To<float>([&rect] { return -rect.OffsetMax().x; },
                                  [&rect](const float& value) { RectEdgeExtensions::SetRight(rect, value); }, endValue,
                                  duration);
    tween->SetSnapping(snapping).SetTarget(&rect);
    return tween;
}

}  // namespace dye
