#pragma once

#include <vector>

namespace dye {

class Level;

// One day of play: its levels in order.
class LevelDay {
public:
    // No day-start or day-end screen, and not counted in the day number the player sees.
    bool DontShowDayUI = false;
    std::vector<const Level*> Levels;

    bool IsLevelFirst(const Level* level) const { return !Levels.empty() && Levels.front() == level; }
    bool IsLevelLast(const Level* level) const { return !Levels.empty() && Levels.back() == level; }
};

}  // namespace dye
