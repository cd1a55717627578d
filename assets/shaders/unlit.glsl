#version 300 es
// Flat colour: "_Color" x "_MainTex" x vertex colour, untouched by light.
precision highp float;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv0;
layout(location = 3) in vec4 color;

uniform mat4 _Model;
uniform mat4 _View;
uniform mat4 _Projection;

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
