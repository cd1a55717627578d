/*
 * Runs the life cycle of objects and components and the order of a frame. Registered components
 * pass through RefreshComponent, which compares their flags with what was already delivered and
 * calls Awake, OnEnable or OnDisable to catch up; Start waits in a queue for the next simulation
 * step. Destroying only sets flags and disables, and FlushDestroyed later calls OnDestroy,
 * releases handles and frees memory. Hooks may create or destroy things while a list is being
 * walked, so those loops go by index.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/tween/tween_manager.h"

namespace eng {

Scene::Scene(std::uint64_t seed)
    : random_(seed),
      trace_(time_),
      tweens_(std::make_unique<TweenManager>(random_)),
      handles_(std::make_shared<HandleTable>()) {}

Scene::~Scene() {
    DestroyAll();
    // Set after the hooks have run; from here RefreshComponent returns at once while the members
    // are torn down.
    tearingDown_ = true;
}

void Scene::DestroyAll() {
    tweens_->KillAll(false);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Only roots are marked here, since MarkDestroyed goes down to the children itself.
        if (!objects_[i]->parent_) MarkDestroyed(*objects_[i]);
    }
    destroyPending_ = !objects_.empty();
    FlushDestroyed();
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    // Only the outermost scope awakens: closing an inner one takes the depth from 2 to 1 and
    // returns.
    if (--scene_.buildDepth_ > 0) return;
    // Awakening may build more objects; they join the same pass.
    for (std::size_t i = 0; i < scene_.unborn_.size(); ++i) scene_.unborn_[i]->born_ = true;
    // The queued components were all marked born first, so an Awake that causes a refresh of a
    // sibling is not ignored. The size is read again at each step because an Awake that opens and
    // closes its own scope drains this same list.
    for (std::size_t i = 0; i < scene_.unborn_.size(); ++i) {
        Component* component = scene_.unborn_[i];
        component->born_ = true;
        scene_.RefreshComponent(*component);
    }
    scene_.unborn_.clear();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    raw->handle_ = {handles_, handles_->Allocate(raw), 0};
    // The slot index is known only after Allocate, so the generation is filled in as a second
    // step.
    raw->handle_.generation = handles_->Generation(raw->handle_.index);
    objects_.push_back(std::move(object));
    // Keeps the default local placement, which puts the new object at its parent's origin.
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::Register(Component* component) {
    component->handle_ = {handles_, handles_->Allocate(component), 0};
    component->handle_.generation = handles_->Generation(component->handle_.index);
    components_.push_back(component);
    // Inside a build scope the component waits for the scope to close. Otherwise it can awaken
    // right here, before this call returns.
    if (buildDepth_ > 0) {
        unborn_.push_back(component);
    } else {
        component->born_ = true;
        RefreshComponent(*component);
    }
}

void Scene::RefreshComponent(Component& component) {
    if (!component.born_ || tearingDown_) return;
    auto objectActive = [&] { return !component.object_->destroyRequested_ && component.object_->ActiveInHierarchy(); };
    // Awake needs an active object but not an enabled component. On an inactive object it stays
    // pending until a later refresh.
    if (!component.awoken_ && !component.destroyRequested_ && objectActive()) {
        component.awoken_ = true;
        component.Awake();
    }
    // Evaluated again because Awake may have deactivated or destroyed the object.
    const bool active = objectActive();
    const bool shouldBeEnabled = active && component.enabled_ && component.awoken_ && !component.destroyRequested_;
    if (shouldBeEnabled && !component.enableDelivered_) {
        // Set before the hook, so a refresh caused from inside OnEnable does not deliver it twice.
        component.enableDelivered_ = true;
        component.OnEnable();
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(&component);
        }
    } else if (!shouldBeEnabled && component.enableDelivered_) {
        component.enableDelivered_ = false;
        component.OnDisable();
    }
    // Disabling just the component leaves its routines running; they stop when the object is
    // inactive or the component is being destroyed.
    if (!active || component.destroyRequested_) routines_.StopAll(&component);
}

void Scene::Destroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    MarkDestroyed(*object);
    destroyPending_ = true;
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    // The flag must be set before the refresh, which then delivers OnDisable now; OnDestroy waits
    // for the flush.
    component->destroyRequested_ = true;
    RefreshComponent(*component);
    destroyPending_ = true;
}

void Scene::MarkDestroyed(Object& object) {
    // Set before visiting the components, so that each refresh already sees the object as
    // inactive.
    object.destroyRequested_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyRequested_) continue;
        component.destroyRequested_ = true;
        RefreshComponent(component);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) MarkDestroyed(*object.children_[i]);
}

void Scene::RunFrame(float measuredDeltaTime) {
    Simulate(measuredDeltaTime);
    EndFrame();
}

void Scene::Simulate(float measuredDeltaTime) {
    time_.Advance(measuredDeltaTime);
    // Starts come before updates, so a component has had Start before its first Update. Routines
    // and tweens run between the two update passes, so LateUpdate sees the values they produced
    // this frame.
    RunStarts();
    RunUpdates();
    routines_.Tick(time_.DeltaTime());
    tweens_->Update(time_.DeltaTime());
    RunLateUpdates();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->AfterLateUpdate();
}

void Scene::EndFrame() {
    FlushDestroyed();
    // Runs after the flush, so what a pending action destroys with Destroy stays until the next
    // one.
    dispatcher_.RunPending();
    input_.BeginFrame();
}

void Scene::RunStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i];
        component->startQueued_ = false;
        // A component disabled while waiting leaves the queue without Start. Its queued flag is
        // already cleared, so enabling it again queues it again.
        if (component->started_ || !component->enableDelivered_) continue;
        component->started_ = true;
        component->Start();
    }
    startQueue_.clear();
}

void Scene::RunUpdates() {
    ++walkDepth_;
    // Components added during the walk lie beyond this count and wait for a later pass.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component->started_ && component->enableDelivered_) component->Update();
    }
    --walkDepth_;
}

void Scene::RunLateUpdates() {
    ++walkDepth_;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component->started_ && component->enableDelivered_) component->LateUpdate();
    }
    --walkDepth_;
}

void Scene::FlushDestroyed() {
    while (destroyPending_) {
        destroyPending_ = false;
        // OnDestroy may destroy more; those are handled by the next round.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* component = components_[i];
            // An empty table means the component's handle was already released, so it is not
            // handled twice.
            if (!component->destroyRequested_ || !component->handle_.table) continue;
            // A component that never awoke gets no OnDestroy.
            if (component->awoken_) component->OnDestroy();
            handles_->Release(component->handle_.index);
            component->handle_.table.reset();
        }
        auto doomed = [](const Component* component) { return component->destroyRequested_; };
        // The raw pointer lists are purged before the owners below free the components; otherwise
        // they would keep dangling pointers.
        std::erase_if(components_, doomed);
        std::erase_if(startQueue_, doomed);
        for (auto& object : objects_) {
            if (object->destroyRequested_) {
                // Needed only when the parent survives, because a doomed parent takes its child
                // list with it.
                if (object->parent_ && !object->parent_->destroyRequested_) std::erase(object->parent_->children_, object.get());
                if (object->handle_.table) handles_->Release(object->handle_.index);
                object->handle_.table.reset();
            } else {
                std::erase_if(object->components_, [](const auto& component) { return component->destroyRequested_; });
            }
        }
        std::erase_if(objects_, [](const auto& object) { return object->destroyRequested_; });
    }
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->destroyRequested_) roots.push_back(object.get());
    }
    return roots;
}

Object* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        // objects_ is in creation order, so among equal names the oldest remaining object wins.
        if (object->name_ == name && !object->destroyRequested_) return object.get();
    }
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->Tag() == tag && !object->destroyRequested_) return object.get();
    }
    return nullptr;
}

}  // namespace eng
