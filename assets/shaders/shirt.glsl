#version 300 es
// Cloth: the dyed and washed cloth of cloth.glsl with a fine woven texture, under soft wrapped
// lighting lit from either side.
precision highp float;

#ifdef VERTEX
#include "lit_vertex.glsl"
#endif

#ifdef FRAGMENT
#include "cloth.glsl"
#include "lit_fragment.glsl"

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

void main() {
    vec3 cloth = WashedCloth(vUv) * Weave(vUv);
    float wrapped = FacingWrap();
    fragColor = vec4(cloth * Lit(0.35 + 0.65 * wrapped * wrapped), 1.0);
}
#endif
