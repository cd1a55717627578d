/*
 * Photographs the customer and works out her likes, scores, stars and pay. TakeSelfie drives it:
 * pose, capture, then the colours score, the stars from that score and the money from those stars.
 * Creativity and skills are fixed at 1, so the colours alone decide the stars. When
 * SelfieDirectory is set, the picture is also written out as a PNG.
 */
#include "game/phases/selfie_tool.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/gfx_error.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/texture.h"
#include "engine/routine/waits.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/economy.h"
#include "game/level/girl_controller.h"
#include "game/level/girl_pose.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/ui/screenshot.h"
#include "game/ui/tween_helpers.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

// The share of required colours found among the used ones: two of three give about 0.67, and extra
// colours cost nothing. Colours are compared exactly, so the used ones have to carry the same
// values as the dye records. With nothing required the score is 1, which also avoids dividing by
// zero.
float SelfieTool::ColorsScore(const std::vector<glm::vec4>& required, const std::vector<glm::vec4>& used) {
    if (required.empty()) return 1.0f;
    int found = 0;
    for (const glm::vec4& colour : required) {
        if (std::find(used.begin(), used.end(), colour) != used.end()) ++found;
    }
    return static_cast<float>(found) / static_cast<float>(required.size());
}

// The exact comparison holds because a count divided by itself is exactly 1; anything less gives 2
// stars.
int SelfieTool::StarsFor(float colors) { return colors == 1.0f ? 3 : 2; }

int SelfieTool::MoneyFor(int stars, int levelReward) {
    // Divided as floats to keep the fraction: 2 stars on a reward of 100 give 66.67, paid as 67,
    // while 3 stars pay it in full.
    return TweenHelpers::RoundHalfToEven(static_cast<float>(stars) / 3.0f * static_cast<float>(levelReward));
}

std::vector<glm::vec4> SelfieTool::RequiredColors() const {
    std::vector<glm::vec4> colours;
    const Level* level = LevelController ? LevelController->GetCurrentLevel() : nullptr;
    if (!level) return colours;
    for (const std::string& dyeId : level->RequiredColors) {
        const PaintToolData* paint = nullptr;
        if (Inventory && Inventory->Dyes) {
            for (const DyeInventoryItem* dye : Inventory->Dyes->Items) {
                // The search runs on after a match, so the last item with this id counts.
                if (dye && dye->UniqueId == dyeId) paint = Inventory->GetPaintToolDataForDyeItem(dye);
            }
        }
        if (!paint) {
            // Still counted: a colour nobody can paint is a colour the shirt lacks.
            eng::Log::Error("SelfieTool: level '" + level->Name + "' asks for dye '" + dyeId +
                            "', which has no colour record");
            // The entry stays in the divisor of the score: one such dye out of two caps it at 0.5.
            colours.emplace_back(-1.0f);
            continue;
        }
        colours.push_back(paint->ColorToPaint);
    }
    return colours;
}

eng::Routine SelfieTool::TakeSelfie() {
    if (LevelController && LevelController->GetGirlController()) {
        LevelController->GetGirlController()->SetPose(GirlPose::Selfie);
    }
    // Gives the new pose a frame to take effect before the capture.
    co_await eng::NextFrame();
    if (Screenshot) co_await Screenshot->CaptureScreenshot();

    selfie_ = Screenshot ? Screenshot->ScreenshotSprite() : nullptr;
    likes_ = GetScene().GetRandom().Range(MinLikes, MaxLikes);
    skills_ = 1.0f;
    creativity_ = 1.0f;
    const TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    colors_ = ColorsScore(RequiredColors(), shirt ? shirt->UsedColors : std::vector<glm::vec4>());
    stars_ = StarsFor(colors_);
    Economy* economy = Economy::Instance(GetScene());
    // Without an Economy the reward counts as 0, and so does the pay.
    money_ = MoneyFor(stars_, economy ? economy->GetLevelReward() : 0);
    if (SelfieDirectory) WriteSelfie();
}

void SelfieTool::WriteSelfie() {
    const std::shared_ptr<eng::Texture>& picture = Screenshot ? Screenshot->ScreenshotTexture() : nullptr;
    if (!picture) return;
    const int level = LevelController ? LevelController->GetCurrentGlobalLevelIndex() : -1;
    // The running number keeps file names apart when a level is played again; without a
    // LevelController the level reads -1.
    const std::filesystem::path file =
        *SelfieDirectory / ("selfie_" + std::to_string(written_++) + "_level_" + std::to_string(level) + ".png");
    // With an error code the call reports failure without throwing. A GfxError from the write is
    // logged, so it does not end the selfie routine.
    std::error_code error;
    std::filesystem::create_directories(*SelfieDirectory, error);
    try {
        eng::ImageCodec::WritePng(file, picture->GetImage());
    } catch (const eng::GfxError& fault) {
        eng::Log::Error(std::string("--selfie-dir: ") + fault.what());
    }
}

}  // namespace dye
