#version 300 es
// Tub water: clean water of "_WaterColor" with rings of ripples whose height is "_WaveSize", and
// the dye that swirls in from the middle as "_ColorOveride" goes from 0 (clean) to 3 (dyed):
// "_BaseColor1" alone, or swirled with "_BaseColor2" when that colour is not transparent. The
// surface catches the light with a soft highlight, and is more opaque where the dye is thick.
precision highp float;

#ifdef VERTEX
#include "mesh_vertex.glsl"

out vec2 vUv;
out vec3 vWorld;

void main() {
    vUv = uv0;
    vec4 world = _Model * vec4(position, 1.0);
    vWorld = world.xyz;
    gl_Position = _Projection * _View * world;
}
#endif

#ifdef FRAGMENT
#include "light.glsl"

uniform vec4 _WaterColor;
uniform vec4 _BaseColor1;
uniform vec4 _BaseColor2;
uniform float _ColorOveride;
uniform float _WaveSize;
uniform vec4 _CameraPosition;

in vec2 vUv;
in vec3 vWorld;
out vec4 fragColor;

const float kRings = 34.0;

void main() {
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float angle = atan(p.y, p.x);
    float dyed = clamp(_ColorOveride / 3.0, 0.0, 1.0);

    // Rings spreading from the middle, fading towards the walls; a splash makes them tall.
    float amplitude = 0.05 + _WaveSize * 4.0;
    float phase = r * kRings - _WaveSize * 90.0;
    float slope = amplitude * cos(phase) * exp(-r * 1.5);
    vec2 radial = r > 1e-4 ? p / r : vec2(0.0);
    vec3 n = normalize(vec3(-radial.x * slope, 1.0, -radial.y * slope));

    // Two arms of dye winding out from the centre, turning as they spread.
    float swirl = sin(angle * 2.0 + r * 7.0 - _ColorOveride * 2.4);
    float streak = smoothstep(-0.35, 0.35, swirl);
    vec3 dye = _BaseColor2.a > 0.001 ? mix(_BaseColor1.rgb, _BaseColor2.rgb, streak) : _BaseColor1.rgb;
    float edge = dyed * 1.7 + 0.12 * sin(angle * 5.0 + _ColorOveride * 3.0);
    float cover = (1.0 - smoothstep(edge - 0.45, edge, r)) * smoothstep(0.0, 0.25, dyed);

    // Deeper towards the walls; the dye stays a cloud in the water, not paint on it.
    vec3 water = _WaterColor.rgb * mix(1.08, 0.72, smoothstep(0.2, 1.0, r));
    vec3 colour = mix(water, dye * 0.85 + water * 0.15, cover * 0.85);
    float alpha = mix(_WaterColor.a, 0.8, cover);
    // The ripples' crests catch the light as faint rings.
    float crest = smoothstep(0.6, 1.0, cos(phase)) * amplitude * exp(-r * 1.5);
    colour += vec3(crest * 0.9);

    vec3 light = Lit(0.4 + 0.6 * Wrapped(n));
    vec3 view = normalize(_CameraPosition.xyz - vWorld);
    vec3 halfway = normalize(_LightDirection + view);
    // Whole powers by squaring: the same values as pow() for a fraction of its cost.
    float d = max(dot(n, halfway), 0.0);
    float d2 = d * d;
    float d4 = d2 * d2;
    float d8 = d4 * d4;
    float d16 = d8 * d8;
    float d64 = d16 * d16 * d16 * d16;
    float shine = d64 * d16 * 0.6;
    float grazing = 1.0 - max(dot(n, view), 0.0);
    float fresnel = grazing * grazing * grazing * 0.25;
    fragColor = vec4(colour * light + vec3(shine + fresnel), clamp(alpha + shine, 0.0, 1.0));
}
#endif
