#version 300 es
// Dye inside a bottle: the liquid mesh is cut at a surface that stays level in the world
// however the bottle tilts, and that sloshes by "_WobbleX" and "_WobbleZ". "_FillHeight" is
// the surface's height above the object's origin, in world units. Back faces seen through the
// cut show the top of the liquid, a shade lighter. "_BottomColor" is the dye.
precision highp float;

#ifdef VERTEX
#include "mesh_vertex.glsl"

out vec3 vNormal;
out vec3 vFromOrigin;

void main() {
    vec4 world = _Model * vec4(position, 1.0);
    vNormal = mat3(_NormalMatrix) * normal;
    vFromOrigin = world.xyz - _Model[3].xyz;
    gl_Position = _Projection * _View * world;
}
#endif

#ifdef FRAGMENT
#include "light.glsl"

uniform vec4 _BottomColor;
uniform float _FillHeight;
uniform float _WobbleX;
uniform float _WobbleZ;

in vec3 vNormal;
in vec3 vFromOrigin;
out vec4 fragColor;

void main() {
    float surface = _FillHeight + vFromOrigin.x * _WobbleX * 8.0 + vFromOrigin.z * _WobbleZ * 8.0;
    if (vFromOrigin.y > surface) discard;
    vec3 n = gl_FrontFacing ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    float wrapped = Wrapped(n);
    vec3 light = Lit(wrapped * wrapped);
    vec3 albedo = gl_FrontFacing ? _BottomColor.rgb : mix(_BottomColor.rgb, vec3(1.0), 0.25);
    fragColor = vec4(albedo * light, 1.0);
}
#endif
