#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/image.h"
#include "engine/platform/platform_event.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

// The SDL window with its OpenGL ES 3.0 context, or, headless, the same context on
// SDL's offscreen driver (EGL, llvmpipe without a GPU) so runs with no display draw
// exactly what a player sees. One window at a time: it owns the engine's GL context.
class Window {
public:
    struct Options {
        std::string title = "Dyeworks";
        int width = 540;
        int height = 960;
        bool headless = false;
        bool vsync = true;
    };

    // Throws std::runtime_error saying what could not be opened.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsHeadless() const { return headless_; }
    glm::ivec2 DrawableSize() const;
    // Resizes the window; a Resize event follows at the next Poll.
    void SetSize(int width, int height);

    // Replaces out's contents with what happened since the last call. One pointer:
    // the mouse's left button or the first finger down, whichever came first; further
    // fingers are ignored. Back comes from Android back, Escape and Backspace.
    void Poll(std::vector<PlatformEvent>& out);

    void SwapBuffers();
    // Waits until the GPU has done everything issued so far.
    void Finish();
    // False when the driver refuses; headless windows never wait for vsync.
    bool SetVsync(bool enabled);

    // Insets in pixels from each edge, to simulate a notch on a desktop.
    void SetSafeAreaInsets(int left, int top, int right, int bottom);
    // The drawable minus the insets, origin at the lower-left corner.
    Rect SafeArea() const;

    // Opens http, https and mailto links in the system browser; headless runs only log
    // them. False for any other link or when the system cannot open it.
    bool OpenUrl(std::string_view url);

    // The default framebuffer as drawn so far this frame (call before SwapBuffers),
    // top row first, opaque.
    bool ReadPixels(Image& out) const;

private:
    enum class PointerOwner { None, Mouse, Finger };

    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
    void Emit(std::vector<PlatformEvent>& out, PlatformEventType type, glm::vec2 position);
    void CancelPress(std::vector<PlatformEvent>& out);
    glm::vec2 FromWindowPoint(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool headless_ = false;
    PointerOwner pointer_ = PointerOwner::None;
    std::int64_t fingerId_ = 0;
    glm::vec2 lastPointer_{0.0f};
    int insetLeft_ = 0;
    int insetTop_ = 0;
    int insetRight_ = 0;
    int insetBottom_ = 0;
};

}  // namespace eng
