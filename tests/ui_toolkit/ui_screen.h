/*
 * The constructor builds the whole object tree at once: first the shared sprites, then parents
 * before their children, since each helper call needs the parent object to exist. Image and Label
 * create a rectangle under a parent, add one component and return it, and the constructor adjusts
 * what differs from their defaults. Parts that a test may want to change or press are left in
 * public pointers; the rest can be reached only through the scene.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

// A reward screen of the kind the game shows, built from the toolkit's parts: a money
// pill, a panel with a title, an amount and a progress bar, a claim button, a greyed
// video button and a radial timer. Shared by the drawing and the allocation tests.
class UiScreen {
public:
    static constexpr glm::vec4 kBackground{0.99f, 0.93f, 0.84f, 1.0f};
    static constexpr glm::vec4 kPanel{1.0f, 0.98f, 0.95f, 1.0f};
    static constexpr glm::vec4 kInk{0.36f, 0.2f, 0.13f, 1.0f};
    static constexpr glm::vec4 kGreen{0.36f, 0.78f, 0.38f, 1.0f};
    static constexpr glm::vec4 kOrange{1.0f, 0.6f, 0.22f, 1.0f};
    static constexpr glm::vec4 kPink{0.98f, 0.45f, 0.58f, 1.0f};

    // The canvas object should belong to the given scene, as the children are created in that
    // scene. The font has been moved into font_ before the body runs, so labels must take it from
    // there; the parameter is empty by then.
    UiScreen(eng::Scene& scene, eng::Object& canvas, std::shared_ptr<eng::Font> font)
        : scene_(scene), font_(std::move(font)) {
        eng::ShapeSprites::Shadow soft;
        soft.Softness = 18.0f;
        soft.Offset = {0.0f, -10.0f};
        soft.Opacity = 0.22f;
        // Each sprite is made once and shared. The one pill serves the money display and both
        // buttons, though they differ in size, because slicing stretches its middle and not its
        // ends.
        panelSprite_ = eng::ShapeSprites::RoundedRect(56.0f, soft);
        pillSprite_ = eng::ShapeSprites::Pill(150.0f, soft);
        barSprite_ = eng::ShapeSprites::Pill(60.0f);
        circleSprite_ = eng::ShapeSprites::Circle(120.0f);

        eng::UiImage* money = Image("money", canvas, pillSprite_, kPanel, {360.0f, 110.0f}, {300.0f, 820.0f});
        // Positions are relative to the parent. The coin's left edge is at -125 - 40 = -165, which
        // leaves 15 units inside the pill's edge at -180.
        Image("coin", money->GetObject(), circleSprite_, {1.0f, 0.8f, 0.2f, 1.0f}, {80.0f, 80.0f}, {-125.0f, 0.0f});
        moneyText = Label("amount", money->GetObject(), "1 250", 60.0f, kInk, {220.0f, 100.0f}, {40.0f, 0.0f});

        panel = Image("panel", canvas, panelSprite_, kPanel, {920.0f, 1100.0f}, {0.0f, 40.0f});
        eng::Object& body = panel->GetObject();
        title = Label("title", body, "Day 3 complete!", 84.0f, kInk, {840.0f, 140.0f}, {0.0f, 420.0f});
        Label("earned", body, "You earned", 56.0f, {0.55f, 0.42f, 0.35f, 1.0f}, {840.0f, 90.0f}, {0.0f, 270.0f});
        eng::Text* amount = Label("reward", body, "+350", 150.0f, kOrange, {840.0f, 190.0f}, {0.0f, 120.0f});
        amount->Effect = eng::TextEffect::Outline;
        amount->OutlineWidth = 6.0f;
        amount->EffectColor = {0.55f, 0.25f, 0.05f, 1.0f};

        eng::UiImage* track =
            Image("bar", body, barSprite_, {0.93f, 0.86f, 0.78f, 1.0f}, {700.0f, 60.0f}, {0.0f, -40.0f});
        track->Type = eng::ImageType::Sliced;
        // Progress is shown by the width, 0.65 * 700 = 455 units, and not by a fill amount, so the
        // sliced bar keeps both ends round.
        fill = Image("fill", track->GetObject(), barSprite_, kPink, {700.0f * 0.65f, 60.0f}, {0.0f, 0.0f});
        fill->Type = eng::ImageType::Sliced;
        eng::RectTransform& fillRect = fill->GetRectTransform();
        // Anchors and pivot at the middle of the left side make position zero put the fill's left
        // edge on the track's left edge. Changing the width then moves only the right end; with
        // the usual centred pivot the bar would grow both ways.
        fillRect.AnchorMin = fillRect.AnchorMax = fillRect.Pivot = {0.0f, 0.5f};

        eng::UiImage* claim = Image("Claim", body, pillSprite_, kGreen, {600.0f, 150.0f}, {0.0f, -230.0f});
        claim->Type = eng::ImageType::Sliced;
        claimButton = claim->GetObject().AddComponent<eng::Button>();
        eng::Text* claimText = Label("label", claim->GetObject(), "Claim x2", 72.0f, {1.0f, 1.0f, 1.0f, 1.0f},
                                     {560.0f, 140.0f}, {0.0f, 4.0f});
        claimText->Effect = eng::TextEffect::Outline;
        claimText->EffectColor = {0.16f, 0.45f, 0.18f, 1.0f};

        eng::UiImage* video = Image("Watch", body, pillSprite_, kOrange, {420.0f, 110.0f}, {-150.0f, -420.0f});
        video->Type = eng::ImageType::Sliced;
        // The state of the button and its grey look are set separately: this flag on the button,
        // and a GreyOut component added to the same object below.
        video->GetObject().AddComponent<eng::Button>()->Interactable = false;
        Label("label", video->GetObject(), "Watch", 56.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {380.0f, 100.0f}, {0.0f, 3.0f});
        video->GetObject().AddComponent<eng::GreyOut>();

        eng::UiImage* timerBack =
            Image("timer", body, circleSprite_, {0.93f, 0.86f, 0.78f, 1.0f}, {110.0f, 110.0f}, {250.0f, -420.0f});
        // The same size as the disc behind it and a child of it, so the unfilled part of the turn
        // shows the paler disc.
        timer = Image("timer fill", timerBack->GetObject(), circleSprite_, kOrange, {110.0f, 110.0f}, {0.0f, 0.0f});
        // Replaces the Sliced type that Image sets, without which the method, origin and amount
        // below would not apply. An amount of 0.7 is 252 degrees, starting at the top.
        timer->Type = eng::ImageType::Filled;
        timer->Method = eng::FillMethod::Radial360;
        timer->Origin = eng::FillOrigin::Top;
        timer->FillAmount = 0.7f;
    }

    // These point at components living in the scene's objects. They own nothing and must not be
    // used once the scene or those objects are gone.
    eng::UiImage* panel = nullptr;
    eng::UiImage* fill = nullptr;
    eng::UiImage* timer = nullptr;
    eng::Text* title = nullptr;
    eng::Text* moneyText = nullptr;
    eng::Button* claimButton = nullptr;

private:
    eng::UiImage* Image(const std::string& name, eng::Object& parent, std::shared_ptr<eng::Sprite> sprite,
                        glm::vec4 color, glm::vec2 size, glm::vec2 position) {
        eng::RectTransform* rect = eng::RectTransform::Create(scene_, name, &parent);
        rect->SizeDelta = size;
        rect->AnchoredPosition = position;
        auto* image = rect->GetObject().AddComponent<eng::UiImage>();
        // The parameter is a copy of the shared pointer, so moving from it leaves the caller's
        // sprite member intact for the next image.
        image->Sprite = std::move(sprite);
        image->Type = eng::ImageType::Sliced;
        image->Color = color;
        return image;
    }

    eng::Text* Label(const std::string& name, eng::Object& parent, const std::string& content, float fontSize,
                     glm::vec4 color, glm::vec2 size, glm::vec2 position) {
        eng::RectTransform* rect = eng::RectTransform::Create(scene_, name, &parent);
        rect->SizeDelta = size;
        rect->AnchoredPosition = position;
        auto* text = rect->GetObject().AddComponent<eng::Text>();
        // Labels share the one font, and so its atlas; text in different sizes ends up in the same
        // place.
        text->Font = font_;
        text->FontSize = fontSize;
        text->Color = color;
        text->SetText(content);
        return text;
    }

    eng::Scene& scene_;
    std::shared_ptr<eng::Font> font_;
    // Holding the sprites here keeps them alive at least as long as the screen object, whatever
    // happens to the images using them.
    std::shared_ptr<eng::Sprite> panelSprite_;
    std::shared_ptr<eng::Sprite> pillSprite_;
    std::shared_ptr<eng::Sprite> barSprite_;
    std::shared_ptr<eng::Sprite> circleSprite_;
};
