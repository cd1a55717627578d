#version 300 es
// One drop of dye. The cloth tints towards _Color (white cotton does not get whiter by adding
// colour): deep in the middle, paling into a soft rim around _Radius with a faint wet fringe
// beyond. The noise breaks the rim up: big lobes measured in drop radii so no drop lands round,
// a ragged edge finer than that, and feathering along the threads of the cloth. _Random moves
// all of it across the noise so every frame's drops differ.
//
// With _Overlay set the pass writes only the drop, colour and coverage in alpha, for the
// target's alpha blending to do the same mix in place.
precision highp float;

uniform highp sampler2D _Field;
uniform mediump sampler2D _Noise;
uniform vec4 _Center;
uniform float _Radius;
uniform float _Random;
uniform vec4 _Color;
uniform float _Overlay;

in vec2 uv;
out vec4 fragColor;

// How many times the noise repeats across the shirt for the feathering: its streaks read as threads.
const float kWeaveRepeat = 2.0;
// Noise texture spanned by one drop radius: big lobes, then the ragged rim.
const float kLobeScale = 0.15;
const float kRaggedScale = 0.6;
// The edge below is at least 0.8 reach - 0.35, and the fringe ends where it passes 1.5.
const float kOutOfReach = 2.4;
// One drop takes the cloth only part of the way to its colour: strokes build up, and a colour
// laid over another blends into it at the overlap instead of covering it.
const float kDropStrength = 0.6;

void main() {
    vec2 offset = fract(_Random * vec2(37.13, 53.71));
    vec2 local = (uv - _Center.xy) / max(_Radius, 1e-5);
    float reach = length(local);
    // However the noise falls, the rim ends before this: the overlay skips the rest unread.
    if (_Overlay > 0.5 && reach > kOutOfReach) discard;
    vec4 drop = texture(_Noise, local * kLobeScale + offset);
    float ragged = texture(_Noise, local * kRaggedScale + offset.yx).g - 0.5;
    float weave = texture(_Noise, uv * kWeaveRepeat + offset.yx).b - 0.5;
    float rim = smoothstep(0.4, 1.0, reach);
    float edge = reach * (1.0 + 0.4 * (drop.r - 0.5)) + rim * (0.45 * ragged + 0.25 * weave);
    // A little uneven throughout, as dye soaks into cotton.
    float body = (1.0 - smoothstep(0.35, 1.0, edge)) * mix(0.8, 1.0, drop.g);
    float fringe = 0.3 * (1.0 - smoothstep(0.9, 1.5, edge));
    float coverage = max(body, fringe) * kDropStrength * clamp(_Color.a, 0.0, 1.0);
    if (_Overlay > 0.5) {
        if (coverage <= 0.0) discard;
        fragColor = vec4(_Color.rgb, coverage);
        return;
    }
    vec4 field = texture(_Field, uv);
    fragColor = vec4(mix(field.rgb, _Color.rgb, coverage), mix(field.a, 1.0, coverage));
}
