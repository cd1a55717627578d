#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/game_scene.h"
#include "tests/support/temp_dir.h"

// The whole game scene on a data folder of its own, run at 60 frames a second and played by taps
// through the pointer, as a player would.
class TappedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TappedGame(std::uint64_t seed) : scene(seed) {}

    TempDir data;
    eng::Scene scene;
    std::optional<dye::GameScene> game;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    // Down, held three frames, up, and half a second for what the tap starts.
    void Tap(glm::vec2 at) {
        scene.GetInput().PointerDown(at);
        Frames(3);
        scene.GetInput().PointerUp(at);
        Frames(30);
    }
    void TapObject(const eng::Object& object) { Tap(object.GetComponent<eng::RectTransform>()->ScreenRect().Center()); }
};
