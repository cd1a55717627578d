#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_image.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

class EconomySettings;
class LevelSeries;

// One mark per level of the day: full for the levels already done, a star on the ones still to
// come that earn a tool box, plain otherwise. The mark of the level completed since the last
// refresh pops in with a sound and a haptic. Marks are made as a longer day needs them and only
// hidden for a shorter one.
class DayProgressBar : public eng::Component {
public:
    static constexpr float kPopFromScale = 0.5f;
    static constexpr float kPopPeakScale = 1.35f;
    static constexpr float kPopUpSeconds = 0.2f;
    static constexpr float kPopDownSeconds = 0.1f;

    std::shared_ptr<eng::Sprite> EmptyDay;
    std::shared_ptr<eng::Sprite> FullDay;
    std::shared_ptr<eng::Sprite> EmptyWithStarDay;
    // The marks, laid out in child order.
    eng::Ref<eng::Object> DaysHolder;
    eng::Template<eng::UiImage> DayTemplate;
    eng::Ref<dye::SoundPlay> DayFillSound;
    eng::Ref<dye::HapticPlay> DayFillHaptic;
    // Explains the star; shown while a star mark is. May be missing.
    eng::Ref<eng::Object> StarLegend;
    // Where the day's levels and their boxes are looked up; both outlive the scene.
    dye::LevelSeries* LevelSeries = nullptr;
    const dye::EconomySettings* Economy = nullptr;

    // currentLevelInDayIndex is also how many of the day's levels are done.
    eng::Routine Refresh(int currentLevelInDayIndex, int currentDayIndex, int levelCount);

    // The marks as the last refresh left them, in child order.
    const std::vector<eng::Ref<eng::UiImage>>& Marks() const { return DayProgress; }

private:
    bool EarnsBox(int dayIndex, int levelInDay) const;

    std::vector<eng::Ref<eng::UiImage>> DayProgress;
    bool FirstSetupCompleted = false;
    int PreviousDaysCompleted = 0;
};

}  // namespace dye
