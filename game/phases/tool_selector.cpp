/*
 * Builds and runs the row of dye buttons. SetupTools clears the old row and the painting, orders
 * the dyes, then SetTools creates the buttons, preselects the first dye and slides the row in;
 * ClearTools reverses this. AvailableTools and ButtonsForAvailableTools are parallel lists, and
 * SelectTool uses them to highlight and centre the chosen button while giving its colour to the
 * paint tool.
 */
#include "game/phases/tool_selector.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/routine/waits.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/i_level_host.h"
#include "game/level/level.h"

namespace dye {
namespace {

// Searches all the inventory's dyes, not just the unlocked ones, which is how a locked dye can
// still be offered. Null when there is no dye list, no matching id, or no tool data for the match.
const PaintToolData* FindRequiredTool(const TieDyeInventory& inventory, const std::string& dyeId) {
    if (!inventory.Dyes) return nullptr;
    for (const DyeInventoryItem* dye : inventory.Dyes->Items) {
        if (dye && dye->UniqueId == dyeId) return inventory.GetPaintToolDataForDyeItem(dye);
    }
    return nullptr;
}

// The unlocked dyes, with the level's required ones moved (or added) to the front in its order.
std::vector<const PaintToolData*> OrderTools(const TieDyeInventory& inventory, const Level* level) {
    std::vector<const PaintToolData*> tools = inventory.GetUnlockedTools();
    if (!level) return tools;
    std::size_t placed = 0;
    // The first `placed` entries are the required dyes handled so far. With A, B, C unlocked and
    // C, D, C required: C moves to the front (C, A, B), D is inserted second (C, D, A, B), and the
    // second C is skipped.
    for (const std::string& dyeId : level->RequiredColors) {
        const PaintToolData* required = FindRequiredTool(inventory, dyeId);
        if (!required) {
            eng::Log::Error("Level '" + level->Name + "' requires dye '" + dyeId + "', which has no colour record");
            continue;
        }
        // Worked out afresh on each pass, because the erase and insert below invalidate iterators
        // into the vector.
        const auto front = tools.begin() + static_cast<std::ptrdiff_t>(placed);
        // Named twice by the level: it already leads the row.
        if (std::find(tools.begin(), front, required) != front) continue;
        tools.erase(std::remove(front, tools.end(), required), tools.end());
        tools.insert(tools.begin() + static_cast<std::ptrdiff_t>(placed), required);
        ++placed;
    }
    return tools;
}

}  // namespace

void ToolSelector::Awake() {
    SelectorRect = GetObject().GetComponent<eng::RectTransform>();
    // The resting height is taken before any slide moves the row; SetTools later slides back to
    // it.
    if (SelectorRect) ToolsInitialYPosition = SelectorRect->AnchoredPosition.y;
    if (!SelectorRect || !ToolsHolder || !ScrollArea || !PaintTool) {
        eng::Log::Error("ToolSelector on '" + Name() + "' needs its rectangle, ToolsHolder, ScrollArea and PaintTool");
    }
    if (PaintTool) {
        paintListener_ = PaintTool->OnPaint.AddListener([self = eng::Ref<ToolSelector>(this)] {
            if (self) self->OnPaint();
        });
    }
}

void ToolSelector::OnDestroy() {
    if (PaintTool) PaintTool->OnPaint.RemoveListener(paintListener_);
    strip_.KillTweens();
}

void ToolSelector::OnPaint() {
    // Every drop asks for the controls; once they are on their way, asking again changes nothing.
    if (!Controls || controlsCalled_) return;
    // Set before the routine starts, so drops that fall while the controls are still appearing do
    // not start it again. ClearCurrentButtons resets it for the next row.
    controlsCalled_ = true;
    Controls->StartRoutine(Controls->ShowRoutine(true));
}

eng::Routine ToolSelector::SetupTools() {
    ClearCurrentButtons();
    if (PaintTool) PaintTool->Clear();
    std::vector<const PaintToolData*> tools;
    if (const TieDyeInventory* inventory = TieDyeInventory::TieInstance(GetScene())) {
        tools = OrderTools(*inventory, LevelController ? LevelController->GetCurrentLevel() : nullptr);
    } else {
        eng::Log::Error("ToolSelector on '" + Name() + "': no inventory in the scene, the row stays empty");
    }
    co_await SetTools(std::move(tools));
}

eng::Routine ToolSelector::ClearTools() {
    if (Controls) co_await Controls->HideRoutine(false);
    // Slides down to minus the row's own height: a row 200 units tall ends at y = -200. The
    // buttons are removed only afterwards, so they stay visible on the way out.
    if (SelectorRect) co_await strip_.SlideY(GetScene(), SelectorRect, -SelectorRect->Size().y, ToolsDisappearDuration);
    ClearCurrentButtons();
}

void ToolSelector::Reset() {
    ClearCurrentButtons();
    if (Controls) Controls->InstantHide();
}

void ToolSelector::ToggleOnOff(bool on) {
    AlphaOn = on;
    for (const eng::Ref<ToolButton>& button : ButtonsForAvailableTools) {
        if (button) button->SetAlpha(on ? 1.0f : 0.0f);
    }
}

void ToolSelector::ClearCurrentButtons() {
    AvailableTools.clear();
    ButtonsForAvailableTools.clear();
    SelectedTool = nullptr;
    strip_.Clear(GetScene(), SelectorRect.Get(), ToolsHolder.Get(), ScrollArea.Get());
    controlsCalled_ = false;
}

eng::Routine ToolSelector::SetTools(std::vector<const PaintToolData*> tools) {
    AvailableTools = std::move(tools);
    // One slot per dye, filled by index. A null dye leaves its slot empty instead of shifting the
    // later buttons out of step with AvailableTools.
    ButtonsForAvailableTools.assign(AvailableTools.size(), eng::Ref<ToolButton>());
    if (!ToolButtonTemplate && !AvailableTools.empty()) {
        eng::Log::Error("ToolSelector on '" + Name() + "' has no ToolButtonTemplate; the row stays empty");
    }
    for (std::size_t i = 0; i < AvailableTools.size() && ToolButtonTemplate && ToolsHolder; ++i) {
        const PaintToolData* tool = AvailableTools[i];
        if (!tool) continue;
        ToolButton* button = GetScene().Instantiate(ToolButtonTemplate, &ToolsHolder->GetObject());
        // ToolSelected is raised here and not in SelectTool, so the automatic preselection does
        // not count as a tap.
        button->Setup(*tool, [self = eng::Ref<ToolSelector>(this), tool] {
            if (!self) return;
            self->SelectTool(tool);
            self->ToolSelected.Invoke();
        });
        ButtonsForAvailableTools[i] = button;
    }
    // New buttons take on the last requested visibility, even if ToggleOnOff was called while no
    // row existed.
    ToggleOnOff(AlphaOn);
    // The layout places the new buttons during the next frame.
    co_await eng::NextFrame();
    // A wider row starts at its left end once the layout has sized it.
    if (ScrollArea) ScrollArea->SetHorizontalNormalizedPosition(0.0f);
    PreselectFirstAvailableTool();
    if (SelectorRect) {
        auto slide = strip_.SlideY(GetScene(), SelectorRect, ToolsInitialYPosition, ToolsAppearDuration);
        slide->SetEase(ToolAppearEase);
        co_await slide;
    }
}

void ToolSelector::PreselectFirstAvailableTool() {
    if (!AvailableTools.empty() && AvailableTools.front()) SelectTool(AvailableTools.front());
}

void ToolSelector::SelectTool(const PaintToolData* toolToSelect) {
    SelectedTool = toolToSelect;
    if (PaintTool && toolToSelect) PaintTool->SetColor(toolToSelect->ColorToPaint);
    const ToolButton* selected = ButtonStrip::ShowChosen(AvailableTools, ButtonsForAvailableTools, SelectedTool);
    // With no button for the choice, a null target is passed on to the strip.
    strip_.Centre(GetScene(), SelectorRect.Get(), ToolsHolder.Get(), ScrollArea, selected ? &selected->GetObject() : nullptr,
                  ScrollDuration);
}

}  // namespace dye
