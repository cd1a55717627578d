#pragma once

#include <glm/vec2.hpp>

#include "engine/core/random.h"
#include "game/autoplay/gesture_queue.h"

namespace dye {

class LevelPhase;

// The bot's finger on the VIP customer's screens: it serves her through the video or declines,
// as its seed decides; swipes through the outfit and tie strips and taps one of each, confirming
// each choice; and opens the gift.
class VipVisitPlanner {
public:
    // A player serves most VIP customers.
    static constexpr float kServeChance = 0.75f;

    // Plans for one of the VIP phases and answers true; any other phase is left alone.
    static bool Plan(const LevelPhase& phase, GestureQueue& gestures, eng::Random& random, glm::vec2 screen);
};

}  // namespace dye
