#version 300 es
// Lit surfaces: "_Color" x "_MainTex" x vertex colour, under the wrapped light of lit_vertex.glsl
// plus ambient, lit on both sides. Alpha passes through for the transparent queue.
precision highp float;

#ifdef VERTEX
#include "lit_vertex.glsl"
#endif

#ifdef FRAGMENT
#include "lit_fragment.glsl"

uniform highp sampler2D _MainTex;
uniform vec4 _Color;

out vec4 fragColor;

void main() {
    vec4 albedo = _Color * texture(_MainTex, vUv) * vColor;
    float wrapped = FacingWrap();
    fragColor = vec4(albedo.rgb * Lit(wrapped * wrapped), albedo.a);
}
#endif
