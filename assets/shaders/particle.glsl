#version 300 es
// Particle quads, built in world space on the CPU: sprite alpha x vertex colour, written
// premultiplied so one output serves both alpha blending and additive blending.

#ifdef VERTEX
precision highp float;

#include "mesh_vertex.glsl"

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
precision mediump float;

uniform mediump sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(color.rgb * color.a, color.a);
}
#endif
