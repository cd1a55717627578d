/*
 * Opens an SDL window, visible or offscreen, with an OpenGL ES 3 context, and turns SDL events
 * into platform events. Construction depends on its order: hints, SDL start, context attributes,
 * window, context, then GpuContext. Poll drains the SDL queue through Translate, which follows one
 * press at a time and records in pointer_ whether the mouse or a finger owns it. Pointer events
 * leave through Emit, whose remembered position lets CancelPress end a press that lost its window.
 * Mouse and touch positions are both converted to drawable pixels with y up.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/gfx/gpu_context.h"

namespace eng {
namespace {

// Set once the context has passed its checks, so a constructor that throws before then leaves it
// false and another attempt can be made.
bool windowOpen = false;

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return static_cast<char>(std::tolower(static_cast<unsigned char>(a))) == b;
           });
}

// Besides the scheme, refuses spaces, control characters and DEL anywhere in the link. Bytes from
// 0x80 up pass, so letters outside ASCII are allowed.
bool IsOpenableUrl(std::string_view url) {
    const bool allowedScheme = StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:");
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
    return allowedScheme && printable;
}

std::string Failure(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

Window::Window(const Options& options) : headless_(options.headless) {
    assert(!windowOpen && "Window: only one window can be open at a time");
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display SDL would quietly fall back to an invisible offscreen window.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset, and either variable is enough to go on.
    if (!headless_ && (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        throw std::runtime_error("Cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                                 "run with --headless, or under xvfb-run");
    }
#endif
    if (headless_) {
        // Override whatever the environment says: headless means no display at all.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Audio is not among the subsystems started here; the hint is in place for when it is
        // started.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // One pointer: touches never turn into mouse events or the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the key SDLK_AC_BACK, which Translate reports as Back,
    // instead of the system leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // SDL picks its video driver during this call, so the driver hint has to be set before it.
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        throw std::runtime_error(Failure(headless_
                                             ? "Cannot start SDL's offscreen video"
                                             : "Cannot open a window (run with --headless where there is no display)"));
    }

    // SDL applies these to windows and contexts created afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // an opaque screen: screenshots never come out see-through
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        // The message is built before the cleanup, which could replace SDL's error text.
        const std::string message = Failure("Cannot create the window");
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error(message);
    }
    context_ = SDL_GL_CreateContext(window_);
    // glGetString needs a current context; SDL_GL_CreateContext makes the new one current.
    const char* version = context_ != nullptr ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    // The driver's own version string decides: "OpenGL ES 3.2" passes on its first 11 characters,
    // while "OpenGL ES 2.0" or a desktop version does not.
    if (version == nullptr || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        const std::string message = context_ == nullptr
                                        ? Failure("Cannot create an OpenGL ES 3.0 context")
                                        : std::string("Cannot create an OpenGL ES 3.0 context: the driver offers ") +
                                              (version != nullptr ? version : "no version");
        // The destructor does not run when a constructor throws, so what was created so far is
        // released here.
        if (context_ != nullptr) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error(message);
    }
    windowOpen = true;
    GpuContext::Attach();
    // The result is ignored: a driver that refuses vsync still leaves a usable window.
    SetVsync(options.vsync);
    const glm::ivec2 size = DrawableSize();
    glViewport(0, 0, size.x, size.y);
}

Window::~Window() {
    // Detached while the context still exists. The context then goes before its window, and the
    // SDL subsystems last.
    GpuContext::Detach();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    windowOpen = false;
}

// Asked from SDL at each call, so it follows resizes. On a high-DPI screen it can be larger than
// the window size that SDL_GetWindowSize gives.
glm::ivec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::Finish() {
    if (GpuContext::IsLive()) glFinish();
}

bool Window::SetVsync(bool enabled) {
    // Here the result tells whether switching vsync off worked, even if a headless caller asked
    // for it on.
    if (headless_ || !enabled) return SDL_GL_SetSwapInterval(0) == 0;
    // Adaptive vsync where offered, so a late frame tears instead of halving the rate.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

// Negative insets become 0, so the safe area never reaches outside the drawable.
void Window::SetSafeAreaInsets(int left, int top, int right, int bottom) {
    insetLeft_ = std::max(left, 0);
    insetTop_ = std::max(top, 0);
    insetRight_ = std::max(right, 0);
    insetBottom_ = std::max(bottom, 0);
}

// A 540 by 960 drawable with insets of 40 at the top and 20 at the bottom gives the origin (0, 20)
// and the size 540 by 900. Insets larger than the drawable give a size of 0, with the origin held
// at its edge.
Rect Window::SafeArea() const {
    const glm::ivec2 size = DrawableSize();
    const int left = std::min(insetLeft_, size.x);
    const int bottom = std::min(insetBottom_, size.y);
    const int width = std::max(size.x - insetLeft_ - insetRight_, 0);
    const int height = std::max(size.y - insetTop_ - insetBottom_, 0);
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
            static_cast<float>(height)};
}

bool Window::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refusing to open a link that is not http, https or mailto");
        return false;
    }
    // Placed after the check, so a headless run refuses the same links as a visible one.
    if (headless_) {
        Log::Info("Open URL " + std::string(url));
        return true;
    }
    // SDL needs a terminated string, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error(Failure("Cannot open URL " + std::string(url)));
        return false;
    }
    return true;
}

bool Window::ReadPixels(Image& out) const {
    if (!GpuContext::IsLive()) return false;
    const glm::ivec2 size = DrawableSize();
    if (size.x <= 0 || size.y <= 0) return false;
    // The caller may be drawing into another framebuffer, so its binding is saved here and
    // restored after the read.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.width = size.x;
    out.height = size.y;
    out.pixels.resize(out.ByteSize());
    // An RGBA row is always a multiple of 4 bytes, so this alignment adds no padding between rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // OpenGL returns the bottom row first, while the image is wanted top row first.
    out.FlipRows();
    // Alpha is the fourth byte of each pixel, so the loop starts at 3 and steps by 4.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

glm::vec2 Window::FromWindowPoint(int x, int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const glm::vec2 drawable(DrawableSize());
    // Avoids dividing by zero below when the window has no area.
    if (windowWidth <= 0 || windowHeight <= 0) return {0.0f, 0.0f};
    // The centre of the pixel under the cursor, in drawable pixels, y up.
    const float px = (static_cast<float>(x) + 0.5f) * drawable.x / static_cast<float>(windowWidth);
    const float py = (static_cast<float>(y) + 0.5f) * drawable.y / static_cast<float>(windowHeight);
    return {px, drawable.y - py};
}

// SDL gives finger positions as fractions of the window with y down. On a 1080 by 1920 drawable,
// (0.5, 0.25) becomes (540, 1440).
glm::vec2 Window::FromTouch(float x, float y) const {
    const glm::vec2 drawable(DrawableSize());
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

// Pointer events must go through here and not straight into out, or CancelPress would release at
// an outdated position.
void Window::Emit(std::vector<PlatformEvent>& out, PlatformEventType type, glm::vec2 position) {
    lastPointer_ = position;
    out.push_back({type, position, {0, 0}});
}

// A press that loses its window never sees its release: end it rather than leave a drag stuck.
void Window::CancelPress(std::vector<PlatformEvent>& out) {
    if (pointer_ == PointerOwner::None) return;
    // With the owner cleared, a real release that still arrives later is ignored, so one press
    // never gives two PointerUp events.
    pointer_ = PointerOwner::None;
    Emit(out, PlatformEventType::PointerUp, lastPointer_);
}

void Window::Poll(std::vector<PlatformEvent>& out) {
    out.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, out);
}

void Window::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.push_back({PlatformEventType::Quit, {0.0f, 0.0f}, {0, 0}}); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A held key sends repeats; the test lets one press give one Back.
            if (event.key.repeat == 0 && (key == SDLK_AC_BACK || key == SDLK_ESCAPE || key == SDLK_BACKSPACE)) {
                out.push_back({PlatformEventType::Back, {0.0f, 0.0f}, {0, 0}});
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // Skips mouse events that SDL makes from touches, and a click while a finger or the
            // mouse already holds the press.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                pointer_ == PointerOwner::None) {
                pointer_ = PointerOwner::Mouse;
                Emit(out, PlatformEventType::PointerDown, FromWindowPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement without a press is not reported, so hovering gives no events.
            if (event.motion.which != SDL_TOUCH_MOUSEID && pointer_ == PointerOwner::Mouse) {
                Emit(out, PlatformEventType::PointerMove, FromWindowPoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                pointer_ == PointerOwner::Mouse) {
                pointer_ = PointerOwner::None;
                Emit(out, PlatformEventType::PointerUp, FromWindowPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is down. Lifting the first does not hand the
            // press to a second finger still on the screen; a new touch has to start it.
            if (pointer_ == PointerOwner::None) {
                pointer_ = PointerOwner::Finger;
                fingerId_ = event.tfinger.fingerId;
                Emit(out, PlatformEventType::PointerDown, FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (pointer_ == PointerOwner::Finger && event.tfinger.fingerId == fingerId_) {
                Emit(out, PlatformEventType::PointerMove, FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (pointer_ == PointerOwner::Finger && event.tfinger.fingerId == fingerId_) {
                pointer_ = PointerOwner::None;
                Emit(out, PlatformEventType::PointerUp, FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: CancelPress(out); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Uses the drawable size because the event itself carries the size in window
                // units, which differ from pixels on a high-DPI screen.
                out.push_back({PlatformEventType::Resize, {0.0f, 0.0f}, DrawableSize()});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelPress(out);
            }
            break;
        default: break;
    }
}

}  // namespace eng
