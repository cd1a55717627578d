#version 300 es
// Vertex stage of every full-screen pass: the quad covers clip space and uv runs
// from (0, 0) at the lower-left corner of the target to (1, 1).
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv0;

out vec2 uv;

void main() {
    uv = uv0;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
