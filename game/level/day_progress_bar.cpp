/*
 * Redraws the row of day marks from the number of levels done and animates the newest full one.
 * Refresh is a routine that rebuilds its list from the holder's children, makes what is lacking
 * and sets each mark in turn. It waits inside the loop while the pop plays, so the marks after it
 * and the star legend are updated only once the pop has ended. The count kept from the previous
 * refresh decides whether and where a mark pops.
 */
#include "game/level/day_progress_bar.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "game/level/economy_settings.h"
#include "game/level/level_series.h"

namespace dye {

bool DayProgressBar::EarnsBox(int dayIndex, int levelInDay) const {
    if (!LevelSeries || !Economy) return false;
    const Level* level = LevelSeries->GetLevel(dayIndex, levelInDay);
    if (!level || !level->ToolBoxAfterLevel) return false;
    // The level's own box: the star goes only where a box is left to give.
    const int global = LevelSeries->GetGlobalLevelIndex(dayIndex, levelInDay);
    // This level is itself a box level, so counting up to and including it yields its own box;
    // null means the reward list is shorter than the number of box levels so far.
    return Economy->GetNextBoxReward(LevelSeries->GetLevels(), global) != nullptr;
}

eng::Routine DayProgressBar::Refresh(int currentLevelInDayIndex, int currentDayIndex, int levelCount) {
    DayProgress.clear();
    if (DaysHolder) {
        for (eng::Object* child : DaysHolder->Children()) {
            if (child->IsDestroyed()) continue;
            DayProgress.emplace_back(child->GetComponent<eng::UiImage>());
        }
    }
    // Covers both surplus and lacking marks: 5 marks on a 3-level day take five passes, the last
    // two hiding, while 3 marks on a 5-level day make two more.
    const int marks = std::max(static_cast<int>(DayProgress.size()), levelCount);
    // Nothing pops on the first refresh or when the count has not grown, as when a new day starts
    // at 0. Going from 2 done to 3 pops index 2; going from 1 to 3 pops index 1 alone.
    const bool popAllowed = FirstSetupCompleted && PreviousDaysCompleted < currentLevelInDayIndex;
    const int popAt = PreviousDaysCompleted;
    bool starred = false;
    for (int i = 0; i < marks; ++i) {
        if (i >= static_cast<int>(DayProgress.size())) {
            eng::UiImage* made = DaysHolder && DayTemplate ? GetScene().Instantiate(DayTemplate, DaysHolder.Get()) : nullptr;
            DayProgress.emplace_back(made);
        }
        // Held by value because the pop suspends this routine, and a reference into DayProgress
        // would dangle if another refresh cleared the list meanwhile.
        const eng::Ref<eng::UiImage> mark = DayProgress[static_cast<std::size_t>(i)];
        if (!mark) continue;
        if (i >= levelCount) {
            mark->GetObject().SetActive(false);
            continue;
        }
        mark->GetObject().SetActive(true);
        // An earlier pop still running would go on writing the scale, so it is ended before the
        // scale is reset.
        GetScene().Tweens().KillTarget(mark.Get());
        mark->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (i < currentLevelInDayIndex) {
            mark->Sprite = FullDay;
            if (popAllowed && i == popAt) {
                if (DayFillSound) DayFillSound->Play();
                if (DayFillHaptic) DayFillHaptic->Play();
                mark->GetTransform().SetLocalScale(glm::vec3(kPopFromScale));
                eng::TweenManager& tweens = GetScene().Tweens();
                auto scaleOf = [mark] { return mark ? mark->GetTransform().LocalScale() : glm::vec3(1.0f); };
                auto setScale = [mark](const glm::vec3& scale) {
                    if (mark) mark->GetTransform().SetLocalScale(scale);
                };
                auto pop = tweens.CreateSequence();
                pop->Append(tweens.To<glm::vec3>(scaleOf, setScale, glm::vec3(kPopPeakScale), kPopUpSeconds));
                pop->Append(tweens.To<glm::vec3>(scaleOf, setScale, glm::vec3(1.0f), kPopDownSeconds));
                // Ties the sequence to the mark, which is how KillTarget above can find it on a
                // later refresh.
                pop->SetTarget(mark.Get());
                co_await std::move(pop);
            }
        } else {
            const bool star = EarnsBox(currentDayIndex, i);
            starred = starred || star;
            mark->Sprite = star ? EmptyWithStarDay : EmptyDay;
        }
    }
    if (StarLegend) StarLegend->SetActive(starred);
    PreviousDaysCompleted = currentLevelInDayIndex;
    FirstSetupCompleted = true;
}

}  // namespace dye
