#pragma once

#include <type_traits>

#include "engine/core/handle.h"

namespace eng {

class Component;
class Object;

// Weak reference to an object or component: reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): empty refs read naturally
    Ref(T* target) {        // NOLINT(google-explicit-constructor): refs are set from pointers everywhere
        if (target) handle_ = target->GetHandle();
    }

    T* Get() const {
        void* stored = handle_.Resolve();
        if (!stored) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return static_cast<Object*>(stored);
        } else {
            return static_cast<T*>(static_cast<Component*>(stored));
        }
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Handle handle_;
};

}  // namespace eng
