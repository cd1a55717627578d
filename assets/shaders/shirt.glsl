#version 300 es
// Cloth: "_MainTex" (the dye) as the cloth colour, a fine woven texture, soft wrapped
// lighting lit from either side, and the washed overlay "_OverlayMap" at "_OverlayOpacity".
// The overlay's red is shading around one half: the cloth is multiplied by twice its value, so
// darker shades (seams, creases) and lighter brightens (sheen). Its blue is how much of the dye
// the cloth kept, around one half too: the grain of the cotton, and the pale lines the bands left.
// Washed dye sinks into the fibres: what stays is deeper where the dye lay thick, so colours read
// as soaked cloth rather than paint on it.
precision highp float;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv0;

uniform mat4 _Model;
uniform mat4 _NormalMatrix;
uniform mat4 _View;
uniform mat4 _Projection;
uniform vec3 _LightDirection;

// The wrapped light term, linear in the normal: per vertex, squared per pixel.
out float vWrap;
out vec2 vUv;

void main() {
    vWrap = dot(normalize(mat3(_NormalMatrix) * normal), _LightDirection) * 0.5 + 0.5;
    vUv = uv0;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D _MainTex;
uniform highp sampler2D _OverlayMap;
uniform float _OverlayOpacity;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

in float vWrap;
in vec2 vUv;
out vec4 fragColor;

// Threads across the shirt's texture space.
const float kThreads = 420.0;

float Weave(vec2 uv) {
    vec2 thread = uv * kThreads;
    // Warp and weft alternate over and under: a checker of slightly raised threads. Each
    // thread's rise is a parabola in the phase of a sine, which at this depth reads the same
    // and costs a software renderer far less.
    vec2 across = 2.0 * fract(thread + 0.25) - 1.0;
    float warp = 1.0 - across.x * across.x;
    float weft = 1.0 - across.y * across.y;
    float over = step(0.5, fract(floor(thread.x) * 0.5 + floor(thread.y) * 0.5));
    float lit = mix(warp, weft, over);
    // Fades out where threads are finer than a pixel, so it never shimmers.
    float fade = clamp(1.5 - max(fwidth(thread.x), fwidth(thread.y)) * 1.5, 0.0, 1.0);
    return 1.0 + (lit - 0.5) * 0.09 * fade;
}

const float kSoak = 0.35;

void main() {
    float washed = clamp(_OverlayOpacity, 0.0, 1.0);
    vec3 dye = clamp(texture(_MainTex, vUv).rgb, 0.0, 1.0);
    // Unwashed, the cloth is its dye: the overlay's sample and the soak are skipped for the
    // whole draw until the wash begins.
    vec3 cloth = dye;
    if (washed > 0.0) {
        vec3 overlay = texture(_OverlayMap, vUv).rgb;
        vec3 tint = (1.0 - pow(dye, vec3(1.0 + kSoak * washed))) * mix(1.0, overlay.b * 2.0, washed);
        cloth = (1.0 - clamp(tint, 0.0, 1.0)) * mix(1.0, overlay.r * 2.0, washed);
    }
    cloth *= Weave(vUv);
    float wrapped = gl_FrontFacing ? vWrap : 1.0 - vWrap;
    vec3 light = _AmbientColor.rgb + _LightColor.rgb * (0.35 + 0.65 * wrapped * wrapped);
    fragColor = vec4(cloth * light, 1.0);
}
#endif
