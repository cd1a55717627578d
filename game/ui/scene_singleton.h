#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace dye {

// Base of every scene-wide manager: the first instance registers as Instance(); a later
// one removes its own component (its object stays). Derived classes that override
// Awake call SceneSingleton<T>::Awake() first and stop when it reports a duplicate.
template <class T>
class SceneSingleton : public eng::Component {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    void Awake() override { RegisterInstance(); }

    // False when another live instance is registered: this component is then destroyed.
    bool RegisterInstance() {
        T* self = static_cast<T*>(this);
        T* current = instance_.Get();
        if (current && current != self && !current->IsDestroyed()) {
            GetScene().Destroy(this);
            return false;
        }
        instance_ = self;
        return true;
    }

    bool IsRegisteredInstance() const { return instance_.Get() == static_cast<const T*>(this); }

private:
    static inline eng::Ref<T> instance_;
};

}  // namespace dye
