#version 300 es
// Subtracts the pressure gradient from the velocity, leaving it divergence-free. The
// divergence pass measures with _Rdx but the Jacobi pass solves on unit texel spacing, so
// the pressure it hands over is _Rdx squared times the physical one: the physical gradient,
// _Rdx / 2 times the central difference, comes out as the difference over 2 _Rdx.
precision highp float;

uniform highp sampler2D _Velocity;
uniform highp sampler2D _Pressure;
uniform float _Epsilon;
uniform float _Rdx;

in vec2 uv;
out vec4 fragColor;

void main() {
    float left = texture(_Pressure, uv - vec2(_Epsilon, 0.0)).x;
    float right = texture(_Pressure, uv + vec2(_Epsilon, 0.0)).x;
    float bottom = texture(_Pressure, uv - vec2(0.0, _Epsilon)).x;
    float top = texture(_Pressure, uv + vec2(0.0, _Epsilon)).x;
    vec4 velocity = texture(_Velocity, uv);
    fragColor = vec4(velocity.xy - vec2(right - left, top - bottom) * (0.5 / _Rdx), velocity.zw);
}
