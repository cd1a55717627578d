/*
 * Runs one level again and again, dressed as a different shirt each time, and saves a picture of
 * each reveal. Feed drives the bot and watches the time limit, while Capture watches the animation
 * after drawing. Both end a shirt through Next, which dresses and loads the following one or
 * quits, so a shirt that gets stuck costs a fault entry and not the run.
 */
#include "game/autoplay/reveal_gallery.h"

#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/gfx/gfx_error.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/platform/window.h"
#include "game/inventory/t_shirt_collection.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/level/level_series.h"
#include "game/phases/unfold_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

RevealGallery::RevealGallery(eng::Scene& scene, GameScene& game, std::filesystem::path directory, std::uint64_t seed)
    : scene_(scene), controller_(&game.Controller()), directory_(std::move(directory)), bot_(scene, game.Controller(), seed) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error || !std::filesystem::is_directory(directory_)) {
        throw std::runtime_error("--reveal-gallery: cannot make the directory " + directory_.string() +
                                 (error ? ": " + error.message() : ""));
    }
    shirts_ = game.Shirts().Items;
    LevelSeries& series = game.Series();
    // The colours customers ask for together, two or three at a time.
    for (const Level* level : series.GetLevels()) {
        // The colours are copied, so Dress can overwrite the level's own list later without
        // changing the palettes.
        if (level->RequiredColors.size() >= 2) palettes_.push_back(level->RequiredColors);
    }
    const Level* first = series.GetLevel(0);
    // Finds the first level again among the owned ones by address, because Dress needs a pointer
    // it can write through.
    for (const std::unique_ptr<Level>& owned : series.OwnedLevels) {
        if (owned.get() == first) level_ = owned.get();
    }
    if (!level_ || shirts_.empty() || palettes_.empty()) {
        throw std::runtime_error("--reveal-gallery: the content has no level, shirt or pair of colours to play");
    }
    Dress(0);
}

void RevealGallery::Dress(std::size_t index) {
    level_->Model = shirts_[index];
    // Palettes repeat when there are more shirts than palettes: with 3 palettes, shirt index 4
    // gets palette 1.
    level_->RequiredColors = palettes_[index % palettes_.size()];
}

void RevealGallery::Feed(double time, eng::Input& input) {
    // Kept for Capture, which is given no time of its own but must pass one to Next as the new
    // shirt's start.
    now_ = time;
    if (done_) return;
    if (time - startedAt_ > kSecondsPerShirt) {
        const TShirtTemplate& shirt = *shirts_[current_];
        faults_.push_back(shirt.OutfitInventoryItem + "_" + shirt.TieInventoryItem + " did not reach its reveal in " +
                          std::to_string(static_cast<int>(kSecondsPerShirt)) + " seconds");
        Next(time);
        return;
    }
    bot_.Feed(time, input);
}

void RevealGallery::Capture(const eng::Window& window) {
    if (done_ || !controller_) return;
    // The reveal as the phase shows it last: the shirt has sprung open and the confetti is out.
    const auto* unfold = dynamic_cast<const UnfoldPhase*>(controller_->GetCurrentPhase());
    const TShirtController* opened = controller_->GetTShirtController();
    const eng::Animator* animator = opened ? opened->TShirtAnimator.Get() : nullptr;
    // The animator has to be in this state before its time means anything, as another state could
    // have run just as far.
    if (!unfold || !animator || !animator->IsInState("Release") ||
        animator->NormalizedTime() < UnfoldPhase::kReleaseShownTime) {
        return;
    }
    const TShirtTemplate& shirt = *shirts_[current_];
    const std::filesystem::path file = directory_ / (shirt.OutfitInventoryItem + "_" + shirt.TieInventoryItem + ".png");
    eng::Image image;
    if (!window.ReadPixels(image)) {
        faults_.push_back("cannot read back the screen for " + file.string());
    } else {
        try {
            eng::ImageCodec::WritePng(file, image);
            written_.push_back(file);
        } catch (const eng::GfxError& fault) {
            faults_.push_back(fault.what());
        }
    }
    // Reached after a failed read or write too, so the same shirt is not tried again on every
    // later frame.
    Next(now_);
}

void RevealGallery::Next(double time) {
    // With 2 shirts, the second call makes current_ 2 and ends the run. From then on done_ stops
    // Feed and Capture before they index shirts_ with it.
    if (++current_ >= shirts_.size()) {
        done_ = true;
        scene_.GetSystem().Quit();
        return;
    }
    Dress(current_);
    startedAt_ = time;
    if (controller_) controller_->LoadLevel(level_);
}

}  // namespace dye
