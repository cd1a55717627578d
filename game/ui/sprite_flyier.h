#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace eng {
class Canvas;
class RectTransform;
class UiImage;
}  // namespace eng

namespace dye {

// Bursts copies of an image (coins) around its starting rectangle and flies them all to a
// destination (the money counter), buzzing the continuous haptic meanwhile. Each copy is
// destroyed when its flight ends.
class SpriteFlyier : public eng::Component {
public:
    static constexpr float kHapticIntervalMilliseconds = 100.0f;

    float FlyAnimationDuration = 0.8f;
    // The short form's burst.
    int NumberOfSpritesToGenerate = 10;
    int RadiusSizeInPixels = 120;
    eng::Ease Ease = eng::Ease::OutQuad;
    eng::Ref<eng::RectTransform> Destination;
    // The images are made on this canvas; the nearest canvas above this object when not set.
    eng::Ref<eng::Canvas> ParentCanvas;
    eng::Template<eng::UiImage> ImageTemplate;
    // This object's rectangle when not set.
    eng::Ref<eng::RectTransform> StartingRect;
    // The flight's coordinate space: the canvas's rectangle when not set.
    eng::Ref<eng::RectTransform> ParentCanvasRect;

    // Starts the burst on this component and returns.
    void CreateAndFly();
    eng::Routine CreateAndFlyRoutine();
    // Radius in canvas units.
    eng::Routine CreateAndFlyRoutine(int numberOfSpritesToGenerate, int radiusSizeInPixels);

    // Where origin's pivot lies in dest's rectangle, relative to dest's pivot.
    static glm::vec2 GetLocalPositionInRect(const eng::RectTransform& origin, const eng::RectTransform& dest);

protected:
    void Awake() override;

private:
    void FillDefaults();
    // FillDefaults, then false (logged) when the burst has nowhere to go.
    bool ResolvePlaces();
};

}  // namespace dye
