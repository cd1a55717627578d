#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "game/inventory/i_level_progress_store.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/girl_controller.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"
#include "game/level/level_day.h"
#include "game/level/level_phase.h"
#include "game/level/level_phase_progress.h"
#include "game/level/level_series.h"
#include "game/services/haptic_play.h"
#include "game/services/i_sdk_facade.h"
#include "game/services/scene_singleton.h"
#include "game/services/sound_play.h"
#include "game/ui/i_confirmation_popup.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/fluid_paint_tool_intensity_override.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/t_shirt_size_override.h"
#include "game/workshop/tool_intensity_data.h"

namespace eng {
class Tween;
}  // namespace eng

namespace dye {

// Drives the game through its levels: picks the level from the stored progress, sets it up, walks
// its phases (skipping what skips, sliding each hand-over), and after the last phase stores the
// level as completed and sets up the next one, or first its VIP variant. Every phase object must
// be an active descendant of the controller's object when it is created.
class LevelController : public SceneSingleton<LevelController>, public ILevelHost {
public:
    static constexpr const char* kQuitGameMessage = "Are you sure you want to quit the game?";
    static constexpr const char* kSkipVipLevelMessage =
        "Are you sure you want to skip this level?\n\nYou will lose your free rewards.";
    static constexpr const char* kQuitLevelMessage = "Are you sure you want to quit the level?";

    // Seconds of a phase's slide into view and of the camera's move to it.
    float PhaseAppearDuration = 0.5f;
    float PhaseDisappearDuration = 0.4f;
    // A parked phase waits at world x = +D, a leaving one slides to -D.
    float PhaseDistanceFromOutOfScreen = 12.0f;
    // World height the shirt holder jumps to at a phase change.
    float TShirtJumpY = 1.0f;
    float TShirtJumpUpDuration = 0.18f;
    float TShirtJumpDownDuration = 0.22f;
    // 1-based level number whose selfie asks for a rating; 0 or less never.
    int RateUsDialogLevel = 5;
    dye::LevelSeries* LevelSeries = nullptr;
    // Optional tables; without one the starting size and intensity stay.
    const dye::TShirtSizeOverride* TShirtSizeOverride = nullptr;
    const dye::FluidPaintToolIntensityOverride* IntensityOverride = nullptr;
    // Parent of the shirt model: it is what jumps and what is scaled.
    eng::Ref<eng::Object> TShirtHolder;
    eng::Ref<eng::Object> GirlHolder;
    eng::Ref<dye::LevelPhaseProgress> LevelPhaseProgress;
    eng::Ref<dye::FluidPaintTool> FluidPaintTool;
    eng::Ref<dye::HapticPlay> TShirtJumpHaptic;
    eng::Ref<dye::SoundPlay> LandingSound;
    std::vector<eng::Ref<LevelPhase>> Phases;
    std::vector<eng::Ref<LevelPhase>> VipPhases;
    // Raised after a new shirt model is in place.
    eng::Event<> OnTShirtInstantiated;

    // Development start: set up this global level at start-up instead of the one after the
    // stored progress, which stays as it is.
    std::optional<int> StartLevel;

    // The services the level flow calls; they outlive the controller.
    dye::ILevelProgressStore* ProgressStore = nullptr;
    dye::ISdkFacade* Sdk = nullptr;
    dye::IConfirmationPopup* ConfirmationPopup = nullptr;

    eng::Ref<dye::TShirtController> TShirtController;
    // The customer loaded last.
    eng::Ref<dye::GirlController> GirlController;
    glm::vec3 StartingTShirtPosition{0.0f};
    const Level* CurrentLevel = nullptr;
    const LevelDay* CurrentDay = nullptr;
    bool IsVip = false;

    // Set-up paths; none stores progress, all set up the normal variant.
    void LoadLevel(const Level* level);
    // Again with the restart flag: customers removed, the leading SkipWhenRestart phases skipped.
    void RestartLevel() override;
    // Again without the restart flag: the present customer stays and walks out.
    void RestartLevelOutOfGameplay();

    // Skips what should be skipped and starts the change to the next phase; after the last
    // phase, goes on to the next level.
    void TriggerNextPhase(bool restart, bool checkVip) override;
    // Stores the current level as completed, then sets up its VIP variant (checkVip, the level
    // announces one and a rewarded video is ready now) or else the next level.
    void LoadNextLevel(bool checkVip) override;

    int GetCurrentGlobalLevelIndex() override;
    // 1-based; days without day screens are not counted.
    int GetDisplayableCurrentDay() override;
    int GetCurrentLevelInDayIndex() override;
    dye::LevelSeries* GetLevelSeries() const override { return LevelSeries; }
    const dye::LevelDay* GetCurrentDay() const override { return CurrentDay; }
    eng::Object* GetGirlHolder() const override { return GirlHolder.Get(); }
    // Null until a phase is current.
    LevelPhase* GetCurrentPhase() const override;

    dye::TShirtController* GetTShirtController() const override { return TShirtController.Get(); }
    eng::Object* GetTShirtHolder() const override { return TShirtHolder.Get(); }
    glm::vec3 GetStartingTShirtPosition() const override { return StartingTShirtPosition; }
    const dye::Level* GetCurrentLevel() const override { return CurrentLevel; }
    dye::ISdkFacade* GetSdk() const override { return Sdk; }
    float GetPhaseDisappearDuration() const override { return PhaseDisappearDuration; }
    float GetPhaseDistanceFromOutOfScreen() const override { return PhaseDistanceFromOutOfScreen; }
    eng::Event<>& GetOnTShirtInstantiated() override { return OnTShirtInstantiated; }

    void WearShirtOnGirl() override;
    void ShowRateUsPopupIfApplicable() override;
    // Asks to quit the game, the level, or to skip a VIP level, as the current phase answers.
    void HandleAndroidBackButton();

    // Places the holder back and sizes it for the model, then adds the model; an earlier model stays.
    void LoadNewTShirtModel(const TShirtTemplate& modelToLoad) override;
    // The level's customer, or its VIP customer in a VIP level; other customers stay.
    void LoadNewGirlModel() override;
    dye::GirlController* GetGirlController() const override { return GirlController.Get(); }
    bool GetIsVip() const override { return IsVip; }
    // Every customer under the girl holder but the given one (none: all), at the end of the frame.
    void ClearAllGirlModels(const dye::GirlController* girlControllerToNotDestroy) override;

    // Sent once the SDK reports itself initialised; mission numbers are 1-based.
    void ReportMissionStarted(int startedLevelIndex) override;
    void ReportMissionCompleted(int completedLevelIndex) override;
    void ReportToolsCollectionOpened();

protected:
    void Awake() override;
    void Start() override;

private:
    bool CheckConfiguration() const;
    int GetIndexOfNextLevel();
    void SetupLevel(int levelToLoadIndex, bool isVip, bool isRestart);
    void Reset(bool restart);
    void CancelPhaseChanges();
    void StartPhaseChange(int phaseToTrigger);
    eng::Routine TriggerPhaseRoutine(int phaseToTrigger);
    eng::Routine JumpTShirt(bool wobble);
    std::shared_ptr<eng::Tween> MoveHolderY(float y, float duration);
    eng::Routine ReportToMavroRoutine(std::function<void()> action);
    void ClearTShirtModel();

    const std::vector<eng::Ref<LevelPhase>>* CurrentLevelPhases = nullptr;
    std::vector<eng::Ref<LevelPhase>> AllPhases;
    glm::vec3 StartingTShirtHolderSize{1.0f};
    dye::ToolIntensityData StartingToolIntensityData;
    int CurrentPhaseIndex = -1;

    bool configured_ = false;
    // Counts set-ups, so a phase change of an earlier one knows it was cancelled.
    std::uint64_t setupCount_ = 0;
    // Set-ups nested in one call: a series whose levels all skip every phase would never rest.
    int setupDepth_ = 0;
    std::vector<eng::RoutineHandle> phaseChanges_;
    std::shared_ptr<eng::Tween> jump_;
};

}  // namespace dye
