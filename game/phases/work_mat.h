#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Tween;
}  // namespace eng

namespace dye {

class ILevelHost;
class WashPhase;

// The work mat is also the lid of the sink in the table: it slides off the opening while the wash
// is the current phase and back over it otherwise. It comes back only after the level
// controller's phase disappear time, once the tub has slid away under it.
class WorkMat : public eng::Component {
public:
    eng::Ref<dye::ILevelHost> LevelController;
    eng::Ref<dye::WashPhase> WashPhase;
    // Local positions of the mat over the opening and pushed off it.
    glm::vec3 CoveringPosition{0.0f};
    glm::vec3 AwayPosition{0.0f};
    // Seconds of each slide.
    float SlideDuration = 0.4f;

    // Whether the mat is (or is on its way) off the opening.
    bool IsAway() const { return away_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool WantsAway() const;
    void KillSlide();

    bool away_ = false;
    std::shared_ptr<eng::Tween> slide_;
};

}  // namespace dye
