#version 300 es
// Fills the target with one colour.
precision highp float;

uniform vec4 _Color;

out vec4 fragColor;

void main() {
    fragColor = _Color;
}
