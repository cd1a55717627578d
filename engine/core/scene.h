#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/routine/main_thread_dispatcher.h"
#include "engine/routine/routine_runner.h"

namespace eng {

class Component;
class TweenManager;

// A template builds a fresh object tree and returns the root's component of type T.
template <class T>
using Template = std::function<T*(Scene&)>;

// Owns every object of the game and runs the frame. While it walks its objects,
// destruction is deferred to the end of the frame so no walk is ever invalidated.
class Scene {
public:
    explicit Scene(std::uint64_t seed = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects created while a build scope is open are awoken together when the
    // outermost scope closes, so a tree's components see the whole tree in Awake.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    Object* CreateObject(std::string name, Object* parent = nullptr);

    // Builds the template's tree, attaches it under parent keeping its local placement,
    // then awakens it.
    template <class T>
    T* Instantiate(const Template<T>& build, Object* parent = nullptr) {
        T* root = nullptr;
        {
            BuildScope scope(*this);
            root = build(*this);
            if (root && parent) root->GetObject().SetParent(parent, false);
        }
        return root;
    }

    // Marks the object (children and components included) as destroyed at once, so it stops
    // updating; it is removed, its hooks run and refs to it read empty at the end of the frame,
    // also when asked outside one (the next frame's end). DestroyAll is the immediate form.
    void Destroy(Object* object);
    void Destroy(Component* component);

    // Destroys every object at once, hooks included; for owners of services the scene uses.
    void DestroyAll();

    void RunFrame(float measuredDeltaTime);
    // The two halves of a frame, for runners that render in between.
    void Simulate(float measuredDeltaTime);
    void EndFrame();

    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    Input& GetInput() { return input_; }
    System& GetSystem() { return system_; }
    TweenManager& Tweens() { return *tweens_; }
    RoutineRunner& Routines() { return routines_; }
    Trace& GetTrace() { return trace_; }
    MainThreadDispatcher& Dispatcher() { return dispatcher_; }

    // The scene's one T, made on first use from the scene.
    template <class T>
    T& Service() {
        static_assert(std::is_base_of_v<SceneService, T>, "scene services derive from SceneService");
        const std::type_index key(typeid(T));
        for (auto& [type, service] : services_) {
            if (type == key) return static_cast<T&>(*service);
        }
        auto service = std::make_unique<T>(*this);
        T& made = *service;
        services_.emplace_back(key, std::move(service));
        return made;
    }

    std::vector<Object*> Roots() const;
    Object* Find(std::string_view name) const;
    // The first object created with this tag that is not being destroyed.
    Object* FindWithTag(std::string_view tag) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    template <class T>
    T* FindComponent() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component); match && !component->IsDestroyed()) return match;
        }
        return nullptr;
    }

private:
    friend class Object;
    friend class Component;

    void Register(Component* component);
    void RefreshComponent(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void MarkDestroyed(Object& object);

    Time time_;
    Random random_;
    Input input_;
    System system_;
    Trace trace_;
    std::unique_ptr<TweenManager> tweens_;
    RoutineRunner routines_;
    MainThreadDispatcher dispatcher_;
    std::shared_ptr<HandleTable> handles_;
    // Declared before the objects so that it outlives them.
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> unborn_;
    int buildDepth_ = 0;
    int walkDepth_ = 0;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
};

}  // namespace eng
