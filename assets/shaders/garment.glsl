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
#include "lit_fragment.glsl"

out vec4 fragColor;

void main() {
    float wrapped = FacingWrap();
    fragColor = vec4(WashedCloth(vUv) * Lit(0.3 + 0.7 * wrapped * wrapped), 1.0);
}
#endif
