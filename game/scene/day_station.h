#pragma once

#include "game/scene/workshop_context.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class CustomerPhase;
class DayEndPhase;
class DayProgressBar;
class DayStartPhase;
class GameplayBackground;
class ProgressionController;

// The day's two screens and the bars that show the way through the game: the day start ("Day
// {0}", the day's progress marks, the start button), the day end (the day's tips offered for a
// video, coins flying to the money display), and the progress towards the next unlock.
class DayStation {
public:
    static constexpr float kSkipDelaySeconds = 1.6f;
    static constexpr float kProgressionFillSeconds = 0.8f;

    struct Start {
        DayStartPhase* phase = nullptr;
        // The day start screen, and its play area for the widgets other screens put on it (the
        // settings button).
        eng::Object* screen = nullptr;
        eng::Object* area = nullptr;
    };

    // Built before the customer's phase, as it is played; Link gives it her stage.
    static Start BuildStart(const WorkshopContext& context);
    static void Link(DayStartPhase& start, CustomerPhase& customer, GameplayBackground* background,
                     eng::Object& girlHolder);
    static DayEndPhase* BuildEnd(const WorkshopContext& context);

    // The row of day marks, centred in parent; with a legend, it shows while a star does.
    static DayProgressBar* BuildDayMarks(const WorkshopContext& context, eng::Object& parent, float markSize);
    // The bar towards the next unlock with the coming item's icon at its right end, centred in
    // parent; the bar and its icon come and go together. The customer screen shows it still; the
    // level result screen animates it.
    static ProgressionController* BuildProgressionBar(const WorkshopContext& context, eng::Object& parent,
                                                      float barWidth);
};

}  // namespace dye
