#version 300 es
// Canvas vertices arrive in screen pixels from the lower-left corner of the target.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;  // x: grey-out amount, y: brightness of the grey
layout(location = 2) in vec2 uv0;
layout(location = 3) in vec4 color;

uniform vec4 _ScreenSize;  // xy: target size in pixels

out vec2 uv;
out vec4 tint;
out vec2 greyOut;

void main() {
    uv = uv0;
    tint = color;
    greyOut = normal.xy;
    gl_Position = vec4(position.xy / _ScreenSize.xy * 2.0 - 1.0, 0.0, 1.0);
}
