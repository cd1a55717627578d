// What the fragment stage of a lit surface gets from lit_vertex.glsl, and the light.
#include "light.glsl"

in float vWrap;
in vec2 vUv;
in vec4 vColor;

// The wrapped term of the side seen. Back faces light as their own side, so cloth seen from
// behind is not black: their term mirrors about one half.
float FacingWrap() {
    return gl_FrontFacing ? vWrap : 1.0 - vWrap;
}
