#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_service.h"

namespace dye {

// Base of every scene-wide manager: the first instance in a scene registers as that scene's
// Instance(scene); a later one removes its own component (its object stays). The registration is
// a service of the scene, so two scenes never share a manager. Derived classes that override
// Awake call SceneSingleton<T>::Awake() first and stop when it reports a duplicate.
template <class T>
class SceneSingleton : public eng::Component {
public:
    static T* Instance(eng::Scene& scene) { return scene.Service<Registration>().Instance.Get(); }

protected:
    void Awake() override { RegisterInstance(); }

    // False when another live instance is registered: this component is then destroyed.
    bool RegisterInstance() {
        T* self = static_cast<T*>(this);
        eng::Ref<T>& registered = GetScene().template Service<Registration>().Instance;
        T* current = registered.Get();
        if (current && current != self && !current->IsDestroyed()) {
            GetScene().Destroy(this);
            return false;
        }
        registered = self;
        return true;
    }

    bool IsRegisteredInstance() { return Instance(GetScene()) == static_cast<const T*>(this); }

private:
    struct Registration : eng::SceneService {
        explicit Registration(eng::Scene&) {}
        eng::Ref<T> Instance;
    };
};

}  // namespace dye
