#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Camera;
class Graphics;
class Renderer;
class Sprite;
class Texture;
}  // namespace eng

namespace dye {

// Renders one camera into an off-screen target of a fixed size and keeps a rectangle of it as a
// new texture and a sprite over it. The capture is made after the frame's updates, so everything
// posed this frame is in it; the screen is left as it was. Without a renderer or a live GPU
// there is no picture: the texture and sprite are cleared instead.
class Screenshot : public eng::Component {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // The scene's main camera when not set at creation.
    eng::Ref<eng::Camera> ScreenshotCamera;
    int CaptureWidth = 1080;
    int CaptureHeight = 1920;
    // Pixels of the target from its lower-left corner; the whole part of its size is the picture's.
    eng::Rect RenderRect{0.0f, 0.0f, 1080.0f, 1920.0f};
    // The GPU services the capture draws and reads with; set by the scene.
    eng::Renderer* Renderer = nullptr;
    std::shared_ptr<eng::Graphics> Graphics;

    const std::shared_ptr<eng::Texture>& ScreenshotTexture() const { return texture_; }
    const std::shared_ptr<eng::Sprite>& ScreenshotSprite() const { return sprite_; }
    bool IsCapturePending() const { return capture_; }

    // Ends once the picture of this frame is made; requests made before then share it.
    eng::Routine CaptureScreenshot();
    void ClearScreenshot();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Capture();

    bool capture_ = false;
    std::shared_ptr<eng::Texture> texture_;
    std::shared_ptr<eng::Sprite> sprite_;
};

}  // namespace dye
