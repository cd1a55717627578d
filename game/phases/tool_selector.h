#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/inventory/paint_tool_data.h"
#include "game/ui/button_strip.h"
#include "game/ui/level_controls.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/tool_button.h"

namespace dye {

class ILevelHost;

// The scrolling row of dye buttons at the bottom of the paint phase. For each level it lists the
// unlocked dyes with the level's required colours first, picks the first, and slides in from
// below; a tap picks that dye, tints the bottle and centres the button. The first drop of dye
// brings in the level controls. Its own rectangle is the scroll view's viewport.
class ToolSelector : public eng::Component {
public:
    float ToolsAppearDuration = 0.0f;
    float ToolsDisappearDuration = 0.0f;
    eng::Ease ToolAppearEase = eng::Ease::OutQuad;
    // Seconds of the scroll that centres a chosen button.
    float ScrollDuration = 0.0f;
    // Set before the object wakes.
    eng::Ref<dye::FluidPaintTool> PaintTool;
    // Whose level's required colours come first.
    eng::Ref<dye::ILevelHost> LevelController;
    eng::Ref<eng::RectTransform> ToolsHolder;
    eng::Ref<eng::ScrollRect> ScrollArea;
    eng::Ref<dye::LevelControls> Controls;
    eng::Template<ToolButton> ToolButtonTemplate;
    // Raised when the player taps a dye button, after the dye is chosen.
    eng::Event<> ToolSelected;

    // Wipes the painting and builds the row for the current level: its required colours first
    // in the level's order (offered whether unlocked or not), then the other unlocked dyes.
    eng::Routine SetupTools();
    // Hides the level controls, slides the row out and removes its buttons.
    eng::Routine ClearTools();
    // No buttons, the row below the screen and the controls hidden, at once.
    void Reset();
    // The buttons drawn opaque or invisible, now and when the row is next built.
    void ToggleOnOff(bool on);

    // The buttons of the current row in dye order, and the chosen dye (null for none).
    const std::vector<eng::Ref<ToolButton>>& GetButtons() const { return ButtonsForAvailableTools; }
    const PaintToolData* GetSelectedTool() const { return SelectedTool; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearCurrentButtons();
    eng::Routine SetTools(std::vector<const PaintToolData*> tools);
    void SelectTool(const PaintToolData* toolToSelect);
    void PreselectFirstAvailableTool();
    void OnPaint();

    ButtonStrip strip_;

    std::vector<const PaintToolData*> AvailableTools;
    std::vector<eng::Ref<ToolButton>> ButtonsForAvailableTools;
    const PaintToolData* SelectedTool = nullptr;
    float ToolsInitialYPosition = 0.0f;
    eng::Ref<eng::RectTransform> SelectorRect;
    bool AlphaOn = true;

    eng::Event<>::ListenerId paintListener_ = 0;
    // The controls were called in for the current row; later drops need not call them again.
    bool controlsCalled_ = false;
};

}  // namespace dye
