#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/scene_service.h"

namespace eng {

class Scene;

// The enabled components of one type in one scene, in the order they became enabled, so
// systems such as the renderer read them each frame without walking the scene.
// Components add themselves in OnEnable and leave in OnDisable.
template <class T>
class EnabledSet : public SceneService {
public:
    explicit EnabledSet(Scene&) {}

    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace eng
