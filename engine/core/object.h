/*
 * Holds one node's state and gives typed access to the components on it and below it. Components
 * are owned here through unique_ptr, while parent and child links are plain pointers to objects
 * that the Scene owns. The scene works on these fields as a friend: it sets the destroy flag first
 * and removes the node or component in a later flush, so the lookups here skip components that are
 * already marked.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

// A node of the scene: name, tag, layer, active flag, hierarchy, transform and components.
class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested_; }

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    // worldPositionStays keeps the world placement; false keeps the local one.
    void SetParent(Object* parent, bool worldPositionStays = true);
    Object* FindChild(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves the unique_ptr empty; the component itself stays at
        // the same address.
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            // dynamic_cast lets T be a base class or an interface. With several matches, the first
            // in components_ order wins.
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
        }
        return nullptr;
    }

    // Pre-order walk of this object and its descendants.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        // Returning here also skips the children, so an inactive object hides its whole subtree.
        // Matches are appended to out, which is not cleared first.
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) out.push_back(match);
        }
        for (Object* child : children_) child->GetComponentsInChildren(out, includeInactive);
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // Gathers the full walk and keeps its first entry, so a match on this object wins over one
        // on a descendant.
        GetComponentsInChildren(found, includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const Handle& GetHandle() const { return handle_; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();

    Scene& scene_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    Object* parent_ = nullptr;
    // Not owning. The scene's flush erases a destroyed child from here when this object survives
    // it.
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    Handle handle_;
};

}  // namespace eng
