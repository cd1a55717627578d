#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "engine/routine/waits.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace dye {

class AndroidBackButtonHandler;
class IConfirmationPopup;
class ILevelHost;
class InputBlocker;
class SoundPlay;
class Zoomable;

// The shop screen: moves the camera to the shop corner (the Zoomable on its own object) and shows
// the boards. Opened during play it has a back button and closes with the back key, flashing white
// both ways; opened at the start of a day it has a start-new-day button instead, and the back key
// asks whether to quit. Opening and closing cut each other's camera move short.
class ShopUI : public eng::Component {
public:
    static constexpr std::string_view kDayStartPhaseName = "DayStartPhase";

    float ShopOpenCloseDuration = 0.0f;
    eng::Ref<ILevelHost> LevelController;
    eng::Ref<eng::Object> ShopUIObject;
    std::vector<eng::Ref<eng::Object>> ObjectsToHideWhenShowingShop;
    // Shown while the shop is open (the money), given back their own flag when it closes.
    std::vector<eng::Ref<eng::Object>> ObjectsToShowWhenShowingShop;
    eng::Ref<eng::Object> BackButton;
    eng::Ref<eng::Object> StartNewDayButton;
    // "Day {0}".
    eng::Ref<eng::Text> NewDayText;
    eng::Ref<SoundPlay> SwooshSound;
    // Enabled only while the shop is open; its action is the scene's to bind to HandleAndroidBackButton.
    eng::Ref<dye::AndroidBackButtonHandler> AndroidBackButtonHandler;
    eng::Ref<dye::InputBlocker> InputBlocker;
    IConfirmationPopup* ConfirmationPopup = nullptr;

    void OpenShop(bool showStartNewDay);
    void CloseShop();
    void StartNewDay();
    void HandleAndroidBackButton();

    bool IsShown() const { return Shown; }
    bool IsShowingStartNewDay() const { return ShowStartNewDay; }

protected:
    void Awake() override;

private:
    ZoomData RecordCamera() const;
    void StopMoves();
    eng::Routine OpenRoutine();
    eng::Routine CloseRoutine();

    eng::Ref<Zoomable> zoomable_;
    ZoomData ZoomBeforeShop;
    bool WhiteOut = false;
    // Each hidden object's own active flag from before the shop opened.
    std::vector<std::pair<eng::Ref<eng::Object>, bool>> StateOfObjectsToHideBeforeShowingShop;
    std::vector<std::pair<eng::Ref<eng::Object>, bool>> stateOfObjectsToShow_;
    bool Shown = false;
    bool ShowStartNewDay = false;
    eng::RoutineHandle move_;
};

}  // namespace dye
