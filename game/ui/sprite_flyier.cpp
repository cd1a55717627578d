/*
 * Scatters copies of an image in a disc around a start point and tweens them all to one end point.
 * The routine settles its places first, converts both ends into the space of ParentCanvasRect,
 * makes the copies and their tweens, then waits until no tween is active. The copies are destroyed
 * by the tweens' kill callbacks, not by the routine.
 */
#include "game/ui/sprite_flyier.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/continuous_haptic_scope.h"

namespace dye {
namespace {

// The search begins at the object itself, so its own canvas wins over an ancestor's; null means
// there is none up to the root.
eng::Canvas* NearestCanvasAbove(const eng::Object& object) {
    for (const eng::Object* current = &object; current; current = current->Parent()) {
        if (auto* canvas = current->GetComponent<eng::Canvas>()) return canvas;
    }
    return nullptr;
}

glm::vec2 RandomInsideUnitCircle(eng::Random& random) {
    // The square root spreads points evenly over the disc. Half its area lies within radius 0.707,
    // which is sqrt(0.5); the plain value would crowd points at the centre.
    const float radius = std::sqrt(random.Value());
    const float angle = 2.0f * std::numbers::pi_v<float> * random.Value();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void SpriteFlyier::Awake() { FillDefaults(); }

void SpriteFlyier::FillDefaults() {
    if (!StartingRect) StartingRect = GetObject().GetComponent<eng::RectTransform>();
    if (!ParentCanvas) ParentCanvas = NearestCanvasAbove(GetObject());
    // Comes after the canvas is settled, because the default is taken from it.
    if (!ParentCanvasRect && ParentCanvas) ParentCanvasRect = &ParentCanvas->GetRectTransform();
}

bool SpriteFlyier::ResolvePlaces() {
    // Tried again at each burst, so an object that gained a canvas after Awake can still fly.
    FillDefaults();
    const char* missing = !StartingRect       ? "a StartingRect"
                          : !ParentCanvas     ? "a canvas above it"
                          : !ParentCanvasRect ? "a ParentCanvasRect"
                          : !Destination      ? "a Destination"
                          : !ImageTemplate    ? "an ImageTemplate"
                                              : nullptr;
    if (!missing) return true;
    eng::Log::Error("SpriteFlyier on '" + Name() + "' has no " + missing + "; nothing flies");
    return false;
}

glm::vec2 SpriteFlyier::GetLocalPositionInRect(const eng::RectTransform& origin, const eng::RectTransform& dest) {
    // Going through screen space means the two rectangles need no common parent.
    return dest.ScreenToLocalPoint(origin.LocalToScreenPoint({0.0f, 0.0f}));
}

void SpriteFlyier::CreateAndFly() { StartRoutine(CreateAndFlyRoutine()); }

eng::Routine SpriteFlyier::CreateAndFlyRoutine() {
    return CreateAndFlyRoutine(NumberOfSpritesToGenerate, RadiusSizeInPixels);
}

eng::Routine SpriteFlyier::CreateAndFlyRoutine(int numberOfSpritesToGenerate, int radiusSizeInPixels) {
    // Lives in the coroutine's frame, so it lasts across the wait at the end and is released on
    // the early return too.
    ContinuousHapticScope buzz(GetScene(), kHapticIntervalMilliseconds);
    if (numberOfSpritesToGenerate <= 0 || !ResolvePlaces()) co_return;

    eng::Scene& scene = GetScene();
    eng::RectTransform& space = *ParentCanvasRect;
    eng::Object& canvas = ParentCanvas->GetObject();
    const glm::vec2 start = GetLocalPositionInRect(*StartingRect, space);
    const auto radius = static_cast<float>(radiusSizeInPixels);

    std::vector<eng::Ref<eng::RectTransform>> images;
    images.reserve(static_cast<std::size_t>(numberOfSpritesToGenerate));
    for (int i = 0; i < numberOfSpritesToGenerate; ++i) {
        eng::UiImage* image = scene.Instantiate(ImageTemplate, &canvas);
        // A copy that could not be made is skipped, so the burst may be smaller than asked.
        if (!image) continue;
        eng::RectTransform& rect = image->GetRectTransform();
        // Anchored on the space's pivot, an anchored position is a point of that space.
        rect.AnchorMin = rect.AnchorMax = space.Pivot;
        // With radius 120, a random point (0.5, -0.5) lands 60 right of and 60 below the start.
        rect.AnchoredPosition = start + RandomInsideUnitCircle(scene.GetRandom()) * radius;
        images.emplace_back(&rect);
    }

    // Read once for the whole burst; flights do not follow a destination that moves later.
    const glm::vec2 end = GetLocalPositionInRect(*Destination, space);
    std::vector<std::shared_ptr<eng::Tween>> flights;
    flights.reserve(images.size());
    for (const eng::Ref<eng::RectTransform>& image : images) {
        // Both accessors test the reference, because an image may be destroyed while its tween
        // still runs.
        auto flight =
            scene.Tweens().To<glm::vec2>([image] { return image ? image->AnchoredPosition : glm::vec2(0.0f); },
                                         [image](const glm::vec2& position) {
                                             if (image) image->AnchoredPosition = position;
                                         },
                                         end, FlyAnimationDuration);
        flight->SetEase(Ease);
        flight->OnKill([image, &scene] {
            if (image) scene.Destroy(&image->GetObject());
        });
        flights.push_back(std::move(flight));
    }
    // Capturing the list by reference works because it stays in the suspended coroutine's frame.
    // An empty list satisfies the condition at its first test.
    co_await eng::WaitUntil([&flights] {
        for (const auto& flight : flights) {
            if (flight->IsActive()) return false;
        }
        return true;
    });
}

}  // namespace dye
