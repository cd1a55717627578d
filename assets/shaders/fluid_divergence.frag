#version 300 es
// Divergence of the velocity by central differences; one scalar in red. Density and time
// step would scale it here and undo that in the gradient pass, so neither pass takes them.
precision highp float;

uniform highp sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;

in vec2 uv;
out vec4 fragColor;

void main() {
    float left = texture(_Velocity, uv - vec2(_Epsilon, 0.0)).x;
    float right = texture(_Velocity, uv + vec2(_Epsilon, 0.0)).x;
    float bottom = texture(_Velocity, uv - vec2(0.0, _Epsilon)).y;
    float top = texture(_Velocity, uv + vec2(0.0, _Epsilon)).y;
    fragColor = vec4(0.5 * _Rdx * ((right - left) + (top - bottom)), 0.0, 0.0, 1.0);
}
