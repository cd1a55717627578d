// The vertex stage of lit surfaces: the normal turned into the world, the texture coordinate and
// the vertex colour passed on.
#include "mesh_vertex.glsl"

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vNormal = mat3(_NormalMatrix) * normal;
    vUv = uv0;
    vColor = color;
    gl_Position = _Projection * _View * _Model * vec4(position, 1.0);
}
