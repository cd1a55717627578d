#pragma once

#include <type_traits>

#include "engine/core/handle.h"

namespace eng {

class Component;
class Object;

// Weak reference to an object or component: reads as empty once its target is destroyed. T may
// also be an interface that components implement; such a ref finds the interface on the component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): empty refs read naturally
    Ref(T* target) {        // NOLINT(google-explicit-constructor): refs are set from pointers everywhere
        if (!target) return;
        if constexpr (std::is_same_v<T, Object> || std::is_base_of_v<Component, T>) {
            handle_ = target->GetHandle();
        } else {
            handle_ = InterfaceHandle(target);
        }
    }

    T* Get() const {
        void* stored = handle_.Resolve();
        if (!stored) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return static_cast<Object*>(stored);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(stored));
        } else {
            return dynamic_cast<T*>(static_cast<Component*>(stored));
        }
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    // Templated so that Component need only be complete where an interface ref is made.
    template <class C = Component>
    static Handle InterfaceHandle(T* target) {
        C* component = dynamic_cast<C*>(target);
        return component ? component->GetHandle() : Handle{};
    }

    Handle handle_;
};

}  // namespace eng
