#version 300 es
// A dyed shirt worn by a customer: the cloth of cloth.glsl, in the flat shirt's texture space, as
// on the flat shirt but without its weave, under the soft wrapped light of the people around it.
// The cloth's edge is where the dye texture's outline is, so texels outside the cut never show.
precision highp float;

#ifdef VERTEX
#include "lit_vertex.glsl"
#endif

#ifdef FRAGMENT
#include "cloth.glsl"
#include "lighting.glsl"

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    vec3 cloth = WashedCloth(vUv, 1.0);
    float wrapped = Wrapped(FacingNormal(vNormal));
    fragColor = vec4(cloth * Lit(0.3 + 0.7 * wrapped * wrapped), 1.0);
}
#endif
