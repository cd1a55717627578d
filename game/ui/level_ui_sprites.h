#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

// The artwork of the level controls and the hints, drawn on the CPU once and shared. Sizes are
// canvas units of the reference screen; every sprite carries its own colours (images stay white).
class LevelUiSprites {
public:
    LevelUiSprites() = delete;

    // A round green button with a white tick, on a soft shadow.
    static std::shared_ptr<eng::Sprite> ConfirmButton(float diameter);
    // A round coral button with a white turning arrow, on a soft shadow.
    static std::shared_ptr<eng::Sprite> ResetButton(float diameter);
    // A pointing hand, the index finger up and its tip at the top centre: white with an ink
    // outline and a soft shadow. Width is two thirds of the height.
    static std::shared_ptr<eng::Sprite> Hand(float height);
    // A white ring for the ripple of a tap.
    static std::shared_ptr<eng::Sprite> TapRing(float diameter);
    // A round orange button with a white cog, on a soft shadow.
    static std::shared_ptr<eng::Sprite> SettingsButton(float diameter);
    // A round coral button with a white cross, on a soft shadow.
    static std::shared_ptr<eng::Sprite> CloseButton(float diameter);
    // An on/off switch: a green track with the white knob on the right, or a pale track with it
    // on the left. The height is the knob's diameter.
    static std::shared_ptr<eng::Sprite> Switch(glm::vec2 size, bool on);
};

}  // namespace dye
