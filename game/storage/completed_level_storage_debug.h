#pragma once

#include <glm/vec4.hpp>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_image.h"
#include "game/storage/completed_level_template_debug.h"

namespace dye {

class CompletedLevelStorage;
class StoredLevel;
class StoredTexture;

// A development view of the gallery: one row per stored shirt, each loading in the background on its
// own, so a slow image holds up only itself.
class CompletedLevelStorageDebug : public eng::Component {
public:
    static constexpr glm::vec4 kLoadingTint{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kLoadedTint{1.0f, 1.0f, 1.0f, 1.0f};
    // An image that could not be read.
    static constexpr glm::vec4 kFailedTint{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr const char* kUnreadable = "unreadable";

    // Copied for every row, under this object.
    eng::Template<CompletedLevelTemplateDebug> Template;

protected:
    void Start() override;

private:
    eng::Routine AsyncLoad(eng::Ref<CompletedLevelTemplateDebug> row, StoredLevel* storedLevel);
    eng::Routine AsyncLoad(eng::Ref<eng::UiImage> image, StoredTexture* storedTexture);

    // Its levels live as long as it does, and it may go while a load runs.
    eng::Ref<CompletedLevelStorage> storage_;
};

}  // namespace dye
