#version 300 es
// Lit surfaces: "_Color" x "_MainTex" x vertex colour, under a wrapped lambert term so
// the side away from the light stays soft and readable, plus ambient. Back faces light
// as their own side, so cloth seen from behind is not black. Alpha passes through for
// the transparent queue.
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

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vNormal = mat3(_NormalMatrix) * normal;
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 albedo = _Color * texture(_MainTex, vUv) * vColor;
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float wrapped = dot(n, _LightDirection) * 0.5 + 0.5;
    vec3 light = _AmbientColor.rgb + _LightColor.rgb * (wrapped * wrapped);
    fragColor = vec4(albedo.rgb * light, albedo.a);
}
#endif
