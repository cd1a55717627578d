#version 300 es
precision mediump float;

uniform mediump sampler2D _MainTex;

in vec2 uv;
in vec4 tint;
in vec2 greyOut;

out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    // Rec. 601 luma: the grey keeps how light the colour looked.
    float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(luma * greyOut.y), greyOut.x);
    fragColor = color;
}
