/*
 * Builds the shop from scene objects and hands the pieces back in Parts: a corner of walls with a
 * hidden model for each level that has one, a screen with a board per category, and a round button
 * that opens that screen. The corner is made first, then the canvas and boards, then the ShopUI
 * that ties them together, because each step stores pointers to what was made before it. Nothing
 * here spends money or reads what is owned; the boards and controllers receive the inventory, and
 * button presses go to ShopUI.
 */
#include "game/scene/shop_station.h"

#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/shader.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/shop_icon_painter.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/money_holder.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/enter_shop_button.h"
#include "game/level/level_controller.h"
#include "game/level/shop_category_ui.h"
#include "game/level/shop_scene_controller.h"
#include "game/level/shop_ui.h"
#include "game/models/item_icons.h"
#include "game/models/shop_upgrade_models.h"
#include "game/scene/game_hud.h"
#include "game/scene/station_feedback.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/input_blocker.h"
#include "game/ui/settings_template.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"

namespace dye {

namespace {

constexpr glm::vec4 kSideWall{0.97f, 0.82f, 0.76f, 1.0f};
constexpr glm::vec4 kSkirting{0.86f, 0.62f, 0.5f, 1.0f};

// The reveal: the camera flies over, the old model shrinks away, the new one grows in and wobbles.
constexpr float kItemDisappearSeconds = 0.35f;
constexpr float kItemAppearSeconds = 0.6f;
constexpr float kItemZoomSeconds = 0.7f;
constexpr float kItemZoomPauseSeconds = 0.8f;
constexpr float kItemWobbleSeconds = 0.6f;
constexpr float kItemWobbleStrength = 0.18f;
constexpr int kItemWobbleVibrato = 8;
constexpr float kItemWobbleRandomness = 30.0f;
constexpr int kConfettiPieces = 70;

// The boards: one row over the bottom button, leaving the upper two thirds to the corner.
constexpr glm::vec2 kBoardSize{250.0f, 410.0f};
constexpr float kLevelIconSize = 130.0f;
// Boards repeat every 262 units, their width of 250 plus this gap, so four of them span 4 * 250 +
// 3 * 12 = 1036. Nothing here scales the row, so a fifth category widens it to 1298.
constexpr float kBoardGap = 12.0f;
constexpr float kBoardsBottom = 220.0f;
constexpr glm::vec2 kTabSize{236.0f, 76.0f};
constexpr glm::vec2 kBuySize{226.0f, 100.0f};
constexpr float kIconSize = 52.0f;
constexpr float kMarkSize = 56.0f;
constexpr glm::vec2 kBottomButtonSize{460.0f, 130.0f};
constexpr float kBottomButtonBottom = 60.0f;
// The board colour of each category in catalogue order; more categories take them round again.
constexpr glm::vec4 kBoardColours[] = {UiTheme::kOrange, UiTheme::kGreen, {0.98f, 0.74f, 0.2f, 1.0f}, UiTheme::kPink};
// Paired by index with kBoardColours; this is the outline of the title on the tab of that colour.
// Each table is wrapped by its own length, so both need the same number of entries, or the pairs
// stop matching once one of them starts again.
constexpr glm::vec4 kBoardDeep[] = {UiTheme::kOrangeDeep, UiTheme::kGreenDeep, {0.6f, 0.42f, 0.04f, 1.0f},
                                    {0.6f, 0.2f, 0.32f, 1.0f}};

// The round entry buttons, on the right of the customer's screen under her request.
constexpr float kEntryCaptionSize = 46.0f;
constexpr float kEntryFromRight = 120.0f;
constexpr float kShopEntryBottom = 920.0f;
constexpr float kEntryLabelHeight = 56.0f;

// The position is the box's middle, relative to the parent. Without a shader the box still gets
// its mesh but no material is set here.
eng::Object* AddBox(eng::Scene& scene, std::shared_ptr<eng::Shader> shader, const char* name, eng::Object* parent,
                    glm::vec3 size, glm::vec3 position, glm::vec4 color) {
    eng::Object* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<eng::MeshRenderer>();
    renderer->SetMesh(eng::PrimitiveMeshes::Box(size));
    if (shader) {
        // A material of its own for each box, so setting one box's colour leaves the others as
        // they are.
        auto material = std::make_shared<eng::Material>(std::move(shader));
        material->SetColor("_Color", color);
        renderer->SetSharedMaterial(std::move(material));
    }
    return object;
}

// One puff per Play: the steady rate is zero and the single burst at time 0 throws all
// kConfettiPieces at once. The short Duration doesn't cut the pieces off, since each lives for its
// own 1.4 to 2.2 seconds.
void SetUpConfetti(eng::ParticleSystem& confetti) {
    // The system is created along with the corner, long before any reveal, so it must not start by
    // itself.
    confetti.PlayOnAwake = false;
    confetti.Looping = false;
    confetti.Duration = 0.2f;
    confetti.RateOverTime = 0.0f;
    confetti.Bursts = {{0.0f, kConfettiPieces}};
    confetti.StartLifetime = {1.4f, 2.2f};
    confetti.StartSpeed = {2.5f, 4.5f};
    confetti.StartSize = {0.07f, 0.13f};
    confetti.StartRotation = {0.0f, 360.0f};
    confetti.AngularVelocity = {-400.0f, 400.0f};
    confetti.StartColor = eng::ParticleColor::Between({1.0f, 0.35f, 0.5f, 1.0f}, {0.3f, 0.7f, 1.0f, 1.0f});
    confetti.GravityModifier = 0.35f;
    confetti.Drag = 1.6f;
    confetti.Shape.Type = eng::ParticleShape::Kind::Cone;
    confetti.Shape.Direction = {0.0f, 1.0f, -0.4f};
    confetti.Shape.Angle = 50.0f;
    confetti.Shape.Radius = 0.4f;
    confetti.SpriteType = eng::ParticleSystem::Sprite::Flake;
    confetti.Aspect = 0.6f;
    // Pieces keep their full size for 85% of their life and then shrink to nothing instead of
    // popping out. One that lives 2 seconds starts to shrink at 1.7.
    confetti.SizeOverLifetime = {{0.0f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}};
}

// The corner's own walls, and every level's model standing hidden in it.
ShopSceneController* BuildCorner(const WorkshopContext& context, const ItemCatalogue& catalogue,
                                 const std::shared_ptr<eng::Shader>& shader) {
    eng::Scene& scene = context.scene;
    eng::Object* corner = scene.CreateObject("ShopCorner", context.root);
    corner->GetTransform().SetLocalPosition(ShopStation::kCornerOrigin);
    // In the corner's own space the wall's inner face is at x = -2.9 + 0.1 = -2.8, and it runs
    // from z = 0.1 to z = -8.9, with its foot on y = 0. The corner therefore opens towards
    // negative z.
    AddBox(scene, shader, "SideWall", corner, {0.2f, 8.0f, 9.0f}, {-2.9f, 4.0f, -4.4f}, kSideWall);
    // The height of 0.22 with the middle at 0.11 rests it on the floor, and its back lies exactly
    // on z = 0. Change the size and the position together to keep both.
    AddBox(scene, shader, "Skirting", corner, {5.8f, 0.22f, 0.06f}, {0.0f, 0.11f, -0.03f}, kSkirting);

    auto* controller = corner->AddComponent<ShopSceneController>();
    controller->ItemDisappearDuration = kItemDisappearSeconds;
    controller->ItemAppearDuration = kItemAppearSeconds;
    controller->ItemZoomDuration = kItemZoomSeconds;
    controller->ItemZoomPauseDuration = kItemZoomPauseSeconds;
    controller->ItemWobbleDuration = kItemWobbleSeconds;
    controller->ItemWobbleStrength = kItemWobbleStrength;
    controller->ItemWobbleVibrato = kItemWobbleVibrato;
    controller->ItemWobbleRandomness = kItemWobbleRandomness;
    controller->Inventory = context.inventory;

    // A local that the icon painter below copies into its closure, so icons can still be painted
    // after this function has returned. The catalogue is captured by reference instead and has to
    // outlive the icon store's use of it.
    const ShopUpgradeModels models(shader);
    if (context.itemIcons) {
        // The levels' icons are drawn from their own models, as the catalogue's items are.
        context.itemIcons->AddKind({[&catalogue] {
                                        // Joins the levels of all categories into one list, in
                                        // catalogue order, afresh on each call: categories with
                                        // three and two levels give five entries.
                                        std::vector<const IInventoryItem*> levels;
                                        for (const ShopCategory& category : catalogue.GetShopCategories()) {
                                            levels.insert(levels.end(), category.Levels.begin(), category.Levels.end());
                                        }
                                        return levels;
                                    },
                                    [models](const IInventoryItem& item, int pixels) {
                                        // The cast to a reference throws std::bad_cast for an item
                                        // that is not a ShopItem, so this painter must only get
                                        // items from the list above.
                                        return models.PaintIcon(dynamic_cast<const ShopItem&>(item), pixels);
                                    }});
    }
    for (const ShopCategory& category : catalogue.GetShopCategories()) {
        // A level replaces every level before it, so a ladder with a gap still shows one model.
        std::vector<eng::Ref<eng::Object>> earlier;
        for (const ShopItem* level : category.Levels) {
            // A level without a model is skipped whole: it gets no settings entry in the
            // controller and is not added to the models that later levels hide.
            const ShopUpgradeModels::Model model = models.Build(scene, *level, corner);
            if (!model.root) continue;
            auto* view = model.root->AddComponent<Zoomable>();
            view->HasCustomZoom = true;
            // The model hangs under the corner, so its focus point is relative to it, while the
            // camera pose is not; adding the corner's origin brings the two together. The offset,
            // rotation and field of view are the same for every model, so each is seen from the
            // same angle.
            const glm::vec3 focus = ShopStation::kCornerOrigin + model.focus;
            const glm::vec3 eye = focus + ShopStation::kRevealOffset;
            view->ZoomData = ZoomData(eye.x, eye.y, eye.z, ShopStation::kRevealRotation.x, ShopStation::kRevealRotation.y,
                                      ShopStation::kRevealRotation.z, ShopStation::kRevealFieldOfView);
            ShopItemSceneSettings settings;
            settings.ShopItemModel = view;
            // A copy of the list as it stands now, taken before this model joins it below. With
            // levels A, B and C, A hides nothing, B hides A, and C hides A and B. Adding the model
            // first would make a level hide itself.
            settings.ModelsToHide = earlier;
            controller->ShopItemSettings.emplace_back(level, std::move(settings));
            // Owned levels start hidden as well, since the inventory isn't asked here; the
            // controller holds both it and these settings.
            model.root->SetActive(false);
            earlier.emplace_back(model.root);
        }
    }

    eng::Object* confettiObject = scene.CreateObject("ShopConfetti", corner);
    auto* confetti = confettiObject->AddComponent<eng::ParticleSystem>();
    SetUpConfetti(*confetti);
    controller->Confetti = confetti;
    controller->HapticPlay = StationFeedback::AddHaptic(context, corner, "RevealHaptic", HapticType::Success);
    controller->SuccessSound = StationFeedback::AddSound(context, corner, "RevealSound", "confetti");
    return controller;
}

// Both anchors are put on one point of the parent, so the size stays fixed when the parent's
// changes, and the position is an offset from that point. An anchor of {0.5, 0} with {0, 425}
// means 425 above the middle of the bottom edge.
eng::RectTransform* Anchored(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec2 size,
                             glm::vec2 anchor, glm::vec2 position) {
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, parent, size);
    rect->AnchorMin = rect->AnchorMax = anchor;
    rect->AnchoredPosition = position;
    return rect;
}

// A round badge with an exclamation mark, offset from the parent's middle. It is returned as an
// object so that the owner can switch the circle and its text together.
eng::Object* AddMark(eng::Scene& scene, const UiTheme& theme, eng::Object* parent, glm::vec2 at) {
    eng::RectTransform* mark = UiBuilder::MakeRect(scene, "UpgradeMark", parent, {kMarkSize, kMarkSize}, at);
    UiBuilder::AddImage(mark->GetObject(), eng::ShapeSprites::Circle(kMarkSize), UiTheme::kCoral, eng::ImageType::Simple);
    eng::Text* text = UiBuilder::AddText(UiBuilder::MakeStretched(scene, "Text", &mark->GetObject())->GetObject(), theme, "!",
                                         UiTheme::kSmallTextSize, UiTheme::kPaper);
    text->Wrap = false;
    return &mark->GetObject();
}

// Makes one category's board and fills the fields of its ShopCategoryUI with the widgets. The
// theme has to be set, as it is dereferenced at once.
ShopCategoryUI* BuildBoard(const WorkshopContext& context, eng::Object* parent, const ShopCategory& category,
                           std::size_t index, glm::vec2 position) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    const glm::vec4 colour = kBoardColours[index % std::size(kBoardColours)];
    const glm::vec4 deep = kBoardDeep[index % std::size(kBoardDeep)];
    // The object's name is the category's key in the video table.
    eng::RectTransform* board = Anchored(scene, category.Key, parent, kBoardSize, {0.5f, 0.0f}, position);
    auto* ui = board->GetObject().AddComponent<ShopCategoryUI>();
    // The board keeps the address, not a copy, so the catalogue's categories must stay where they
    // are for as long as the board exists.
    ui->ShopCategory = &category;
    ui->LevelController = context.levelController;
    ui->Inventory = context.inventory;
    ui->Sdk = context.sdk;
    // The image starts without a sprite; the tinted one is handed over separately in BoardSprite.
    // The colour is in the sprite and the image stays white, so the tint is not applied twice. The
    // tab below works the same way.
    ui->BoardImage = UiBuilder::AddImage(board->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Sliced);
    ui->BoardSprite = UiTheme::Tinted(*theme.PanelSprite(), UiTheme::kPaper);

    eng::RectTransform* tab = UiBuilder::MakeRect(scene, "Tab", &board->GetObject(), kTabSize, {0.0f, kBoardSize.y * 0.5f - 20.0f});
    ui->TabImage = UiBuilder::AddImage(tab->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Sliced);
    ui->TabSprite = UiTheme::Tinted(*theme.PillSprite(), colour);
    eng::Text* title = UiBuilder::AddText(UiBuilder::MakeStretched(scene, "Title", &tab->GetObject())->GetObject(), theme,
                                          category.Title, UiTheme::kSmallTextSize * 0.8f, UiTheme::kPaper);
    title->Wrap = false;
    title->Effect = eng::TextEffect::Outline;
    title->OutlineWidth = UiTheme::kLabelOutline;
    title->EffectColor = deep;

    // Heights are measured from the board's middle: the icon covers 5 to 135, the level text -70
    // to 0, and the buy button -181 to -81. The tab covers 147 to 223 and so sticks out 18 above
    // the board's top edge at 205.
    eng::RectTransform* icon = UiBuilder::MakeRect(scene, "LevelImage", &board->GetObject(), glm::vec2(kLevelIconSize), {0.0f, 70.0f});
    ui->LevelImage = UiBuilder::AddImage(icon->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
    ui->Icons = context.itemIcons;
    eng::RectTransform* level = UiBuilder::MakeRect(scene, "LevelText", &board->GetObject(), {kBoardSize.x - 20.0f, 70.0f}, {0.0f, -35.0f});
    ui->LevelText = UiBuilder::AddText(level->GetObject(), theme, "Level 1", UiTheme::kSmallTextSize, UiTheme::kInk);

    ThemedButton* buy = scene.Instantiate(
        WidgetTemplates::MakePillButton(context.theme, "BuyButton", "", UiTheme::kGreen, UiTheme::kGreenDeep, kBuySize),
        &board->GetObject());
    auto* buyRect = buy->GetObject().GetComponent<eng::RectTransform>();
    // Half the board down, half the button up, then a margin of 24: -205 + 50 + 24 = -131.
    buyRect->AnchoredPosition = {0.0f, -kBoardSize.y * 0.5f + kBuySize.y * 0.5f + 24.0f};
    ui->BuyButton = buy->GetObject().GetComponent<eng::Button>();
    // Starts switched off, so the button has its full colour until the board finds the price out
    // of reach.
    auto* poor = buy->GetObject().AddComponent<eng::GreyOut>();
    poor->On = false;
    ui->ItemsToGrayoutWhenPoor.emplace_back(poor);

    // The one button carries three faces: the coin with its price, the video pill and the "Owned"
    // label. The board gets a handle to each, so it can change faces without rebuilding the
    // button.
    eng::RectTransform* money = UiBuilder::MakeRect(scene, "BuyImage", &buy->GetObject(), {kIconSize, kIconSize}, {-62.0f, 3.0f});
    ui->BuyImage = UiBuilder::AddImage(money->GetObject(), theme.CoinSprite(), glm::vec4(1.0f), eng::ImageType::Simple);
    // A child of the coin, so hiding the coin's object hides the price too. Its 92 counts from the
    // coin at -62, which puts it at 30 on the button, the same place as the "Free" label of the
    // video face.
    eng::RectTransform* price = UiBuilder::MakeRect(scene, "PriceText", &money->GetObject(), {140.0f, 80.0f}, {92.0f, 0.0f});
    ui->PriceText = UiBuilder::AddText(price->GetObject(), theme, "0", UiTheme::kSmallTextSize, UiTheme::kPaper);
    ui->PriceText->Wrap = false;
    ui->PriceText->Effect = eng::TextEffect::Outline;
    ui->PriceText->OutlineWidth = UiTheme::kLabelOutline;
    ui->PriceText->EffectColor = UiTheme::kGreenDeep;

    // The video face covers the money face with its own orange pill.
    eng::RectTransform* video = UiBuilder::MakeStretched(scene, "RvImage", &buy->GetObject());
    ui->RvImage = UiBuilder::AddImage(video->GetObject(), theme.PillSprite(), UiTheme::kOrange, eng::ImageType::Sliced);
    auto* noVideo = video->GetObject().AddComponent<eng::GreyOut>();
    noVideo->On = false;
    ui->RvImageGreyOut = noVideo;
    eng::RectTransform* play = UiBuilder::MakeRect(scene, "Play", &video->GetObject(), {kIconSize, kIconSize}, {-62.0f, 3.0f});
    UiBuilder::AddImage(play->GetObject(), ShopIconPainter::Play(kIconSize), glm::vec4(1.0f), eng::ImageType::Simple);
    eng::RectTransform* free = UiBuilder::MakeRect(scene, "Label", &video->GetObject(), {140.0f, 80.0f}, {30.0f, 3.0f});
    eng::Text* freeText = UiBuilder::AddText(free->GetObject(), theme, "Free", UiTheme::kSmallTextSize, UiTheme::kPaper);
    freeText->Wrap = false;
    freeText->Effect = eng::TextEffect::Outline;
    freeText->OutlineWidth = UiTheme::kLabelOutline;
    freeText->EffectColor = UiTheme::kOrangeDeep;

    eng::RectTransform* done = UiBuilder::MakeStretched(scene, "MaxLevel", &buy->GetObject());
    eng::Text* doneText = UiBuilder::AddText(done->GetObject(), theme, "Owned", UiTheme::kSmallTextSize, UiTheme::kPaper);
    doneText->Wrap = false;
    doneText->Effect = eng::TextEffect::Outline;
    doneText->OutlineWidth = UiTheme::kLabelOutline;
    doneText->EffectColor = UiTheme::kGreenDeep;
    ui->MaxLevelGO = &done->GetObject();

    // The badge's middle is at {103, 183}. With a radius of 28 it reaches 6 past the board's top
    // and right edges.
    ui->UpgradeAvailableGO = AddMark(scene, theme, &board->GetObject(), kBoardSize * 0.5f - glm::vec2(22.0f, 22.0f));
    return ui;
}

// The button's middle is at 60 + 65 = 125 and its top edge at 190, which leaves 30 below the
// boards, whose lower edge is at 220.
ThemedButton* BottomButton(const WorkshopContext& context, eng::Object* parent, const char* name, const char* label,
                           glm::vec4 colour, glm::vec4 deep) {
    ThemedButton* button = context.scene.Instantiate(
        WidgetTemplates::MakePillButton(context.theme, name, label, colour, deep, kBottomButtonSize), parent);
    auto* rect = button->GetObject().GetComponent<eng::RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {0.5f, 0.0f};
    rect->AnchoredPosition = {0.0f, kBottomButtonBottom + kBottomButtonSize.y * 0.5f};
    return button;
}

}  // namespace

// Needs a theme in the context; the money holder and the item icons may be null and are then left
// out. The blocker and popup are only passed on to ShopUI.
ShopStation::Parts ShopStation::Build(const WorkshopContext& context, const ItemCatalogue& catalogue,
                                      std::shared_ptr<eng::Shader> standardShader, InputBlocker* blocker,
                                      IConfirmationPopup* popup) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    Parts parts;
    // The boards' notices; one for the whole scene.
    if (!AutoDisposeMessage::Instance(scene)) scene.Instantiate(WidgetTemplates::MakeAutoDisposeMessage(context.theme), context.root);
    parts.scene = BuildCorner(context, catalogue, standardShader);

    eng::Object* object = scene.CreateObject("Shop", context.root);
    auto* view = object->AddComponent<Zoomable>();
    view->HasCustomZoom = true;
    view->ZoomData = kShopView;
    eng::RectTransform* canvas = UiBuilder::MakeRootCanvas(scene, "ShopUI", SettingsTemplate::kSortOrder - 5, object);
    // Touches on the corner's view belong to the shop, not to the screen behind it.
    UiBuilder::AddImage(UiBuilder::MakeStretched(scene, "Blocker", &canvas->GetObject())->GetObject(), nullptr,
                        {1.0f, 1.0f, 1.0f, 0.0f}, eng::ImageType::Simple);
    eng::Object* area = &UiBuilder::MakePlayArea(scene, canvas->GetObject())->GetObject();
    const auto& categories = catalogue.GetShopCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // Centres the row: four categories give columns -1.5, -0.5, 0.5 and 1.5, which become x =
        // -393, -131, 131 and 393. The unsigned size() - 1 is worked out only inside the loop, so
        // an empty list can't make it wrap.
        const float column = static_cast<float>(i) - static_cast<float>(categories.size() - 1) * 0.5f;
        const glm::vec2 at{column * (kBoardSize.x + kBoardGap), kBoardsBottom + kBoardSize.y * 0.5f};
        parts.boards.push_back(BuildBoard(context, area, categories[i], i, at));
    }

    auto* shop = object->AddComponent<ShopUI>();
    parts.shop = shop;
    shop->ShopOpenCloseDuration = kOpenCloseSeconds;
    shop->LevelController = context.levelController;
    shop->ShopUIObject = &canvas->GetObject();
    shop->InputBlocker = blocker;
    shop->ConfirmationPopup = popup;
    shop->SwooshSound = StationFeedback::AddSound(context, object, "SwooshSound", "fold");
    // The listeners hold this reference instead of the raw pointer and test it at each press, so a
    // press after the shop is gone does nothing.
    const eng::Ref<ShopUI> target(shop);

    ThemedButton* back = BottomButton(context, area, "ShopBackButton", "Back", UiTheme::kCoral, UiTheme::kCoralDeep);
    back->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->CloseShop();
    });
    shop->BackButton = &back->GetObject();
    // A full-size group for the start button and the day panel. The start button lands on the same
    // spot as the back button, so only one of the two should show at a time.
    eng::RectTransform* newDay = UiBuilder::MakeStretched(scene, "StartNewDay", area);
    ThemedButton* start = BottomButton(context, &newDay->GetObject(), "StartNewDayButton", "Start day", UiTheme::kGreen, UiTheme::kGreenDeep);
    start->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->StartNewDay();
    });
    // The middle lies 190 in and 90 down from the top right corner, which leaves a margin of 40 on
    // both sides of a 300 by 100 panel.
    eng::RectTransform* dayRect = Anchored(scene, "NewDayText", &newDay->GetObject(), {300.0f, 100.0f}, {1.0f, 1.0f}, {-190.0f, -90.0f});
    UiBuilder::AddImage(dayRect->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    shop->NewDayText = UiBuilder::AddText(UiBuilder::MakeStretched(scene, "Text", &dayRect->GetObject())->GetObject(), theme,
                                          "Day 1", UiTheme::kTitleSize, UiTheme::kInk);
    // Holds the whole group, not just the button, so the day panel appears and disappears with it.
    shop->StartNewDayButton = &newDay->GetObject();

    auto* backKey = object->AddComponent<AndroidBackButtonHandler>();
    // The same step of 5 below the settings as the canvas's sort order; change the two together so
    // that the back key follows what is on top.
    backKey->Priority = SettingsTemplate::kBackKeyPriority - 5;
    backKey->BackButtonAction.AddListener([target] {
        if (target) target->HandleAndroidBackButton();
    });
    shop->AndroidBackButtonHandler = backKey;
    if (context.moneyHolder) shop->ObjectsToShowWhenShowingShop.emplace_back(&context.moneyHolder->GetObject());
    parts.scene->ShopUI = &canvas->GetObject();
    parts.scene->ShopScreen = shop;

    eng::RectTransform* entries = UiBuilder::MakePlayCanvas(scene, "ShopCollectionUI", GameHud::kPhaseScreenSortOrder + 2, context.root);
    // MakePlayCanvas returns the play area inside the canvas. Buttons go into the area, while the
    // canvas, its parent, is what gets shown and hidden.
    eng::Object& entriesCanvas = *entries->GetObject().Parent();
    parts.shopCollectionUI = &entriesCanvas;
    parts.shopCollectionArea = &entries->GetObject();
    const EntryButton open = AddEntryButton(context, entries->GetObject(), "ShopButton", "Shop",
                                            ShopIconPainter::Shop(kEntryButtonSize), UiTheme::kOrange, kShopEntryBottom);
    open.button->OnClick.AddListener([target] {
        if (target) target->OpenShop(false);
    });
    auto* enter = open.button->GetObject().AddComponent<EnterShopButton>();
    enter->ItemsAvailableIndicatorGO = open.mark;
    enter->Inventory = context.inventory;
    parts.enterShopButton = &open.button->GetObject();
    // Registers the whole canvas, so other buttons added to its area disappear with the shop
    // button while the shop is open.
    shop->ObjectsToHideWhenShowingShop.emplace_back(&entriesCanvas);
    // Starts hidden; whoever holds Parts has to switch shopCollectionUI on before the shop can be
    // entered from there.
    entriesCanvas.SetActive(false);
    return parts;
}

// Makes a round button against the area's right edge with an icon, a caption below and a badge. It
// attaches no click action and leaves the badge as built, so the caller must wire both through the
// returned EntryButton. The bottom value is used as the position directly, without the half height
// that the boards add.
ShopStation::EntryButton ShopStation::AddEntryButton(const WorkshopContext& context, eng::Object& area, const char* name,
                                                     const char* label, std::shared_ptr<eng::Sprite> icon, glm::vec4 colour,
                                                     float bottom) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::RectTransform* rect = Anchored(scene, name, &area, {kEntryButtonSize, kEntryButtonSize}, {1.0f, 0.0f},
                                        {-kEntryFromRight, bottom});
    UiBuilder::AddImage(rect->GetObject(), eng::ShapeSprites::Circle(kEntryButtonSize), colour, eng::ImageType::Simple);
    WidgetTemplates::AddThemedButton(rect->GetObject(), theme);
    // At 0.62 of the diameter the square icon's diagonal is about 0.88 of it, so even its corners
    // stay inside the circle.
    eng::RectTransform* glyph = UiBuilder::MakeRect(scene, "Icon", &rect->GetObject(), glm::vec2(kEntryButtonSize * 0.62f));
    UiBuilder::AddImage(glyph->GetObject(), std::move(icon), glm::vec4(1.0f), eng::ImageType::Simple);
    // Half the button plus half the label puts the caption's top edge right at the button's lower
    // edge.
    eng::RectTransform* caption = UiBuilder::MakeRect(scene, "Caption", &rect->GetObject(), {300.0f, kEntryLabelHeight},
                                                      {0.0f, -kEntryButtonSize * 0.5f - kEntryLabelHeight * 0.5f});
    eng::Text* text = UiBuilder::AddText(caption->GetObject(), theme, label, kEntryCaptionSize, UiTheme::kPaper);
    text->Wrap = false;
    text->Effect = eng::TextEffect::Outline;
    text->OutlineWidth = UiTheme::kLabelOutline;
    text->EffectColor = UiTheme::kInk;
    EntryButton built;
    // Relies on AddThemedButton above having put the eng::Button on this object; fetched any
    // earlier, it would not be there.
    built.button = rect->GetObject().GetComponent<eng::Button>();
    // 0.36 of the size both across and up is about 0.51 along the diagonal, so the badge's middle
    // sits on the circle's rim.
    built.mark = AddMark(scene, theme, &rect->GetObject(), glm::vec2(kEntryButtonSize * 0.36f));
    return built;
}

}  // namespace dye
