/*
 * Lists a light in its scene's enabled set while enabled, and derives its direction from the
 * transform.
 */
#include "engine/gfx/light.h"

#include "engine/core/enabled_set.h"
#include "engine/core/scene.h"

namespace eng {

glm::vec3 Light::DirectionToLight() const { return -GetTransform().Forward(); }

void Light::OnEnable() { GetScene().Service<EnabledSet<Light>>().Add(this); }

void Light::OnDisable() { GetScene().Service<EnabledSet<Light>>().Remove(this); }

}  // namespace eng
