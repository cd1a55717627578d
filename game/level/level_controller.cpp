/*
 * Runs levels as a loop: SetupLevel parks the phases and calls TriggerNextPhase, which passes over
 * skipped phases and starts a hand-over routine; past the last phase, LoadNextLevel stores
 * progress and returns to SetupLevel. Awake must come before Start, which relies on the
 * configuration check and starting values taken there. A set-up may arrive while a hand-over is
 * suspended, so setupCount_ is compared after waits and after OnSkip, and a changed count ends the
 * old flow. Set-up clears the old shirt but loads neither shirt nor customer; those are separate
 * calls.
 */
#include "game/level/level_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"

namespace dye {

namespace {

nlohmann::json PhaseField(const LevelPhase& phase) { return {{"phase", std::string(phase.PhaseName())}}; }

}  // namespace

void LevelController::Awake() {
    // A controller that fails to register leaves configured_ false, so Start and LoadLevel return
    // at once.
    if (!RegisterInstance()) return;
    std::vector<LevelPhase*> found;
    GetObject().GetComponentsInChildren(found, false);
    AllPhases.assign(found.begin(), found.end());
    for (LevelPhase* phase : found) phase->SetLevelController(this);
    // Read once, before any jump moves the holder or a size override scales it. Later placements
    // start from these values, so offsets and scales don't add up from level to level.
    if (TShirtHolder) {
        StartingTShirtPosition = TShirtHolder->GetTransform().Position();
        StartingTShirtHolderSize = TShirtHolder->GetTransform().LocalScale();
    }
    if (FluidPaintTool) StartingToolIntensityData = FluidPaintTool->ToolIntensityData;
    configured_ = CheckConfiguration();
}

// Collects the missing names into one message instead of stopping at the first. It needs AllPhases
// filled, because a listed phase counts only if Awake found it; a null entry fails too, while an
// empty list passes.
bool LevelController::CheckConfiguration() const {
    std::string missing;
    auto require = [&missing](bool present, const char* name) {
        // The separator goes in front of each name but the first: with only ProgressStore and Sdk
        // unset, the text is "ProgressStore, Sdk".
        if (!present) missing += missing.empty() ? name : std::string(", ") + name;
    };
    require(LevelSeries != nullptr && !LevelSeries->GetLevels().empty(), "LevelSeries (with a level)");
    require(ProgressStore != nullptr, "ProgressStore");
    require(Sdk != nullptr, "Sdk");
    require(ConfirmationPopup != nullptr, "ConfirmationPopup");
    require(static_cast<bool>(TShirtHolder), "TShirtHolder");
    require(static_cast<bool>(GirlHolder), "GirlHolder");
    bool ok = missing.empty();
    if (!ok) eng::Log::Error("LevelController on '" + Name() + "' is missing " + missing + "; no level is set up");
    auto checkList = [&](const std::vector<eng::Ref<LevelPhase>>& list, const char* listName) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] && std::find(AllPhases.begin(), AllPhases.end(), list[i]) != AllPhases.end()) continue;
            eng::Log::Error("LevelController on '" + Name() + "': " + listName + "[" + std::to_string(i) +
                            "] is not an active phase under the controller; no level is set up");
            ok = false;
        }
    };
    checkList(Phases, "Phases");
    checkList(VipPhases, "VipPhases");
    return ok;
}

void LevelController::Start() {
    if (!configured_) return;
    ClearAllGirlModels(nullptr);
    if (StartLevel) {
        SetupLevel(*StartLevel, false, false);
        return;
    }
    // -1 is accepted and stands for no completed level. With 10 levels, -1 to 9 pass; a stored 10
    // is rejected and play goes on as from -1.
    int lastCompleted = ProgressStore->ReadLastCompletedLevelLevelIndex();
    const int levelCount = static_cast<int>(LevelSeries->GetLevels().size());
    if (lastCompleted < -1 || lastCompleted >= levelCount) {
        ProgressStore->RejectLastCompletedLevelIndex("holds " + std::to_string(lastCompleted) +
                                                     ", which is not one of the series' " + std::to_string(levelCount) +
                                                     " levels");
        lastCompleted = -1;
    }
    SetupLevel(LevelSeries->GetGlobalNextLevelIndex(lastCompleted), false, false);
}

void LevelController::LoadLevel(const Level* level) {
    if (!configured_) return;
    const int index = LevelSeries->GetGlobalLevelIndex(level);
    if (index < 0) {
        eng::Log::Error("LoadLevel: that level is not in the series");
        return;
    }
    SetupLevel(index, false, false);
}

void LevelController::RestartLevel() {
    if (CurrentLevel) SetupLevel(GetCurrentGlobalLevelIndex(), false, true);
}

void LevelController::RestartLevelOutOfGameplay() {
    if (CurrentLevel) SetupLevel(GetCurrentGlobalLevelIndex(), false, false);
}

int LevelController::GetIndexOfNextLevel() { return LevelSeries->GetGlobalNextLevelIndex(CurrentLevel); }

void LevelController::SetupLevel(int levelToLoadIndex, bool isVip, bool isRestart) {
    // Each level can be set up twice, as normal and as VIP, so one pass over the series nests at
    // most twice its length. With 3 levels the limit is 2 * 3 + 2 = 8: eight nested set-ups run
    // and a ninth is refused.
    const int limit = 2 * static_cast<int>(LevelSeries->GetLevels().size()) + 2;
    if (setupDepth_ >= limit) {
        eng::Log::Error("Level " + std::to_string(levelToLoadIndex) +
                        " not set up: no phase of the levels before it could be entered");
        return;
    }
    ++setupDepth_;
    // Old hand-overs are stopped before the phase list and level change under them.
    CancelPhaseChanges();
    if (isRestart) ClearAllGirlModels(nullptr);
    IsVip = isVip;
    CurrentLevelPhases = isVip ? &VipPhases : &Phases;
    ClearTShirtModel();
    // The last level's shirt goes at the end of this frame, between two screens.
    GetScene().GetSystem().ReleaseFreeMemory();
    CurrentLevel = LevelSeries->GetLevel(levelToLoadIndex);
    // Keeps the address of the day that GetDay returns, so that day must stay in place until the
    // next set-up.
    CurrentDay = &LevelSeries->GetDay(levelToLoadIndex);
    GetScene().GetTrace().Write("level_setup", {{"level", levelToLoadIndex}, {"vip", isVip}, {"restart", isRestart}});
    if (FluidPaintTool) {
        // Always from the starting data, and by the level's own model, also in its VIP variant.
        const TShirtTemplate* model = CurrentLevel->Model;
        FluidPaintTool->ToolIntensityData =
            IntensityOverride && model ? IntensityOverride->OverrideIntensity(model->OutfitInventoryItem,
                                                                              model->TieInventoryItem, StartingToolIntensityData)
                                       : StartingToolIntensityData;
    }
    // If every phase skips, this call reaches SetupLevel again through TriggerNextPhase and
    // LoadNextLevel. The depth is therefore lowered only after it returns, and is back at 0 once
    // the whole chain has unwound.
    Reset(isRestart);
    --setupDepth_;
}

void LevelController::Reset(bool restart) {
    // At -1 the search starts at entry 0 and GetCurrentPhase gives null, so the first hand-over
    // has no leaving phase.
    CurrentPhaseIndex = -1;
    // Goes through both variants' phases, not just the current list, since a phase of the other
    // variant may still be in view.
    for (const eng::Ref<LevelPhase>& phase : AllPhases) {
        if (!phase) continue;
        phase->Reset(PhaseDistanceFromOutOfScreen);
        phase->Disable();
    }
    // Must precede TriggerNextPhase, which may mark skipped phases as completed straight away.
    if (LevelPhaseProgress) LevelPhaseProgress->Setup(*CurrentLevelPhases);
    TriggerNextPhase(restart, true);
}

void LevelController::CancelPhaseChanges() {
    // Stopping the routines isn't enough: a set-up can be called from inside OnSkip, and the
    // TriggerNextPhase further up the stack only learns of it from the changed count.
    ++setupCount_;
    for (eng::RoutineHandle handle : phaseChanges_) StopRoutine(handle);
    phaseChanges_.clear();
    // Completed, so a shirt caught mid-air lands back where it started.
    if (jump_) jump_->Kill(true);
    jump_.reset();
}

// Looks for the first phase after the current one that doesn't skip. In a list of five with index
// 1 current, if entry 2 skips, the change goes to 3; if 2, 3 and 4 all skip, next reaches 5 and
// the level is over. CurrentPhaseIndex stays put until the routine has awaited OnExit, so a second
// call before then would pick the same phase again; hence one call per entry.
void LevelController::TriggerNextPhase(bool restart, bool checkVip) {
    if (!CurrentLevelPhases) {
        eng::Log::Error("TriggerNextPhase: no level is set up");
        return;
    }
    const std::uint64_t setup = setupCount_;
    const std::vector<eng::Ref<LevelPhase>>& phases = *CurrentLevelPhases;
    const int count = static_cast<int>(phases.size());
    int next = CurrentPhaseIndex + 1;
    // A phase whose object is gone is passed over like one that skips, without its handler.
    for (; next < count; ++next) {
        LevelPhase* phase = phases[next].Get();
        if (phase && !phase->ShouldSkip(restart)) break;
        if (!phase) continue;
        GetScene().GetTrace().Write("phase_skip", PhaseField(*phase));
        phase->OnSkip();
        // OnSkip may have set up a level. Going on would start a phase from the old search in the
        // new level.
        if (setup != setupCount_) return;
        if (LevelPhaseProgress) LevelPhaseProgress->SetCompleted(phase);
    }
    if (next < count) {
        StartPhaseChange(next);
        return;
    }
    eng::Log::Info("Reached the end, gonna start next level");
    LoadNextLevel(checkVip);
}

void LevelController::StartPhaseChange(int phaseToTrigger) {
    eng::RoutineRunner& routines = GetScene().Routines();
    // Drops the handles of finished changes, so the list holds just what CancelPhaseChanges may
    // still have to stop.
    std::erase_if(phaseChanges_, [&routines](eng::RoutineHandle handle) { return !routines.IsRunning(handle); });
    const eng::RoutineHandle handle = StartRoutine(TriggerPhaseRoutine(phaseToTrigger));
    // The routine may already be over when StartRoutine returns, and then there is nothing to
    // cancel.
    if (handle.Valid() && routines.IsRunning(handle)) phaseChanges_.push_back(handle);
}

eng::Routine LevelController::TriggerPhaseRoutine(int phaseToTrigger) {
    const std::uint64_t setup = setupCount_;
    // Both phases are looked up before the first wait, because a set-up may switch the list and
    // index meanwhile. They are held as Refs and tested again after each wait, since their objects
    // can be destroyed during it.
    const eng::Ref<LevelPhase> entering = (*CurrentLevelPhases)[phaseToTrigger];
    const eng::Ref<LevelPhase> leaving = GetCurrentPhase();
    // The entering phase's flag sets both moves, the leaving one's too.
    const bool instant = entering && entering->InstantEnterTransition;
    const float disappearDuration = instant ? 0.0f : PhaseDisappearDuration;
    const float appearDuration = instant ? 0.0f : PhaseAppearDuration;

    std::vector<eng::Routine> moves;
    if (leaving) {
        // The leaving phase finishes OnExit while still in place; no slide starts before that.
        co_await leaving->OnExit();
        if (setup != setupCount_ || !leaving) co_return;
        GetScene().GetTrace().Write("phase_exit", PhaseField(*leaving));
        moves.push_back(leaving->MoveOutOfFocus(disappearDuration, PhaseDistanceFromOutOfScreen));
    }
    if (!entering) co_return;
    // From here GetCurrentPhase answers with the entering phase, so the back button already
    // follows its rules while it slides in.
    CurrentPhaseIndex = phaseToTrigger;
    GetScene().GetTrace().Write("phase_enter", PhaseField(*entering));
    entering->Enable();
    moves.push_back(entering->MoveToFocus(appearDuration));
    // Without a leaving phase there is no jump, so the first phase entered after a set-up never
    // causes one.
    if (leaving && !instant && !entering->DontJump) moves.push_back(JumpTShirt(!entering->DontWobble));
    if (entering->EnterSound) entering->EnterSound->Play();
    // Resumes when the longest move ends. By default the jump takes 0.18 + 0.22 = 0.40 s and the
    // slide out 0.4 s, so the 0.5 s slide in sets the pace.
    co_await eng::WhenAll(std::move(moves));
    if (setup != setupCount_ || !entering) co_return;

    if (leaving) {
        if (LevelPhaseProgress) LevelPhaseProgress->SetCompleted(leaving.Get());
        // Disabled only now, so that it stays visible while sliding out.
        leaving->Disable();
    }
    if (LevelPhaseProgress) LevelPhaseProgress->SetCurrent(entering.Get());
    co_await entering->OnEnter();
    if (setup != setupCount_ || !entering) co_return;
    entering->HasEnteredPhase = true;
}

eng::Routine LevelController::JumpTShirt(bool wobble) {
    auto sequence = GetScene().Tweens().CreateSequence();
    sequence->Append(MoveHolderY(TShirtJumpY, TShirtJumpUpDuration));
    // Comes down to the starting height, not to where the jump began, so repeated jumps can't
    // drift.
    sequence->Append(MoveHolderY(StartingTShirtPosition.y, TShirtJumpDownDuration));
    // Kept so that CancelPhaseChanges can complete the jump.
    jump_ = sequence;
    co_await sequence;
    // Tested after landing, as the shirt may have gone during the jump. Without a shirt, the sound
    // and haptic are left out as well.
    if (!TShirtController || !wobble) co_return;
    if (TShirtController->TShirtAnimator) TShirtController->TShirtAnimator->SetTrigger("Wobble");
    if (LandingSound) LandingSound->Play();
    if (TShirtJumpHaptic) TShirtJumpHaptic->Play();
}

// The lambdas hold a Ref, so a holder destroyed mid-tween reads as 0 and is no longer written.
// Each step reads the full position and replaces y alone, keeping x and z.
std::shared_ptr<eng::Tween> LevelController::MoveHolderY(float y, float duration) {
    const eng::Ref<eng::Object> holder = TShirtHolder;
    auto tween = GetScene().Tweens().To<float>(
        [holder] { return holder ? holder->GetTransform().Position().y : 0.0f; },
        [holder](const float& value) {
            if (!holder) return;
            eng::Transform& transform = holder->GetTransform();
            glm::vec3 position = transform.Position();
            position.y = value;
            transform.SetPosition(position);
        },
        y, duration);
    if (holder) tween->SetTarget(&holder->GetTransform());
    return tween;
}

void LevelController::LoadNextLevel(bool checkVip) {
    if (!CurrentLevel) return;
    const int index = GetCurrentGlobalLevelIndex();
    // Stored before the next set-up replaces CurrentLevel. A VIP variant shares its level's index:
    // after level 4 with a VIP customer, 4 is stored, the VIP variant of 4 is played, and 4 is
    // stored again before moving on.
    ProgressStore->SaveLastCompletedLevelIndex(index);
    // A VIP level is never followed by another, whatever its last phase asks.
    if (checkVip && !IsVip && CurrentLevel->VipClientAfterLevel && Sdk->IsRewardAdReady()) {
        SetupLevel(index, true, false);
    } else {
        SetupLevel(GetIndexOfNextLevel(), false, false);
    }
}

int LevelController::GetCurrentGlobalLevelIndex() {
    return CurrentLevel ? LevelSeries->GetGlobalLevelIndex(CurrentLevel) : -1;
}

int LevelController::GetDisplayableCurrentDay() {
    if (!CurrentLevel) return 1;
    const int dayIndex = LevelSeries->GetDayIndex(GetCurrentGlobalLevelIndex());
    // Counts the shown days before the current one, plus one. If the current day has index 3 and
    // day 1 is hidden, days 0 and 2 count and the result is 3. The current day's own flag isn't
    // consulted.
    int shown = 1;
    for (int day = 0; day < dayIndex; ++day) {
        if (!LevelSeries->Days[static_cast<std::size_t>(day)].DontShowDayUI) ++shown;
    }
    return shown;
}

int LevelController::GetCurrentLevelInDayIndex() {
    return CurrentLevel ? LevelSeries->GetLevelIndexInDay(GetCurrentGlobalLevelIndex()) : 0;
}

LevelPhase* LevelController::GetCurrentPhase() const {
    if (!CurrentLevelPhases || CurrentPhaseIndex < 0) return nullptr;
    return (*CurrentLevelPhases)[static_cast<std::size_t>(CurrentPhaseIndex)].Get();
}

// Has to run while the shirt model exists, since the next set-up destroys it.
void LevelController::WearShirtOnGirl() {
    if (!GirlController || !TShirtController) {
        eng::Log::Error("WearShirtOnGirl: no customer or no T-shirt model is loaded");
        return;
    }
    GirlController->WearShirt(TShirtController->OutfitInventoryItem, TShirtController->GetFluidTexture(),
                              TShirtController->OverlayTexture);
}

void LevelController::ShowRateUsPopupIfApplicable() {
    if (!configured_ || RateUsDialogLevel <= 0) return;
    // Turns the 0-based index into a level number: RateUsDialogLevel 5 matches index 4. With no
    // level the sum is 0, which the test above has already ruled out.
    if (GetCurrentGlobalLevelIndex() + 1 == RateUsDialogLevel) Sdk->ShowRateUsPopup();
}

void LevelController::HandleAndroidBackButton() {
    LevelPhase* phase = GetCurrentPhase();
    if (!phase || !phase->ShouldHandleAndroirBackButton()) return;
    // The popup keeps the action until a button is pressed, so the action holds a Ref and does
    // nothing if the controller has gone by then.
    const eng::Ref<LevelController> self(this);
    const char* message = kQuitLevelMessage;
    std::function<void()> action = [self] {
        if (self) self->RestartLevelOutOfGameplay();
    };
    // A phase that quits the game takes precedence over the VIP question, even in a VIP level.
    if (phase->DoesAndroidBackQuitGame()) {
        message = kQuitGameMessage;
        action = [self] {
            if (self) self->GetScene().GetSystem().Quit();
        };
    } else if (IsVip) {
        message = kSkipVipLevelMessage;
        action = [self] {
            // Skipping still counts the level as completed; false rules out a VIP variant, so the
            // next level follows.
            if (self) self->LoadNextLevel(false);
        };
    }
    ConfirmationPopup->SetMessage(message)
        .SetPositiveButton("Yes", std::move(action))
        .SetNegativeButton("No", nullptr)
        .SetCancelable(true)
        .Show();
}

void LevelController::LoadNewTShirtModel(const TShirtTemplate& modelToLoad) {
    if (!TShirtHolder) return;
    eng::Transform& holder = TShirtHolder->GetTransform();
    holder.SetPosition(StartingTShirtPosition);
    holder.SetLocalScale(TShirtSizeOverride ? TShirtSizeOverride->OverrideSize(modelToLoad.OutfitInventoryItem,
                                                                                 modelToLoad.TieInventoryItem,
                                                                                 StartingTShirtHolderSize)
                                            : StartingTShirtHolderSize);
    // An empty Build or a failed instantiation both end as null. TShirtController then keeps its
    // earlier value and no event is raised.
    dye::TShirtController* shirt = modelToLoad.Build ? GetScene().Instantiate(modelToLoad.Build, TShirtHolder.Get()) : nullptr;
    if (!shirt) {
        eng::Log::Error("No T-shirt model could be built for outfit '" + modelToLoad.OutfitInventoryItem + "' and tie '" +
                        modelToLoad.TieInventoryItem + "'");
        return;
    }
    // Set before the event, so that listeners asking for the shirt get the new one.
    TShirtController = shirt;
    OnTShirtInstantiated.Invoke();
}

void LevelController::ClearTShirtModel() {
    if (!TShirtHolder) return;
    // A copy of the list is walked, so destroying children can't disturb the loop. Children
    // without a TShirtController stay.
    const std::vector<eng::Object*> children = TShirtHolder->Children();
    for (eng::Object* child : children) {
        if (child->GetComponent<dye::TShirtController>()) GetScene().Destroy(child);
    }
}

void LevelController::LoadNewGirlModel() {
    if (!CurrentLevel || !GirlHolder) return;
    const eng::Template<dye::GirlController>* girl = IsVip ? CurrentLevel->VipGirl : CurrentLevel->Girl;
    // Covers both a level that names no customer and a template that is empty. On failure
    // GirlController isn't changed.
    dye::GirlController* instance = girl && *girl ? GetScene().Instantiate(*girl, GirlHolder.Get()) : nullptr;
    if (!instance) {
        eng::Log::Error(std::string("No ") + (IsVip ? "VIP customer" : "customer") + " model could be built for level " +
                        std::to_string(GetCurrentGlobalLevelIndex()));
        return;
    }
    GirlController = instance;
}

void LevelController::ClearAllGirlModels(const dye::GirlController* girlControllerToNotDestroy) {
    if (!GirlHolder) return;
    const std::vector<eng::Object*> children = GirlHolder->Children();
    for (eng::Object* child : children) {
        const auto* girl = child->GetComponent<dye::GirlController>();
        if (girl && girl != girlControllerToNotDestroy) GetScene().Destroy(child);
    }
}

void LevelController::ReportMissionStarted(int startedLevelIndex) {
    // The index is captured by value because the report may wait while the level moves on; index 0
    // is sent as mission 1. These routines aren't in phaseChanges_, so a new set-up doesn't cancel
    // a waiting report.
    StartRoutine(ReportToMavroRoutine([this, startedLevelIndex] { Sdk->MissionStarted(startedLevelIndex + 1, {}); }));
}

void LevelController::ReportMissionCompleted(int completedLevelIndex) {
    StartRoutine(ReportToMavroRoutine([this, completedLevelIndex] { Sdk->MissionCompleted(completedLevelIndex + 1, {}); }));
}

void LevelController::ReportToolsCollectionOpened() {
    StartRoutine(ReportToMavroRoutine([this] { Sdk->LogCustomEvent("ui_interaction", {{"button_name", "tools_menu"}}); }));
}

// Takes the action by value so that the suspended routine owns it; a reference could outlive the
// caller's temporary. The wait also covers a null Sdk, which lets the actions use it untested.
eng::Routine LevelController::ReportToMavroRoutine(std::function<void()> action) {
    co_await eng::WaitUntil([this] { return Sdk && Sdk->IsCoreInitialized(); });
    action();
}

}  // namespace dye
