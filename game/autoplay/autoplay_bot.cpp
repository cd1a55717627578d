#include "game/autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/autoplay/vip_visit_planner.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/inventory/rv_single_reward_screen.h"
#include "game/phases/customer_phase.h"
#include "game/phases/end_phase.h"
#include "game/phases/tool_selector.h"
#include "game/ui/level_controls.h"
#include "game/ui/settings.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/tool_button.h"
#include "game/workshop/tool_controller.h"

namespace dye {
namespace {

// A player's pace: a rub takes a little over a second, taps come a few times a second.
constexpr int kFoldCirclesPerRub = 3;
constexpr int kFoldSegmentsPerCircle = 14;
constexpr float kFoldCircleSeconds = 0.45f;
constexpr float kBandTapPause = 0.3f;
constexpr float kWashSwipeSeconds = 0.5f;
constexpr float kWashHoldSeconds = 0.35f;
constexpr float kLookBeforeTapSeconds = 0.4f;
constexpr float kGiveUpSeconds = 6.0f;
constexpr int kFreeChoiceButtons = 4;
constexpr int kStrokesPerDye = 3;
constexpr float kStrokeSeconds = 0.9f;
constexpr float kArmSeconds = 0.1f;
// Where the bot looks for the shirt: a grid of rays down over the table around the holder, fine
// enough to find several lines across the narrowest bundle.
constexpr int kLookSteps = 48;
constexpr float kLookReach = 1.6f;
constexpr float kLookHeight = 5.0f;
// A player closes an ad early about one time in three, and otherwise watches it through.
constexpr float kCloseAdEarlyChance = 0.35f;
// Long enough for any ad of the settings file to play through.
constexpr float kWatchAdSeconds = 130.0f;
constexpr float kReadDialogSeconds = 0.6f;
// On the result screen: how often a player plays the level again, doubles the pay with a video
// when one is ready, and on a tool box, claims it; and how often she leaves a requested dye out.
constexpr float kReplayChance = 0.25f;
constexpr float kDoublePayChance = 0.6f;
constexpr float kClaimBoxChance = 0.5f;
constexpr float kLeaveDyeOutChance = 0.3f;
// The VIP screens draw from a stream of their own, so whether a seed serves a VIP does not hang on
// how many choices the levels before her took.
constexpr std::uint64_t kVipStreamSalt = 0x5649505649505649ULL;
// Most players take the day's tips when a video is there to earn them.
constexpr float kWatchTipsChance = 0.7f;

bool OnScreen(glm::vec2 point, glm::vec2 screen) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < screen.x && point.y < screen.y;
}

// A button the finger can reach: on screen, interactable and still (done sliding in).
GestureQueue::Locator StillButton(eng::Ref<eng::Button> button, glm::vec2 screen) {
    auto last = std::make_shared<std::optional<glm::vec2>>();
    return [button, screen, last]() -> std::optional<glm::vec2> {
        if (!button || !button->GetObject().ActiveInHierarchy() || !button->IsInteractableInHierarchy()) {
            return std::nullopt;
        }
        const glm::vec2 at = button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
        const bool still = *last && glm::length(**last - at) < 0.5f;
        *last = at;
        if (!still || !OnScreen(at, screen)) return std::nullopt;
        return at;
    };
}

// The named button, once it is on screen and still; with a label, only while its label reads so.
GestureQueue::Locator NamedButton(eng::Scene& scene, std::string_view name, glm::vec2 screen,
                                  std::string_view label = {}) {
    eng::Object* object = scene.Find(name);
    eng::Button* button = object ? object->GetComponent<eng::Button>() : nullptr;
    if (!button) return [] { return std::optional<glm::vec2>(); };
    GestureQueue::Locator still = StillButton(eng::Ref<eng::Button>(button), screen);
    eng::Object* labelObject = object->FindChild("Label");
    const eng::Ref<eng::Text> text(labelObject ? labelObject->GetComponent<eng::Text>() : nullptr);
    return [still, text, wanted = std::string(label)]() -> std::optional<glm::vec2> {
        if (!wanted.empty() && (!text || text->GetText() != wanted)) return std::nullopt;
        return still();
    };
}

// The dye button at this place in the row, once it has stopped moving.
GestureQueue::Locator DyeButton(eng::Ref<ToolSelector> row, int index, glm::vec2 screen) {
    auto last = std::make_shared<GestureQueue::Locator>();
    return [row, index, screen, last]() -> std::optional<glm::vec2> {
        if (!row) return std::nullopt;
        const auto& buttons = row->GetButtons();
        if (index >= static_cast<int>(buttons.size()) || !buttons[index]) return std::nullopt;
        if (!*last) *last = StillButton(buttons[index]->Button, screen);
        return (*last)();
    };
}

}  // namespace

AutoplayBot::AutoplayBot(eng::Scene& scene, LevelController& controller, std::uint64_t seed)
    : scene_(scene),
      controller_(&controller),
      sdk_(scene.FindComponent<eng::LocalPublisherSdk>()),
      random_(seed),
      vipRandom_(seed ^ kVipStreamSalt) {}

void AutoplayBot::Feed(double time, eng::Input& input) {
    if (!controller_) return;
    if (AnswerSdk(input.ScreenSize())) {
        gestures_.Feed(time, input);
        return;
    }
    const LevelPhase* phase = controller_->GetCurrentPhase();
    if (phase != plannedFor_ || (phase && !phase->HasEnteredPhase)) {
        if (plannedFor_ != phase) gestures_.Clear();
        plannedFor_ = phase;
        plannedOnce_ = false;
    }
    if (phase && phase->HasEnteredPhase && gestures_.Empty()) Plan(*phase, input.ScreenSize());
    gestures_.Feed(time, input);
}

bool AutoplayBot::AnswerSdk(glm::vec2 screen) {
    const eng::LocalPublisherSdk* sdk = sdk_.Get();
    const bool open = sdk && (sdk->IsAdOpen() || sdk->IsConsentFormOpen() || sdk->IsRateUsOpen() ||
                              sdk->IsPrivacySettingsOpen());
    if (!open) {
        if (answeringSdk_) {
            // What the finger was doing under the view is planned again from the screen as it is now.
            answeringSdk_ = false;
            gestures_.Clear();
            plannedOnce_ = false;
        }
        return false;
    }
    if (answeringSdk_) return true;
    answeringSdk_ = true;
    gestures_.Clear();
    const bool yes = random_.Value() < 0.5f;
    if (sdk->IsAdOpen()) {
        // One who chose to serve the VIP customer, or to earn the day's tips, watches the video through.
        const std::string_view placement = sdk->OpenAdPlacement();
        const bool closeEarly =
            random_.Value() < kCloseAdEarlyChance && placement != "Vip" && placement != "TipJar";
        if (closeEarly) {
            gestures_.TapWhenFound(NamedButton(scene_, "AdCloseButton", screen, "Close"), kWatchAdSeconds);
        } else {
            gestures_.TapWhenFound(NamedButton(scene_, "AdCloseButton", screen, "Continue"), kWatchAdSeconds);
        }
        return true;
    }
    gestures_.Wait(kReadDialogSeconds);
    if (sdk->IsConsentFormOpen()) {
        gestures_.TapWhenFound(NamedButton(scene_, yes ? "ConsentAcceptButton" : "ConsentRefuseButton", screen), kGiveUpSeconds);
    } else if (sdk->IsRateUsOpen()) {
        gestures_.TapWhenFound(NamedButton(scene_, yes ? "RateUsRateButton" : "RateUsLaterButton", screen), kGiveUpSeconds);
    } else {
        gestures_.TapWhenFound(NamedButton(scene_, yes ? "PrivacyAcceptButton" : "PrivacyRefuseButton", screen), kGiveUpSeconds);
    }
    return true;
}

void AutoplayBot::PlanSettingsVisit(glm::vec2 screen) {
    hasVisitedSettings_ = true;
    gestures_.Wait(kLookBeforeTapSeconds);
    gestures_.TapWhenFound(NamedButton(scene_, "SettingsButton", screen), kGiveUpSeconds);
    gestures_.Wait(kReadDialogSeconds * 2.0f);
    gestures_.TapWhenFound(NamedButton(scene_, "SettingsCloseButton", screen), kGiveUpSeconds);
    gestures_.Wait(kReadDialogSeconds);
}

void AutoplayBot::Plan(const LevelPhase& phase, glm::vec2 screen) {
    if (shopVisitor_.PlanOpenScreen(screen)) {
        // The screen under it is planned again once it closes.
        plannedOnce_ = false;
        return;
    }
    const std::string_view name = phase.PhaseName();
    if (name == "FoldPhase") return PlanFold(screen);
    if (name == "TieRubberBandsPhase") return PlanBands(screen);
    if (name == "WashPhase") return PlanWash(screen);
    if (name == "EndPhase") return PlanEnd(screen);
    if (plannedOnce_) return;
    plannedOnce_ = true;
    if (name == "PaintPhase") return PlanPaint(screen);
    if (VipVisitPlanner::Plan(phase, gestures_, vipRandom_, screen)) return;
    const Settings* settings = scene_.FindComponent<Settings>();
    if (settings && settings->Shown) {
        // Left open when an SDK view came over it.
        gestures_.TapWhenFound(NamedButton(scene_, "SettingsCloseButton", screen), kGiveUpSeconds);
    } else if (name == "DayStartPhase" && !hasVisitedSettings_) {
        PlanSettingsVisit(screen);
    }
    if (name == "DayStartPhase") {
        gestures_.Wait(kLookBeforeTapSeconds);
        gestures_.TapWhenFound(NamedButton(scene_, "StartDayButton", screen), kGiveUpSeconds);
        return;
    }
    if (name == "DayEndPhase") return PlanTipJar(screen);
    // The customer screen is left by its start button, once she has walked in and asked.
    if (const auto* customer = dynamic_cast<const CustomerPhase*>(&phase); customer && customer->StartGameButtonGO) {
        if (shopVisitor_.MaybeVisit(screen, controller_->GetCurrentGlobalLevelIndex())) {
            plannedOnce_ = false;
            return;
        }
        gestures_.Wait(kLookBeforeTapSeconds);
        gestures_.TapWhenFound(StillButton(customer->StartGameButtonGO->GetComponent<eng::Button>(), screen), kGiveUpSeconds);
        return;
    }
    PlanTap(screen);
}

void AutoplayBot::PlanTipJar(glm::vec2 screen) {
    gestures_.Wait(kReadDialogSeconds);
    eng::Object* watch = scene_.Find("TipJarButton");
    const eng::Button* button = watch ? watch->GetComponent<eng::Button>() : nullptr;
    // A greyed button cannot be pressed: the tips are left once the skip shows.
    if (random_.Value() < kWatchTipsChance && button && button->IsInteractableInHierarchy()) {
        gestures_.TapWhenFound(NamedButton(scene_, "TipJarButton", screen), kGiveUpSeconds);
        return;
    }
    gestures_.TapWhenFound(NamedButton(scene_, "TipJarSkipButton", screen), kGiveUpSeconds);
}

void AutoplayBot::PlanFold(glm::vec2 screen) {
    const glm::vec2 centre = screen * glm::vec2(random_.Range(0.4f, 0.6f), random_.Range(0.4f, 0.55f));
    const float radius = screen.y * random_.Range(0.06f, 0.1f);
    const float start = random_.Range(0.0f, glm::two_pi<float>());
    auto around = [&](float angle) { return centre + radius * glm::vec2(std::cos(angle), std::sin(angle)); };
    gestures_.Down(around(start));
    const int steps = kFoldCirclesPerRub * kFoldSegmentsPerCircle;
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + glm::two_pi<float>() * static_cast<float>(i) / kFoldSegmentsPerCircle;
        gestures_.Move(around(angle), kFoldCircleSeconds / kFoldSegmentsPerCircle);
    }
    gestures_.Up();
    gestures_.Wait(0.1f);
}

void AutoplayBot::PlanBands(glm::vec2 screen) {
    gestures_.Tap(screen * glm::vec2(random_.Range(0.35f, 0.65f), random_.Range(0.35f, 0.55f)));
    gestures_.Wait(kBandTapPause * random_.Range(0.7f, 1.3f));
}

void AutoplayBot::PlanWash(glm::vec2 screen) {
    const glm::vec2 top = screen * glm::vec2(random_.Range(0.4f, 0.6f), 0.7f);
    const glm::vec2 bottom = top - glm::vec2(0.0f, screen.y * 0.5f);
    gestures_.Down(top);
    gestures_.Move(bottom, kWashSwipeSeconds);
    gestures_.Wait(kWashHoldSeconds);
    gestures_.Move(top, kWashSwipeSeconds);
    gestures_.Up();
    gestures_.Wait(1.0f);
}

void AutoplayBot::PlanTap(glm::vec2 screen) {
    gestures_.Wait(kLookBeforeTapSeconds);
    gestures_.Tap(screen * glm::vec2(0.5f, 0.45f));
}

void AutoplayBot::PlanEnd(glm::vec2 screen) {
    const auto* box = scene_.FindComponent<RvSingleRewardScreen>();
    if (box && box->IsShowingReward()) {
        gestures_.Wait(kReadDialogSeconds);
        const bool claim = random_.Value() < kClaimBoxChance;
        gestures_.TapWhenFound(NamedButton(scene_, claim ? "ToolBoxClaimButton" : "ToolBoxSkipButton", screen), kGiveUpSeconds);
        gestures_.Wait(kReadDialogSeconds);
        return;
    }
    const eng::Object* rewardObject = scene_.Find("RewardScreen");
    const auto* reward = rewardObject ? rewardObject->GetComponent<SingleRewardScreen>() : nullptr;
    if (reward && reward->IsShowingReward()) {
        gestures_.Wait(kReadDialogSeconds * 2.0f);
        gestures_.Tap(screen * glm::vec2(0.5f, 0.3f));
        gestures_.Wait(kReadDialogSeconds);
        return;
    }
    const auto* end = dynamic_cast<const EndPhase*>(controller_->GetCurrentPhase());
    if (!end || end->HasChosen()) {
        gestures_.Wait(0.25f);
        return;
    }
    const int level = controller_->GetCurrentGlobalLevelIndex();
    const bool replayedBefore = std::find(replayedLevels_.begin(), replayedLevels_.end(), level) != replayedLevels_.end();
    const eng::Object* video = scene_.Find("RVButton");
    const eng::Button* videoButton = video ? video->GetComponent<eng::Button>() : nullptr;
    gestures_.Wait(kLookBeforeTapSeconds);
    if (!replayedBefore && random_.Value() < kReplayChance) {
        replayedLevels_.push_back(level);
        gestures_.TapWhenFound(NamedButton(scene_, "ReplayButton", screen), kGiveUpSeconds);
    } else if (videoButton && videoButton->Interactable && random_.Value() < kDoublePayChance) {
        gestures_.TapWhenFound(NamedButton(scene_, "RVButton", screen), kGiveUpSeconds);
    } else {
        gestures_.TapWhenFound(NamedButton(scene_, "SkipRVButton", screen), kGiveUpSeconds);
    }
    gestures_.Wait(kReadDialogSeconds);
}

void AutoplayBot::PlanPaint(glm::vec2 screen) {
    auto* selector = scene_.FindComponent<ToolSelector>();
    auto* controls = scene_.FindComponent<LevelControls>();
    if (!selector || !controls) return;
    // The customer's colours lead the row; with none asked for, a player picks one or two.
    const int required = controller_->CurrentLevel ? static_cast<int>(controller_->CurrentLevel->RequiredColors.size()) : 0;
    std::vector<int> dyes;
    for (int i = 0; i < required; ++i) dyes.push_back(i);
    if (required >= 2 && random_.Value() < kLeaveDyeOutChance) dyes.pop_back();
    if (dyes.empty()) {
        dyes.push_back(random_.Range(0, kFreeChoiceButtons));
        if (random_.Value() < 0.5f) dyes.push_back(random_.Range(0, kFreeChoiceButtons));
    }
    const std::vector<glm::vec3> cloth = LookAtShirt();
    // A dyer bands the bullseye's tube along its length, so each colour soaks whole rings; the
    // other ties take their colours in strips along the folds.
    const TShirtTemplate* model = controller_->CurrentLevel ? controller_->CurrentLevel->Model : nullptr;
    const int axis = StrokeAxis(cloth, model && model->TieInventoryItem == "bullseye");
    const eng::Ref<ToolSelector> row(selector);
    auto paintWith = [&](const std::vector<int>& chosen) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            gestures_.TapWhenFound(DyeButton(row, chosen[i], screen), kGiveUpSeconds);
            gestures_.Wait(0.2f);
            PlanPaintStrokes(Slice(cloth, static_cast<int>(i), static_cast<int>(chosen.size()), axis == 0 ? 2 : 0), axis);
        }
    };
    paintWith(dyes);
    if (!hasRestartedPainting_) {
        // A player who restarts once shows the reset path; then paints again.
        hasRestartedPainting_ = true;
        gestures_.TapWhenFound(StillButton(controls->ResetButton, screen), kGiveUpSeconds);
        gestures_.Wait(0.3f);
        paintWith(dyes);
    }
    gestures_.TapWhenFound(StillButton(controls->ConfirmButton, screen), kGiveUpSeconds);
}

std::vector<glm::vec3> AutoplayBot::LookAtShirt() const {
    std::vector<glm::vec3> cloth;
    auto* tool = scene_.FindComponent<FluidPaintTool>();
    if (!controller_->TShirtController || !tool) return cloth;
    const glm::vec3 centre = controller_->TShirtController->GetObject().GetTransform().Position();
    eng::PhysicsWorld& world = scene_.Service<eng::PhysicsWorld>();
    for (int i = 0; i <= kLookSteps; ++i) {
        for (int j = 0; j <= kLookSteps; ++j) {
            const glm::vec2 at = glm::vec2(centre.x, centre.z) +
                                 kLookReach * (glm::vec2(i, j) / static_cast<float>(kLookSteps) * 2.0f - 1.0f);
            const glm::vec3 above(at.x, centre.y + kLookHeight, at.y);
            if (auto hit = world.Raycast(above, {0.0f, -1.0f, 0.0f}, eng::PhysicsWorld::kUnlimited, tool->PaintLayer)) {
                cloth.push_back(hit->point);
            }
        }
    }
    return cloth;
}

int AutoplayBot::StrokeAxis(const std::vector<glm::vec3>& cloth, bool acrossTheBundle) {
    if (cloth.empty()) return 2;
    glm::vec3 low = cloth.front();
    glm::vec3 high = cloth.front();
    for (const glm::vec3& point : cloth) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const bool longAlongZ = high.z - low.z >= high.x - low.x;
    return longAlongZ != acrossTheBundle ? 2 : 0;
}

std::vector<glm::vec3> AutoplayBot::Slice(const std::vector<glm::vec3>& cloth, int part, int parts, int axis) {
    if (cloth.empty() || parts <= 1) return cloth;
    glm::vec3 low = cloth.front();
    glm::vec3 high = cloth.front();
    for (const glm::vec3& point : cloth) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float from = low[axis] + (high[axis] - low[axis]) * static_cast<float>(part) / static_cast<float>(parts);
    const float to = low[axis] + (high[axis] - low[axis]) * static_cast<float>(part + 1) / static_cast<float>(parts);
    std::vector<glm::vec3> slice;
    for (const glm::vec3& point : cloth) {
        if (point[axis] >= from && point[axis] <= to) slice.push_back(point);
    }
    return slice;
}

void AutoplayBot::PlanPaintStrokes(const std::vector<glm::vec3>& targets, int axis) {
    const auto* tool = scene_.FindComponent<FluidPaintTool>();
    if (targets.empty() || !tool || !tool->GetToolController()) return;
    glm::vec3 low = targets.front();
    glm::vec3 high = targets.front();
    for (const glm::vec3& point : targets) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const int side = axis == 0 ? 2 : 0;
    // The cloth nearest a place on the table, so every stroke starts and ends on the bundle.
    auto nearest = [&](float along, float across) {
        glm::vec3 best = targets.front();
        float bestDistance = std::numeric_limits<float>::max();
        for (const glm::vec3& point : targets) {
            const float distance = std::abs(point[axis] - along) + std::abs(point[side] - across);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = point;
            }
        }
        return best;
    };
    // Side by side lines from end to end of the strip, a little uneven, as a hand colours it in.
    for (int i = 0; i < kStrokesPerDye; ++i) {
        const float share = (static_cast<float>(i) + random_.Range(0.3f, 0.7f)) / static_cast<float>(kStrokesPerDye);
        const float across = glm::mix(low[side], high[side], share);
        const float reach = high[axis] - low[axis];
        const bool forwards = i % 2 == 0;
        const float first = forwards ? low[axis] + reach * random_.Range(0.0f, 0.1f) : high[axis] - reach * random_.Range(0.0f, 0.1f);
        const float last = forwards ? high[axis] - reach * random_.Range(0.0f, 0.1f) : low[axis] + reach * random_.Range(0.0f, 0.1f);
        const glm::vec3 from = nearest(first, across);
        const glm::vec3 to = nearest(last, across);
        // The nozzle pours a set offset from the finger, as a player learns from the pointer ring.
        const std::optional<glm::vec2> start = tool->FingerFor(from);
        const std::optional<glm::vec2> end = tool->FingerFor(to);
        if (!start || !end) continue;
        gestures_.Down(*start);
        // The dye flows once the pointer's ring has filled, so a player holds still that long.
        gestures_.Wait(tool->InteractionStartDelay + kArmSeconds);
        gestures_.Move(*end, kStrokeSeconds);
        gestures_.Up();
        gestures_.Wait(0.15f);
    }
}

std::optional<glm::vec2> AutoplayBot::ToScreen(glm::vec3 world) const {
    const eng::Camera* camera = eng::Camera::Main(scene_);
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

}  // namespace dye
