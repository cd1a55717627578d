#version 300 es
// Flat colour: "_Color" x "_MainTex" x vertex colour, untouched by light.
precision highp float;

#ifdef VERTEX
#include "mesh_vertex.glsl"

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D _MainTex;
uniform vec4 _Color;

in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    fragColor = _Color * texture(_MainTex, vUv) * vColor;
}
#endif
