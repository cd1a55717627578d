/*
 * Builds the customer's stage in one pass and hands its pieces to a CustomerPhase as plain
 * pointers. Build makes the request bubble and the backdrop first, under the root, then the phase
 * object with its zoom, its canvas and its start button. The day marks and the unlock bar come
 * from DayStation, which fills slots sized here. Widgets are wired as soon as they exist, and the
 * pieces the phase shares with others are handed over at the end. Taps on the start button come
 * back to the phase through a checked reference.
 */
#include "game/scene/customer_station.h"

#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/backdrop_painter.h"
#include "game/phases/client_request.h"
#include "game/phases/customer_phase.h"
#include "game/models/item_icons.h"
#include "game/phases/gameplay_background.h"
#include "game/scene/day_station.h"
#include "game/scene/game_hud.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/input_blocker.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"

namespace dye {
namespace {

// The day's card (title and marks) in the top-left corner, the next unlock in the top-right one,
// both above her head and the request bubble.
constexpr glm::vec2 kTitleSize{500.0f, 210.0f};
// Offsets count from the corner that the card is anchored to, with y pointing up, so a negative y
// moves down: this card starts 40 in from the left and 170 below the top.
constexpr glm::vec2 kTitleFromTopLeft{40.0f, -170.0f};
constexpr glm::vec2 kTitleTextSize{480.0f, 110.0f};
// Six marks of 56 with gaps of 0.3 of a mark (16.8) take 336 + 84 = 420, which fits in 460. Seven
// would need 492.8 and spill over.
constexpr glm::vec2 kMarksSize{460.0f, 70.0f};
constexpr float kMarkSize = 56.0f;
constexpr glm::vec2 kProgressionSize{460.0f, 150.0f};
constexpr glm::vec2 kProgressionFromTopRight{-24.0f, -170.0f};
// BuildProgressionBar adds a gap of 14 and a badge of 110 to this width: 290 + 14 + 110 = 414,
// which leaves 23 on each side of the 460 card.
constexpr float kProgressionBarWidth = 290.0f;
constexpr glm::vec2 kStartSize{520.0f, UiTheme::kButtonHeight};
constexpr float kStartBottom = 250.0f;
constexpr glm::vec2 kPromptSize{760.0f, 90.0f};
constexpr float kPromptBottom = 420.0f;
constexpr glm::vec2 kBubbleSize{450.0f, 240.0f};
// Beside her head on the customer screen, and clear of the shirt while she watches it dyed.
constexpr glm::vec2 kBubbleFromTopRight{-24.0f, -330.0f};
constexpr float kOutfitIconSize = 120.0f;
// The row of five swatches takes 5 * 66 + 4 * 14 = 386 of the bubble's 450. A sixth would make it
// 466, wider than the bubble, so kSwatchCount and these sizes have to change together.
constexpr float kSwatchDiameter = 66.0f;
constexpr float kSwatchGap = 14.0f;
constexpr float kSwatchShine = 22.0f;
// The backdrop stands behind her mark, filling the customer view.
constexpr glm::vec3 kBackdropPlace{0.25f, 1.25f, 1.8f};
// Keeps the 4:3 shape of the 1024 by 768 textures painted for it; another ratio would stretch the
// pictures.
constexpr glm::vec2 kBackdropSize{5.2f, 3.9f};

// Needs context.theme to be set, as it is dereferenced straight away. The canvas sorts one step
// above the customer screen, so the bubble is drawn over it where they meet.
ClientRequest* BuildBubble(const WorkshopContext& context) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    // Under the customer screen's cards, which keep clear of the notch: so does the bubble.
    eng::RectTransform* area = UiBuilder::MakePlayCanvas(scene, "ClientRequestCanvas", GameHud::kPhaseScreenSortOrder + 1,
                                                         context.root);
    // The bubble only shows: touches go through it, to the shirt being dyed beneath.
    auto* group = area->GetObject().Parent()->AddComponent<eng::CanvasGroup>();
    // The group sits on the parent of the area, so its two settings cover the whole canvas and
    // whatever is put in it.
    group->BlocksRaycasts = false;
    group->Interactable = false;
    eng::RectTransform* bubble = UiBuilder::MakeRect(scene, "ClientRequest", &area->GetObject(), kBubbleSize);
    // Anchors and pivot share the top-right corner, so the position is the gap between the two
    // corners. The bubble's top is 330 down, and the unlock card ends at 170 + 150 = 320, which
    // leaves 10 between them.
    bubble->AnchorMin = bubble->AnchorMax = {1.0f, 1.0f};
    bubble->Pivot = {1.0f, 1.0f};
    bubble->AnchoredPosition = kBubbleFromTopRight;
    // The bubble's tail points down-left, at her head.
    for (int k = 0; k < 2; ++k) {
        // The big dot (56) lands at (-185, -140) from the bubble's middle, so its top at -112
        // overlaps the bubble's lower edge at -120. The small one (32) lands at (-235, -182),
        // clear of the first.
        const float diameter = k == 0 ? 56.0f : 32.0f;
        eng::RectTransform* dot = UiBuilder::MakeRect(scene, "Tail", &bubble->GetObject(), {diameter, diameter},
                                                      {-kBubbleSize.x * 0.5f + 40.0f - 50.0f * static_cast<float>(k),
                                                       -kBubbleSize.y * 0.5f - 20.0f - 42.0f * static_cast<float>(k)});
        UiBuilder::AddImage(dot->GetObject(), eng::ShapeSprites::Circle(diameter), UiTheme::kPaper, eng::ImageType::Simple);
    }
    UiBuilder::AddImage(bubble->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    auto* request = bubble->GetObject().AddComponent<ClientRequest>();

    eng::RectTransform* icon = UiBuilder::MakeRect(scene, "OutfitImage", &bubble->GetObject(), {kOutfitIconSize, kOutfitIconSize},
                                                   {0.0f, 40.0f});
    // Starts without a sprite, since the picture depends on the outfit asked for. OutfitIcon, set
    // below, is the lookup from an outfit's id to its sprite.
    request->OutfitImage = UiBuilder::AddImage(icon->GetObject(), nullptr, UiTheme::kPink, eng::ImageType::Simple);
    // Centres the row on the bubble: -0.5 * 4 * 80 = -160, so the drops stand at -160, -80, 0, 80
    // and 160.
    const float first = -0.5f * static_cast<float>(CustomerStation::kSwatchCount - 1) * (kSwatchDiameter + kSwatchGap);
    // All the swatches share these two sprites, so one drop can differ from another just by the
    // colour of its image.
    const auto drop = eng::ShapeSprites::Circle(kSwatchDiameter);
    const auto shine = eng::ShapeSprites::Circle(kSwatchShine);
    for (int i = 0; i < CustomerStation::kSwatchCount; ++i) {
        eng::RectTransform* swatch = UiBuilder::MakeRect(scene, "Swatch " + std::to_string(i + 1), &bubble->GetObject(),
                                                         {kSwatchDiameter, kSwatchDiameter},
                                                         {first + static_cast<float>(i) * (kSwatchDiameter + kSwatchGap), -62.0f});
        // Images are added from left to right, so index i in ColorImages is the drop named "Swatch
        // i+1".
        request->ColorImages.emplace_back(UiBuilder::AddImage(swatch->GetObject(), drop, glm::vec4(1.0f), eng::ImageType::Simple));
        // A glint makes the flat disc read as a drop of dye.
        eng::RectTransform* glint = UiBuilder::MakeRect(scene, "Shine", &swatch->GetObject(), {kSwatchShine, kSwatchShine},
                                                        {-kSwatchDiameter * 0.2f, kSwatchDiameter * 0.2f});
        // The glint is 13.2 left and 13.2 up, about 18.7 from the middle. With its radius of 11 it
        // reaches 29.7, inside the drop's radius of 33.
        UiBuilder::AddImage(glint->GetObject(), shine, {1.0f, 1.0f, 1.0f, 0.55f}, eng::ImageType::Simple);
    }
    request->Inventory = context.inventory;

    // Captures the icons by value and not the context, because the function is kept in the request
    // after this call returns. With no icons it answers null instead of failing.
    request->OutfitIcon = [icons = context.itemIcons](std::string_view outfit) -> std::shared_ptr<eng::Sprite> {
        return icons ? icons->ForId(std::string(outfit)) : nullptr;
    };
    auto* sound = bubble->GetObject().AddComponent<SoundPlay>();
    sound->SoundData.Clip = context.sounds.Get("like");
    request->ShowSound = sound;
    return request;
}

// Paints every backdrop up front, so a later change of picture has nothing to paint. The component
// sits on the holder and the renderer on its child, which leaves the wall's turn and offset out of
// the holder's own transform.
GameplayBackground* BuildBackdrop(const WorkshopContext& context, std::shared_ptr<eng::Shader> unlitShader) {
    eng::Scene& scene = context.scene;
    eng::Object* holder = scene.CreateObject("GameplayBackground", context.root);
    auto* background = holder->AddComponent<GameplayBackground>();
    eng::Object* wall = scene.CreateObject("Backdrop", holder);
    wall->GetTransform().SetLocalPosition(kBackdropPlace);
    // The plane faces up; stood up facing the camera, with its texture's top up.
    wall->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 180.0f});
    auto* renderer = wall->AddComponent<eng::MeshRenderer>();
    renderer->SetMesh(eng::PrimitiveMeshes::Plane(kBackdropSize.x, kBackdropSize.y));
    // With no shader the renderer keeps its mesh but gets no material; the textures are still
    // painted and listed.
    if (unlitShader) {
        auto material = std::make_shared<eng::Material>(std::move(unlitShader));
        material->SetColor("_Color", glm::vec4(1.0f));
        renderer->SetSharedMaterial(std::move(material));
    }
    background->Renderer = renderer;
    // The place in BackgroundsList is the painter's style number, so the order of this loop must
    // stay as it is.
    for (int style = 0; style < BackdropPainter::kNormalCount; ++style) {
        background->BackgroundsList.push_back(std::make_shared<eng::Texture>(
            BackdropPainter::PaintNormal(style, CustomerStation::kBackdropWidth, CustomerStation::kBackdropHeight)));
    }
    background->VipBackground = std::make_shared<eng::Texture>(
        BackdropPainter::PaintVip(CustomerStation::kBackdropWidth, CustomerStation::kBackdropHeight));
    // Comes last, when the renderer and all the pictures are set, so the first backdrop has
    // something to be applied to.
    background->ChangeBG(0);
    return background;
}

}  // namespace

// Takes the shader by value and moves it on into the backdrop's material. The phase keeps a
// pointer to girlHolder, so that object has to outlive it.
CustomerStation::Parts CustomerStation::Build(const WorkshopContext& context, eng::Object& girlHolder,
                                              std::shared_ptr<eng::Shader> unlitShader) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    Parts parts;
    parts.request = BuildBubble(context);
    parts.background = BuildBackdrop(context, std::move(unlitShader));
    auto* blocker = scene.Instantiate(WidgetTemplates::MakeInputBlocker(), context.root);

    eng::Object* object = scene.CreateObject("CustomerPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    // DayStartPhase and DayEndPhase are given this same view, so a change to it moves the camera
    // for all three.
    zoomable->ZoomData = kCustomerView;
    auto* phase = object->AddComponent<CustomerPhase>();
    phase->DontJump = true;
    parts.phase = phase;

    eng::RectTransform* screen = UiBuilder::MakePlayCanvas(scene, "CustomerUI", GameHud::kPhaseScreenSortOrder, object);
    eng::RectTransform* banner = UiBuilder::MakeRect(scene, "DayTitle", &screen->GetObject(), kTitleSize);
    banner->AnchorMin = banner->AnchorMax = banner->Pivot = {0.0f, 1.0f};
    banner->AnchoredPosition = kTitleFromTopLeft;
    UiBuilder::AddImage(banner->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    // The title spans -15 to 95 from the card's middle and the marks below span -87 to -17, so the
    // two rows clear each other by 2.
    eng::RectTransform* title = UiBuilder::MakeRect(scene, "LevelText", &banner->GetObject(), kTitleTextSize, {0.0f, 40.0f});
    phase->LevelText = UiBuilder::AddText(title->GetObject(), theme, "Day 1", UiTheme::kTitleSize, UiTheme::kInk);
    eng::RectTransform* marks = UiBuilder::MakeRect(scene, "DayProgressBarSlot", &banner->GetObject(), kMarksSize, {0.0f, -52.0f});
    phase->DayProgressBar = DayStation::BuildDayMarks(context, marks->GetObject(), kMarkSize);

    eng::RectTransform* progression = UiBuilder::MakeRect(scene, "ProgressionBarSlot", &screen->GetObject(), kProgressionSize);
    progression->AnchorMin = progression->AnchorMax = progression->Pivot = {1.0f, 1.0f};
    progression->AnchoredPosition = kProgressionFromTopRight;
    UiBuilder::AddImage(progression->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    // The -62 is where BuildProgressionBar centres a bar of width 290 (-207 + 145), so the caption
    // stands over the bar and not over the badge. It doesn't follow kProgressionBarWidth by
    // itself.
    eng::RectTransform* caption = UiBuilder::MakeRect(scene, "Caption", &progression->GetObject(), {300.0f, 60.0f}, {-62.0f, 34.0f});
    UiBuilder::AddText(caption->GetObject(), theme, "Next unlock", UiTheme::kSmallTextSize * 0.8f, UiTheme::kInkSoft);
    // This call sets ProgressHolder to the bar's own root. The assignment after it replaces that
    // with the card, so it has to stay after the call.
    phase->ProgressionController = DayStation::BuildProgressionBar(context, progression->GetObject(), kProgressionBarWidth);
    // The card goes with the bar: hidden once every reward is won.
    phase->ProgressionController->Progress->ProgressHolder = &progression->GetObject();

    eng::RectTransform* prompt = UiBuilder::MakeRect(scene, "TapToStart", &screen->GetObject(), kPromptSize);
    UiBuilder::AnchorBottom(*prompt, kPromptBottom);
    phase->TapToStartText = UiBuilder::AddText(prompt->GetObject(), theme, "Tap Start to begin", UiTheme::kBodySize,
                                               UiTheme::kInk);
    phase->TapToStartTextDelay = kTapToStartTextDelay;

    auto* start = scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, "StartButton", "Start", UiTheme::kGreen,
                                                                    UiTheme::kGreenDeep, kStartSize),
                                    &screen->GetObject());
    UiBuilder::AnchorBottom(*start->GetObject().GetComponent<eng::RectTransform>(), kStartBottom);
    phase->StartGameButtonGO = &start->GetObject();
    // The listener tests this reference on each tap, so a tap does nothing once there is no phase
    // behind it.
    const eng::Ref<CustomerPhase> target(phase);
    start->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->StartServingCustomer();
    });

    auto* haptic = object->AddComponent<HapticPlay>();
    haptic->Haptic = HapticType::MediumImpact;
    phase->StartLevelHaptic = haptic;
    // The parent of the area is the canvas object itself, so switching CustomerUI on or off takes
    // the whole screen with it.
    phase->CustomerUI = screen->GetObject().Parent();
    phase->GirlHolder = &girlHolder;
    phase->InputBlocker = blocker;
    phase->ClientRequest = parts.request;
    phase->Background = parts.background;
    return parts;
}

}  // namespace dye
