#version 300 es
// Lit surfaces: "_Color" x "_MainTex" x vertex colour, under the wrapped light of lighting.glsl
// plus ambient, lit on both sides. Alpha passes through for the transparent queue.
precision highp float;

#ifdef VERTEX
#include "lit_vertex.glsl"
#endif

#ifdef FRAGMENT
#include "lighting.glsl"

uniform highp sampler2D _MainTex;
uniform vec4 _Color;

in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 albedo = _Color * texture(_MainTex, vUv) * vColor;
    float wrapped = Wrapped(FacingNormal(vNormal));
    fragColor = vec4(albedo.rgb * Lit(wrapped * wrapped), albedo.a);
}
#endif
