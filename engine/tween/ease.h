#pragma once

namespace eng {

// Easing curves: each maps the linear progress of a tween, 0..1, to the progress of its value.
// The Back and Elastic curves overshoot on the way; every curve starts at exactly 0 and ends at
// exactly 1, so a tween lands on its end value.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Progress of `ease` at linear progress t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace eng
