#version 300 es
// Lit surfaces: "_Color" x "_MainTex" x vertex colour, under a wrapped lambert term so
// the side away from the light stays soft and readable, plus ambient. Back faces light
// as their own side, so cloth seen from behind is not black. Alpha passes through for
// the transparent queue. The wrapped term is linear in the normal, so it is worked out per
// vertex (exact on flat faces) and only squared per pixel: a software renderer shades far
// fewer operations a pixel.
precision highp float;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv0;
layout(location = 3) in vec4 color;

uniform mat4 _Model;
uniform mat4 _NormalMatrix;
uniform mat4 _View;
uniform mat4 _Projection;
uniform vec3 _LightDirection;

out float vWrap;
out vec2 vUv;
out vec4 vColor;

void main() {
    vWrap = dot(normalize(mat3(_NormalMatrix) * normal), _LightDirection) * 0.5 + 0.5;
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

in float vWrap;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 albedo = _Color * texture(_MainTex, vUv) * vColor;
    // The back of the surface faces the other way: its term mirrors about one half.
    float wrapped = gl_FrontFacing ? vWrap : 1.0 - vWrap;
    vec3 light = _AmbientColor.rgb + _LightColor.rgb * (wrapped * wrapped);
    fragColor = vec4(albedo.rgb * light, albedo.a);
}
#endif
