#version 300 es
// Semi-Lagrangian advection: each texel takes the field from where the flow brought it,
// one time step back along the velocity (texture units per second), filtered bilinearly.
precision highp float;

uniform highp sampler2D _Velocity;
uniform highp sampler2D _Field;
uniform float _Timestep;
uniform float _Dissipation;

in vec2 uv;
out vec4 fragColor;

void main() {
    vec2 velocity = texture(_Velocity, uv).xy;
    fragColor = _Dissipation * texture(_Field, uv - _Timestep * velocity);
}
