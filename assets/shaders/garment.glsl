#version 300 es
// A dyed shirt worn by a customer: "_MainTex" (the shirt's dye, in the flat shirt's texture
// space) with the washed overlay "_OverlayMap" at "_OverlayOpacity", as on the flat shirt, under
// the soft wrapped light of the people around it. The cloth's edge is where the dye texture's
// outline is, so texels outside the cut never show.
precision highp float;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv0;

uniform mat4 _Model;
uniform mat4 _NormalMatrix;
uniform mat4 _View;
uniform mat4 _Projection;
uniform vec3 _LightDirection;

// The wrapped light term, linear in the normal: per vertex, squared per pixel.
out float vWrap;
out vec2 vUv;

void main() {
    vWrap = dot(normalize(mat3(_NormalMatrix) * normal), _LightDirection) * 0.5 + 0.5;
    vUv = uv0;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform highp sampler2D _MainTex;
uniform highp sampler2D _OverlayMap;
uniform float _OverlayOpacity;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

in float vWrap;
in vec2 vUv;
out vec4 fragColor;

const float kSoak = 0.35;

void main() {
    float washed = clamp(_OverlayOpacity, 0.0, 1.0);
    // As on the flat shirt: red shades around one half, blue is the share of the dye the cloth
    // kept (the cotton's grain, the bands' pale lines), and washed dye sinks deeper where it is thick.
    vec3 dye = clamp(texture(_MainTex, vUv).rgb, 0.0, 1.0);
    vec3 cloth = dye;
    if (washed > 0.0) {
        vec3 overlay = texture(_OverlayMap, vUv).rgb;
        vec3 tint = (1.0 - pow(dye, vec3(1.0 + kSoak * washed))) * mix(1.0, overlay.b * 2.0, washed);
        cloth = (1.0 - clamp(tint, 0.0, 1.0)) * mix(1.0, overlay.r * 2.0, washed);
    }
    float wrapped = gl_FrontFacing ? vWrap : 1.0 - vWrap;
    vec3 light = _AmbientColor.rgb + _LightColor.rgb * (0.3 + 0.7 * wrapped * wrapped);
    fragColor = vec4(cloth * light, 1.0);
}
#endif
