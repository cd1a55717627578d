#pragma once

namespace eng {

// An engine system that lives with one scene (the physics world, say): made on first use
// through Scene::Service<T>(), stepped after the frame's LateUpdates, destroyed after the
// scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void AfterLateUpdate() {}
};

}  // namespace eng
