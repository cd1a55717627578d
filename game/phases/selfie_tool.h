#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

class ILevelHost;
class Screenshot;
class TieDyeInventory;

// Takes the customer's selfie in her finished shirt and scores the shirt: likes, the share of the
// requested colours used, stars and the pay. The results keep their values until the next selfie.
class SelfieTool : public eng::Component {
public:
    eng::Ref<dye::ILevelHost> LevelController;
    eng::Ref<dye::Screenshot> Screenshot;
    // Where the requested dyes' colours are looked up.
    dye::TieDyeInventory* Inventory = nullptr;
    // Likes are drawn from [MinLikes, MaxLikes); MinLikes when both are equal.
    int MinLikes = 0;
    int MaxLikes = 0;
    // Development: each selfie is also written here as a PNG.
    std::optional<std::filesystem::path> SelfieDirectory;

    const std::shared_ptr<eng::Sprite>& Selfie() const { return selfie_; }
    int Likes() const { return likes_; }
    float Skills() const { return skills_; }
    float Creativity() const { return creativity_; }
    float Colors() const { return colors_; }
    int Stars() const { return stars_; }
    int Money() const { return money_; }

    // Poses her, waits a frame for the pose to show, captures and scores.
    eng::Routine TakeSelfie();

    // The share of the required colours found among the used ones, compared exactly; 1 when none
    // is required. Each entry of `required` counts, duplicates too.
    static float ColorsScore(const std::vector<glm::vec4>& required, const std::vector<glm::vec4>& used);
    // 3 for exactly every required colour, otherwise 2.
    static int StarsFor(float colors);
    // The level's reward scaled by stars / 3, to the nearest whole number (halves to even).
    static int MoneyFor(int stars, int levelReward);

private:
    std::vector<glm::vec4> RequiredColors() const;
    void WriteSelfie();

    std::shared_ptr<eng::Sprite> selfie_;
    int likes_ = 0;
    float skills_ = 0.0f;
    float creativity_ = 0.0f;
    float colors_ = 0.0f;
    int stars_ = 0;
    int money_ = 0;
    int written_ = 0;
};

}  // namespace dye
