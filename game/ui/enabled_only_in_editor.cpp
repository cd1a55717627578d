/*
 * Deactivates its own object in Awake, whatever the build or platform.
 */
#include "game/ui/enabled_only_in_editor.h"

#include "engine/core/object.h"

namespace dye {

void EnabledOnlyInEditor::Awake() { GetObject().SetActive(false); }

}  // namespace dye
