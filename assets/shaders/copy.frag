#version 300 es
precision highp float;

// highp: the default sampler precision in fragment shaders is lowp, which would
// clamp half-float targets on phones.
uniform highp sampler2D _MainTex;

in vec2 uv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, uv);
}
