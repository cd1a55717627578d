// Dyed cloth before the light: "_MainTex" (the dye) with the washed overlay "_OverlayMap" at
// "_OverlayOpacity". The overlay's red is shading around one half: the cloth is multiplied by
// twice its value, so darker shades (seams, creases) and lighter brightens (sheen). Its blue is
// how much of the dye the cloth kept, around one half too: the grain of the cotton, and the pale
// lines the bands left. Washed dye sinks into the fibres: what stays is deeper where the dye lay
// thick, so colours read as soaked cloth rather than paint on it.
uniform highp sampler2D _MainTex;
uniform highp sampler2D _OverlayMap;
uniform float _OverlayOpacity;

const float kSoak = 0.35;

vec3 WashedCloth(vec2 uv) {
    float washed = clamp(_OverlayOpacity, 0.0, 1.0);
    vec3 dye = clamp(texture(_MainTex, uv).rgb, 0.0, 1.0);
    // Unwashed, the cloth is its dye: the overlay's sample and the soak are skipped for the
    // whole draw until the wash begins.
    if (washed <= 0.0) return dye;
    vec3 overlay = texture(_OverlayMap, uv).rgb;
    vec3 tint = (1.0 - pow(dye, vec3(1.0 + kSoak * washed))) * mix(1.0, overlay.b * 2.0, washed);
    return (1.0 - clamp(tint, 0.0, 1.0)) * mix(1.0, overlay.r * 2.0, washed);
}
