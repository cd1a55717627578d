// The mesh's vertex inputs at their fixed locations, and the renderer's transforms. A shader
// that leaves one unread leaves it inactive, so it costs nothing.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv0;
layout(location = 3) in vec4 color;

uniform mat4 _Model;
uniform mat4 _NormalMatrix;
uniform mat4 _View;
uniform mat4 _Projection;
