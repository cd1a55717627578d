#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/autoplay/gesture_queue.h"
#include "game/autoplay/shop_visitor.h"

namespace eng {
class Input;
class LocalPublisherSdk;
class Scene;
}  // namespace eng

namespace dye {

class LevelController;
class LevelPhase;

// Plays the game as a player would, through the pointer only: it looks at which step is on
// screen and where things are, and rubs, taps, drags and swipes. Its choices (where it rubs,
// which extra dyes it takes, how it strokes) come from its own seeded generator, so a seed
// repeats a run exactly without touching the game's own randomness. The publisher SDK's views (an
// ad, the consent form, rate us, privacy settings) are answered as they open, and the settings
// screen is opened and closed once in a run from the day's screen; the shop and the collections are
// visited now and then from the customer's screen.
class AutoplayBot {
public:
    AutoplayBot(eng::Scene& scene, LevelController& controller, std::uint64_t seed);

    // An input source for the app: called before every frame with the time it will reach.
    void Feed(double time, eng::Input& input);

private:
    void Plan(const LevelPhase& phase, glm::vec2 screen);
    // True while one of the SDK's views is open; answers it once: an ad watched to the end or
    // closed early, the dialogs with either button.
    bool AnswerSdk(glm::vec2 screen);
    void PlanSettingsVisit(glm::vec2 screen);
    // The day's tips: watched for (seeded) when the video button can be pressed, else declined.
    void PlanTipJar(glm::vec2 screen);
    void PlanFold(glm::vec2 screen);
    void PlanBands(glm::vec2 screen);
    void PlanPaint(glm::vec2 screen);
    // Strokes along the table axis (0 for x, 2 for z) over the points of the cloth, side by side
    // across them, aimed so that the nozzle crosses them.
    void PlanPaintStrokes(const std::vector<glm::vec3>& targets, int axis);
    // Points on the top of the shirt as it lies now, found by rays down over the table.
    std::vector<glm::vec3> LookAtShirt() const;
    // The table axis strokes run along: the bundle's long side, or its short one when across.
    static int StrokeAxis(const std::vector<glm::vec3>& cloth, bool acrossTheBundle);
    // The share of the points in one of `parts` strips across the shirt, cut along the table axis.
    static std::vector<glm::vec3> Slice(const std::vector<glm::vec3>& cloth, int part, int parts, int axis);
    void PlanWash(glm::vec2 screen);
    void PlanTap(glm::vec2 screen);
    // The result screen's choice, then the reward screens, as they come.
    void PlanEnd(glm::vec2 screen);

    // Screen pixels of a world point through the main camera; nothing behind it.
    std::optional<glm::vec2> ToScreen(glm::vec3 world) const;

    eng::Scene& scene_;
    eng::Ref<LevelController> controller_;
    eng::Ref<eng::LocalPublisherSdk> sdk_;
    eng::Random random_;
    eng::Random vipRandom_;
    GestureQueue gestures_;
    ShopVisitor shopVisitor_{scene_, random_, gestures_};
    const LevelPhase* plannedFor_ = nullptr;
    // Set-ups seen; a new one means a new entry even into the same phase object.
    int plannedEntry_ = -1;
    bool plannedOnce_ = false;
    bool hasRestartedPainting_ = false;
    bool answeringSdk_ = false;
    bool hasVisitedSettings_ = false;
    // Levels played again from their result screen; each is replayed at most once.
    std::vector<int> replayedLevels_;
};

}  // namespace dye
