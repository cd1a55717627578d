#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

// The GL context the engine draws with. GPU objects stay plain CPU objects until
// they are used while a context is live; each remembers the generation it created
// its GL names in, so an object that outlives its context drops the stale names
// instead of deleting objects that belong to a later context.
class GpuContext {
public:
    // The window calls these right after its context is made current and right before
    // it is destroyed.
    static void Attach();
    static void Detach();

    static bool IsLive() { return generation_ != 0; }
    // Identifies the live context; 0 when there is none. Never reused.
    static std::uint64_t Generation() { return generation_; }

    static bool HasExtension(std::string_view name);
    // The driver's renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)", a phone's GPU); empty
    // without a live context.
    static std::string_view RendererName();
    // GLES 3.0 alone cannot render into half-float targets.
    static bool CanRenderHalfFloat();
    static bool CanRenderFloat();

private:
    static std::uint64_t generation_;
};

}  // namespace eng
