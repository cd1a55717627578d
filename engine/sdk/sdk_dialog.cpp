/*
 * Builds a modal card once, in the constructor, and afterwards only switches its canvas on and
 * off. The SdkLook makes every part and hands the canvas back inactive, so a new dialog stays
 * unseen until Show. The layout runs down the card from its top edge, while the buttons are placed
 * from the bottom edge. No action is attached to either button here.
 */
#include "engine/sdk/sdk_dialog.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/sdk/sdk_look.h"

namespace eng {

SdkDialog::SdkDialog(const SdkLook& look, Object& parent, const Content& content) {
    canvas_ = look.ScreenCanvas(content.prefix + "Dialog", parent, kSortOrder);
    Object& root = canvas_->GetObject();
    look.Blocker(content.prefix + "Dimmer", root, SdkLook::kBackdrop);

    const float starsHeight = content.stars ? 170.0f : 0.0f;
    const float height = 700.0f + starsHeight;
    Object& card = look.Card(content.prefix + "Card", root, {900.0f, height})->GetObject();
    // Heights count from the card's centre, upwards. Without stars the title sits at 230, the body
    // at 30 and the buttons at -220. With stars the card is 870 high and these become 315, -55 and
    // -305, with the star row at 150.
    float y = height * 0.5f - 120.0f;
    look.Label(content.prefix + "Title", card, content.title, SdkLook::kTitleSize, SdkLook::kInk, {820.0f, 110.0f},
               {0.0f, y});
    y -= 80.0f;
    if (content.stars) {
        y -= starsHeight * 0.5f;
        Object& stars = look.Rect(content.prefix + "Stars", card, {760.0f, 140.0f}, {0.0f, y})->GetObject();
        for (int i = 0; i < 5; ++i) {
            // The middle star, i = 2, lands on 0, and the row runs from -290 to 290.
            look.Image("Star", stars, look.StarSprite(), SdkLook::kGold, {130.0f, 130.0f},
                       {static_cast<float>(i - 2) * 145.0f, 0.0f});
        }
        y -= starsHeight * 0.5f;
    }
    body_ = look.Label(content.prefix + "Body", card, content.body, SdkLook::kBodySize, SdkLook::kInkSoft,
                       {800.0f, 220.0f}, {0.0f, y - 120.0f});
    const float buttonsY = -height * 0.5f + 130.0f;
    decline_ = look.PillButton(content.declineName, card, content.declineLabel, SdkLook::kCoral, SdkLook::kCoralDeep,
                               {370.0f, SdkLook::kButtonHeight}, {-200.0f, buttonsY});
    accept_ = look.PillButton(content.acceptName, card, content.acceptLabel, SdkLook::kGreen, SdkLook::kGreenDeep,
                              {370.0f, SdkLook::kButtonHeight}, {200.0f, buttonsY});
}

void SdkDialog::Show() {
    open_ = true;
    canvas_->GetObject().SetActive(true);
}

void SdkDialog::Hide() {
    open_ = false;
    // Unlike Show, this accepts a canvas reference that has become null.
    if (Canvas* canvas = canvas_.Get()) canvas->GetObject().SetActive(false);
}

Button& SdkDialog::AcceptButton() const { return *accept_; }

Button& SdkDialog::DeclineButton() const { return *decline_; }

void SdkDialog::SetBody(std::string_view text) { body_->SetText(text); }

}  // namespace eng
