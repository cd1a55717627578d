/*
 * Maintains the object tree, each object's active flag and the components it owns. A change of
 * flag or parent ends in RefreshActivation, which has the scene re-examine the components of this
 * object and then those of everything below it.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace eng {

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* object = this; object; object = object->parent_) {
        // One inactive ancestor is enough to make the whole branch below it inactive, whatever the
        // flags there say.
        if (!object->activeSelf_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void Object::RefreshActivation() {
    // Index walks: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) scene_.RefreshComponent(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// A null parent makes this a root. The parent must not be this object or one of its descendants,
// or walks up the tree would never end.
void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world values are read while the old parent still applies; after the switch they would
    // come out relative to the new one.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->GetTransform().LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 needs local scale 0.5.
        transform_.SetLocalScale(scale / parentScale);
    }
    // The new ancestors may differ in activity from the old ones.
    RefreshActivation();
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    // Registered last, when the component already knows its object and is owned by it.
    scene_.Register(raw);
}

}  // namespace eng
