// The vertex stage of lit surfaces. The wrapped light term is linear in the normal, so it is
// worked out per vertex (exact on flat faces) and only shaped per pixel: a software renderer
// shades far fewer operations a pixel.
#include "mesh_vertex.glsl"
#include "light.glsl"

out float vWrap;
out vec2 vUv;
out vec4 vColor;

void main() {
    vWrap = Wrapped(normalize(mat3(_NormalMatrix) * normal));
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
