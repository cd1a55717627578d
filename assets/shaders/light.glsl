// The scene's one light and its ambient, and the wrapped lambert term every lit surface shapes to
// its own taste: it runs from 0 facing away from the light to 1 facing it, so the far side stays
// soft and readable. For either stage.
uniform vec3 _LightDirection;
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

float Wrapped(vec3 n) {
    return dot(n, _LightDirection) * 0.5 + 0.5;
}

// The ambient plus `amount` of the light.
vec3 Lit(float amount) {
    return _AmbientColor.rgb + _LightColor.rgb * amount;
}
