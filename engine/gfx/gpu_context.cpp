/*
 * Tracks the current GL context through a generation number and caches its extension names and
 * renderer string. Attach queries GL once, and later lookups read the cache until Detach empties
 * it.
 */
#include "engine/gfx/gpu_context.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace eng {
namespace {

struct ContextState {
    std::uint64_t lastGeneration = 0;
    std::vector<std::string> extensions;
    std::string renderer;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
ContextState& State() {
    static ContextState state;
    return state;
}

}  // namespace

std::uint64_t GpuContext::generation_ = 0;

void GpuContext::Attach() {
    assert(generation_ == 0 && "GpuContext::Attach: a context is already attached");
    ContextState& state = State();
    state.extensions.clear();
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name != nullptr) state.extensions.emplace_back(name);
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.renderer = renderer != nullptr ? renderer : "";
    // The counter survives Detach, so successive contexts get 1, 2, 3 and 0 stays free to mean
    // none. It is set last, once the cache is filled.
    generation_ = ++state.lastGeneration;
}

std::string_view GpuContext::RendererName() { return IsLive() ? std::string_view(State().renderer) : std::string_view(); }

void GpuContext::Detach() {
    generation_ = 0;
    State().extensions.clear();
    State().renderer.clear();
}

bool GpuContext::HasExtension(std::string_view name) {
    const auto& extensions = State().extensions;
    return std::find(extensions.begin(), extensions.end(), name) != extensions.end();
}

// Either extension is enough.
bool GpuContext::CanRenderHalfFloat() { return HasExtension("GL_EXT_color_buffer_half_float") || CanRenderFloat(); }

bool GpuContext::CanRenderFloat() { return HasExtension("GL_EXT_color_buffer_float"); }

}  // namespace eng
