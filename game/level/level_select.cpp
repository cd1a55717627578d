/*
 * Fills the menu with buttons and connects each to ChangeLevel, which loads the level and then
 * hides the menu. LevelController and its series must be set before Start runs, because Start
 * reads the level list from them.
 */
#include "game/level/level_select.h"

#include <cassert>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_series.h"

namespace dye {

void LevelSelect::Start() {
    assert(LevelController && LevelController->LevelSeries && ButtonTemplate && Holder &&
           "LevelSelect: controller with a series, button template, holder and level names must be set");
    for (const Level* level : LevelController->LevelSeries->GetLevels()) {
        eng::Button* button = GetScene().Instantiate(ButtonTemplate, Holder.Get());
        if (auto* label = button->GetObject().GetComponentInChildren<eng::Text>(true)) {
            label->SetText(level->Name + (level->VipClientAfterLevel ? kVipSuffix : ""));
        }
        // The listener holds a Ref, so a press after this component is gone does nothing. The
        // level is a plain pointer and must outlive the button.
        button->OnClick.AddListener([self = eng::Ref<LevelSelect>(this), level] {
            if (self) self->ChangeLevel(level);
        });
    }
}

void LevelSelect::ChangeLevel(const Level* level) {
    LevelController->LoadLevel(level);
    if (DevMenu) DevMenu->SetActive(false);
}

}  // namespace dye
