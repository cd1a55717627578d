#version 300 es
// One Jacobi iteration of the pressure Poisson equation on unit texel spacing.
precision highp float;

uniform highp sampler2D _Pressure;
uniform highp sampler2D _Divergence;
uniform float _Epsilon;
uniform float _Alpha;
uniform float _Beta;

in vec2 uv;
out vec4 fragColor;

void main() {
    float left = texture(_Pressure, uv - vec2(_Epsilon, 0.0)).x;
    float right = texture(_Pressure, uv + vec2(_Epsilon, 0.0)).x;
    float bottom = texture(_Pressure, uv - vec2(0.0, _Epsilon)).x;
    float top = texture(_Pressure, uv + vec2(0.0, _Epsilon)).x;
    float divergence = texture(_Divergence, uv).x;
    fragColor = vec4((left + right + bottom + top + _Alpha * divergence) * _Beta, 0.0, 0.0, 1.0);
}
