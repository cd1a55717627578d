#version 300 es
// The push of a fresh drop: outward from _Center so the dye spreads, strongest part-way out
// and gone by _Radius. The splat's lobes shape it, uneven strength round the rim pushes
// fingers of dye out ahead of the rest, and a small sideways twist keeps the spread from
// being a perfect ring.
//
// With _Overlay set the pass writes only the push, for additive blending onto the target.
precision highp float;

uniform highp sampler2D _Field;
uniform mediump sampler2D _Noise;
uniform vec4 _Center;
uniform float _Radius;
uniform float _Random;
uniform float _Strength;
uniform float _Overlay;

in vec2 uv;
out vec4 fragColor;

const float kLobeScale = 0.15;
const float kRaggedScale = 0.6;
// The edge below is at least 0.8 reach, and the push ends where it passes 1.
const float kOutOfReach = 1.3;

void main() {
    vec2 offset = fract(_Random * vec2(37.13, 53.71));
    vec2 local = (uv - _Center.xy) / max(_Radius, 1e-5);
    float reach = length(local);
    // However the noise falls, the push ends before this: the overlay skips the rest unread.
    if (_Overlay > 0.5 && reach > kOutOfReach) discard;
    vec2 drop = texture(_Noise, local * kLobeScale + offset).rg - 0.5;
    float ragged = texture(_Noise, local * kRaggedScale + offset.yx).g - 0.5;
    float edge = reach * (1.0 + 0.4 * drop.r);
    vec2 outward = local * (1.0 - smoothstep(0.5, 1.0, edge));
    float strength = _Strength * (1.0 + 0.5 * drop.r + ragged);
    vec2 push = strength * outward + _Strength * vec2(-outward.y, outward.x) * (0.25 * drop.g);
    if (_Overlay > 0.5) {
        if (push == vec2(0.0)) discard;
        fragColor = vec4(push, 0.0, 0.0);
        return;
    }
    vec4 field = texture(_Field, uv);
    fragColor = vec4(field.xy + push, field.zw);
}
