/*
 * Turns a request into a picture in two steps: CaptureScreenshot raises a flag and waits, and the
 * next LateUpdate renders the camera into a temporary target, reads it back and copies out the
 * rectangle. The old picture is dropped before the new one is attempted, so after a failure both
 * results are null and callers must check for that.
 */
#include "game/ui/screenshot.h"

#include <algorithm>
#include <utility>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/routine/waits.h"
#include "engine/ui/sprite.h"

namespace dye {

void Screenshot::Awake() {
    if (!ScreenshotCamera) ScreenshotCamera = eng::Camera::Main(GetScene());
}

eng::Routine Screenshot::CaptureScreenshot() {
    capture_ = true;
    while (capture_) co_await eng::NextFrame();
}

void Screenshot::ClearScreenshot() {
    texture_.reset();
    sprite_.reset();
}

void Screenshot::LateUpdate() {
    if (capture_) Capture();
}

void Screenshot::Capture() {
    // Lowered before the early returns below; otherwise a failed capture would keep its waiters
    // suspended and be tried again every frame.
    capture_ = false;
    ClearScreenshot();
    const int width = static_cast<int>(RenderRect.width);
    const int height = static_cast<int>(RenderRect.height);
    const int left = static_cast<int>(RenderRect.x);
    const int bottom = static_cast<int>(RenderRect.y);
    // Keeps the row copy below inside the read image: with a 1080 wide target, left 100 and width
    // 1000 would end at 1100, so it is refused.
    if (width <= 0 || height <= 0 || left < 0 || bottom < 0 || left + width > CaptureWidth ||
        bottom + height > CaptureHeight) {
        eng::Log::Error("Screenshot on '" + Name() + "': its rectangle does not lie inside the " +
                        std::to_string(CaptureWidth) + " x " + std::to_string(CaptureHeight) + " target");
        return;
    }
    if (!ScreenshotCamera || !Renderer || !Graphics) return;

    // GL's targets start at the bottom, as the rectangle does, so it is read as it stands.
    auto render = std::make_shared<eng::RenderTexture>(CaptureWidth, CaptureHeight, eng::RenderTextureFormat::Rgba8, true);
    eng::Camera& camera = *ScreenshotCamera;
    std::shared_ptr<eng::RenderTexture> previous = std::exchange(camera.Target, render);
    Renderer->RenderCamera(camera, {CaptureWidth, CaptureHeight});
    eng::Image whole;
    const bool read = Graphics->ReadPixels(*render, whole);
    // Put back before the read's result is looked at, so a failed read does not leave the camera
    // drawing off-screen.
    camera.Target = std::move(previous);
    if (!read) return;

    // The read image is top row first; the rectangle counts rows from the bottom.
    eng::Image picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(picture.ByteSize());
    // For a 1920 high target, bottom 100 and height 500 give top 1320, so rows 1320 to 1819 are
    // copied.
    const int top = CaptureHeight - bottom - height;
    for (int row = 0; row < height; ++row) {
        const auto from = whole.pixels.begin() + (static_cast<std::ptrdiff_t>(top + row) * CaptureWidth + left) * 4;
        auto to = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(width) * 4, to);
    }
    // An opaque picture: what the camera cleared to shows, never the target's alpha.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    texture_ = std::make_shared<eng::Texture>(std::move(picture));
    const eng::Rect region{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    sprite_ = std::make_shared<eng::Sprite>(texture_, region, glm::vec4(0.0f), glm::vec4(0.0f), kPixelsPerUnit);
}

}  // namespace dye
