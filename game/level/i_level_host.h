#pragma once

#include "engine/core/event.h"
#include "game/workshop/i_crafting_host.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class GirlController;
class ISdkFacade;
class Level;
class LevelDay;
class LevelPhase;
class LevelSeries;
struct TShirtTemplate;

// What a phase may ask of the level it belongs to, on top of what the crafting tools may ask.
class ILevelHost : public ICraftingHost {
public:
    // The level being played; null before the first set-up.
    virtual const dye::Level* GetCurrentLevel() const = 0;
    // Null until a phase is current.
    virtual dye::LevelPhase* GetCurrentPhase() const = 0;
    // The publisher SDK's façade; null when the scene has none.
    virtual dye::ISdkFacade* GetSdk() const = 0;
    // Seconds of a phase's slide out of view, and how far it slides.
    virtual float GetPhaseDisappearDuration() const = 0;
    virtual float GetPhaseDistanceFromOutOfScreen() const = 0;
    // Places the shirt holder back, sizes it for the model and adds the model.
    virtual void LoadNewTShirtModel(const dye::TShirtTemplate& modelToLoad) = 0;
    // Raised after a new shirt model is in place.
    virtual eng::Event<>& GetOnTShirtInstantiated() = 0;

    // The customers: the one most recently loaded (null when none or gone), loading the level's
    // (its VIP in a VIP level) and removing all but one.
    virtual dye::GirlController* GetGirlController() const = 0;
    virtual void LoadNewGirlModel() = 0;
    virtual void ClearAllGirlModels(const dye::GirlController* girlControllerToNotDestroy) = 0;
    virtual bool GetIsVip() const = 0;
    virtual int GetCurrentGlobalLevelIndex() = 0;
    // 1-based; days without day screens are not counted.
    virtual int GetDisplayableCurrentDay() = 0;
    // Sent once the SDK reports itself initialised.
    virtual void ReportMissionStarted(int startedLevelIndex) = 0;
    virtual void ReportMissionCompleted(int completedLevelIndex) = 0;

    // Where the level stands in the series; the day is null before the first set-up.
    virtual dye::LevelSeries* GetLevelSeries() const = 0;
    virtual const dye::LevelDay* GetCurrentDay() const = 0;
    virtual int GetCurrentLevelInDayIndex() = 0;
    virtual eng::Object* GetGirlHolder() const = 0;

    // The end of a level: she puts on the finished shirt, a rating may be asked for, the level is
    // played again, or stored as completed and left for the next (or its VIP variant).
    virtual void WearShirtOnGirl() = 0;
    virtual void ShowRateUsPopupIfApplicable() = 0;
    virtual void RestartLevel() = 0;
    virtual void LoadNextLevel(bool checkVip) = 0;
};

}  // namespace dye
