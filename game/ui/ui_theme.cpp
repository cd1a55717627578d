/*
 * Draws the sprites the whole interface shares and keeps them for as long as the theme lives. The
 * constructor does the work: rounded shapes come from ShapeSprites, the bar fill and the coin are
 * painted point by point with SignedDistance, and the two tab sprites pass through Tinted to have
 * their colours baked in. The getters then hand out the same shared pointers, so asking for a
 * sprite again costs no new drawing.
 */
#include "game/ui/ui_theme.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "game/ui/signed_distance.h"
#include "game/ui/sprite_painter.h"

namespace dye {
namespace {

eng::ShapeSprites::Shadow SoftShadow() {
    eng::ShapeSprites::Shadow shadow;
    shadow.Softness = 18.0f;
    shadow.Offset = {0.0f, -10.0f};
    shadow.Opacity = 0.22f;
    return shadow;
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// At 700 x 60 the radius is 30 and the end centres lie at x 30 and x 670. A point at (10, 30) is
// measured from (30, 30): 20 - 30 = -10, inside the bar. The width must be at least the height, or
// the limits of the clamp cross.
std::shared_ptr<eng::Sprite> BarFill(glm::vec2 size) {
    const float radius = size.y * 0.5f;
    const glm::vec2 pixels(std::floor(size.x), std::floor(size.y));
    return SpritePainter::Paint(pixels, [size, radius](glm::vec2 p) {
        // Distance to the segment between the two end centres, minus the radius.
        const float x = std::clamp(p.x, radius, size.x - radius);
        const float distance = glm::length(p - glm::vec2(x, radius)) - radius;
        return glm::vec4(1.0f, 1.0f, 1.0f, SignedDistance::Cover(distance));
    });
}

// A gold coin: a deeper rim, a raised face with an engraved ring, a soft highlight above.
std::shared_ptr<eng::Sprite> Coin(float diameter) {
    const int side = static_cast<int>(std::ceil(diameter));
    const float radius = static_cast<float>(side) * 0.5f;
    const glm::vec3 rim(0.86f, 0.56f, 0.1f);
    const glm::vec3 face(1.0f, 0.8f, 0.2f);
    const glm::vec3 light(1.0f, 0.93f, 0.55f);
    return SpritePainter::Paint(glm::vec2(static_cast<float>(side)), [=](glm::vec2 p) {
        const glm::vec2 centre(radius);
        const float r = glm::length(p - centre);
        // At a diameter of 96 the radius is 48: the face ends at 40.3 and the engraved ring runs
        // from 27.6 to 31.9.
        glm::vec3 color = glm::mix(rim, face, SignedDistance::Cover(r - radius * 0.84f));
        const float ring = std::abs(r - radius * 0.62f) - radius * 0.045f;
        color = glm::mix(color, rim, SignedDistance::Cover(ring) * 0.8f);
        // Dividing by the half axes of an ellipse makes the length 1 on its edge, so the highlight
        // fades out there and is strongest, at 0.75, in its centre.
        const glm::vec2 shine = (p - centre - glm::vec2(-0.18f, 0.34f) * radius) / (glm::vec2(0.42f, 0.2f) * radius);
        color = glm::mix(color, light, std::clamp(1.0f - glm::length(shine), 0.0f, 1.0f) * 0.75f);
        return glm::vec4(color, SignedDistance::Cover(r - radius));
    });
}

}  // namespace

// A shadow stays dark: it is already dark before the multiply.
std::shared_ptr<eng::Sprite> UiTheme::Tinted(const eng::Sprite& sprite, glm::vec4 color) {
    const auto* texture = dynamic_cast<const eng::Texture*>(sprite.GetTexture().get());
    assert(texture && "UiTheme: only sprites drawn on the CPU can be tinted");
    eng::Image image = texture->GetImage();
    // Steps four bytes a pixel and leaves the fourth, alpha, alone, so the shape keeps its soft
    // edges and color.a has no effect. White times kOrange becomes 255, 153, 56.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            image.pixels[i + channel] =
                Byte(static_cast<float>(image.pixels[i + channel]) / 255.0f * color[static_cast<int>(channel)]);
        }
    }
    return std::make_shared<eng::Sprite>(std::make_shared<eng::Texture>(std::move(image)), sprite.Region(),
                                         sprite.Border(), sprite.Padding(), sprite.PixelsPerUnit());
}

UiTheme::UiTheme(std::shared_ptr<eng::Font> font, std::shared_ptr<const ThemedButtonData> buttonFeel)
    : font_(std::move(font)), buttonFeel_(std::move(buttonFeel)) {
    panel_ = eng::ShapeSprites::RoundedRect(kPanelRadius, SoftShadow());
    pill_ = eng::ShapeSprites::Pill(kButtonHeight, SoftShadow());
    flatPill_ = eng::ShapeSprites::Pill(kButtonHeight);
    barFill_ = BarFill(kBarSize);
    coin_ = Coin(kCoinSize);
    eng::ShapeSprites::Shadow tabShadow = SoftShadow();
    tabShadow.Softness = 10.0f;
    tabShadow.Offset = {0.0f, -6.0f};
    selectedTab_ = Tinted(*eng::ShapeSprites::Pill(kTabHeight, tabShadow), kOrange);
    deselectedTab_ = Tinted(*eng::ShapeSprites::Pill(kTabHeight), kTrack);
}

std::shared_ptr<UiTheme> UiTheme::Load(const std::filesystem::path& assetsDir, const SoundData& clickSound) {
    return std::make_shared<UiTheme>(eng::Font::Load(assetsDir / "fonts" / "Quicksand-Bold.ttf"),
                                     DefaultButtonFeel(clickSound));
}

std::shared_ptr<ThemedButtonData> UiTheme::DefaultButtonFeel(const SoundData& clickSound) {
    auto feel = std::make_shared<ThemedButtonData>();
    feel->PunchStrength = {0.12f, 0.12f, 0.0f};
    feel->PunchDuration = 0.3f;
    feel->PunchVibrato = 4;
    feel->PunchElasticity = 0.5f;
    feel->DefaultHapticType = HapticType::LightImpact;
    feel->DefaultSound = clickSound;
    return feel;
}

}  // namespace dye
