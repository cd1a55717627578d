/*
 * Builds the collections popup with its six tabbed pages, and the entry button that opens it.
 * TileTemplate makes a factory for item tiles, and BuildPanel fills a page with a count, a bar and
 * a scrolling grid and hands that factory to the page's panel, which gets its items from the
 * catalogue. Build then connects the close button and the back key to Hide and the entry button to
 * Show. The widgets are only wired here; the panels and tile elements hold the references they
 * need to work with them.
 */
#include "game/scene/collections_station.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/shop_icon_painter.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/bands_item_element.h"
#include "game/level/box_reward_item_collection_panel.h"
#include "game/level/collections_popup.h"
#include "game/level/enter_tools_collection_button.h"
#include "game/level/item_element.h"
#include "game/level/level_controller.h"
#include "game/level/progression_reward_item_collection_panel.h"
#include "game/scene/shop_station.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tab_group.h"
#include "game/ui/tab_panel.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"

namespace dye {

namespace {

// The tab group is 40 narrower than the panel, which leaves 20 on each side when it is centred.
constexpr glm::vec2 kPanelSize{1000.0f, 1620.0f};
constexpr glm::vec2 kTabsSize{960.0f, 1320.0f};
constexpr float kTabLabelSize = 36.0f;
constexpr glm::vec2 kTileSize{280.0f, 300.0f};
constexpr glm::vec2 kTileSpacing{26.0f, 26.0f};
constexpr float kTileIconSize = 170.0f;
constexpr glm::vec2 kTileBadgeSize{220.0f, 64.0f};
constexpr float kProgressTop = 60.0f;
constexpr float kViewportTop = 160.0f;
constexpr glm::vec4 kSelectedBackground{0.86f, 0.96f, 0.85f, 1.0f};
// Locked and future icons are drawn paler, and a future one darker still through its grey-out.
constexpr glm::vec4 kDisabledTint{0.82f, 0.8f, 0.78f, 1.0f};
constexpr glm::vec4 kComingSoonTint{0.8f, 0.72f, 0.66f, 1.0f};
constexpr float kEntryBottom = 680.0f;

// A pill badge across the foot of a tile.
eng::RectTransform* Badge(eng::Scene& scene, const UiTheme& theme, eng::Object* tile, const char* name, glm::vec4 colour,
                          const char* label, glm::vec4 outline) {
    // The offset counts from the tile's centre: -300 * 0.5 + 50 = -100. A badge 64 high therefore
    // covers the strip from 18 to 82 above the tile's foot.
    eng::RectTransform* badge = UiBuilder::MakeRect(scene, name, tile, kTileBadgeSize, {0.0f, -kTileSize.y * 0.5f + 50.0f});
    UiBuilder::AddImage(badge->GetObject(), theme.FlatPillSprite(), colour, eng::ImageType::Sliced);
    eng::Text* text = UiBuilder::AddText(UiBuilder::MakeStretched(scene, "Label", &badge->GetObject())->GetObject(), theme, label,
                                         kTabLabelSize, UiTheme::kPaper);
    text->Wrap = false;
    text->Effect = eng::TextEffect::Outline;
    text->OutlineWidth = 3.0f;
    text->EffectColor = outline;
    return badge;
}

// Element has to derive from ItemElement, since the factory returns it as one. This lets a page
// use its own tile type while the panels handle a single template type.
template <class Element>
eng::Template<ItemElement> TileTemplate(std::shared_ptr<const UiTheme> theme) {
    // The tinted sprites are made once per template and captured by value, so its tiles share
    // them. The theme is captured as a shared pointer and stays alive as long as the factory does.
    const auto enabled = UiTheme::Tinted(*theme->PanelSprite(), UiTheme::kPaper);
    const auto disabled = UiTheme::Tinted(*theme->PanelSprite(), UiTheme::kTrack);
    const auto selected = UiTheme::Tinted(*theme->PanelSprite(), kSelectedBackground);
    const auto comingSoon = UiTheme::Tinted(*ShopIconPainter::ComingSoon(kTileIconSize), kComingSoonTint);
    const auto play = ShopIconPainter::Play(48.0f);
    return [=](eng::Scene& scene) -> ItemElement* {
        // Created without a parent; the place in the grid is settled when the template is
        // instantiated.
        eng::RectTransform* root = UiBuilder::MakeRect(scene, "ItemElement", nullptr, kTileSize);
        auto* tile = root->GetObject().AddComponent<Element>();
        tile->BackgroundImage = UiBuilder::AddImage(root->GetObject(), enabled, glm::vec4(1.0f), eng::ImageType::Sliced);
        WidgetTemplates::AddThemedButton(root->GetObject(), *theme);
        // AddThemedButton puts the button on the root, so it has to run before this lookup.
        tile->Button = root->GetObject().GetComponent<eng::Button>();
        // The icon reaches from 50 below the tile's centre to 120 above it, and the badges end at
        // 68 below, which leaves a gap of 18 between them.
        eng::RectTransform* icon = UiBuilder::MakeRect(scene, "Icon", &root->GetObject(), glm::vec2(kTileIconSize), {0.0f, 35.0f});
        // No sprite yet, because one template serves items with different pictures.
        tile->ItemImage = UiBuilder::AddImage(icon->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
        auto* iconGrey = icon->GetObject().AddComponent<eng::GreyOut>();
        // The effect is attached but switched off, so a new tile starts in full colour; the
        // element gets the reference to turn it on.
        iconGrey->On = false;
        tile->IconGrayscaleEffect = iconGrey;

        eng::RectTransform* inUse = Badge(scene, *theme, &root->GetObject(), "SelectedFrame", UiTheme::kGreen, "In use", UiTheme::kGreenDeep);
        tile->SelectedFrame = inUse->GetObject().GetComponent<eng::UiImage>();
        // The leading spaces push the word to the right, clear of the play sign that covers -84 to
        // -40 from the badge's centre.
        eng::RectTransform* video = Badge(scene, *theme, &root->GetObject(), "RvButton", UiTheme::kOrange, "  Free", UiTheme::kOrangeDeep);
        eng::RectTransform* playRect = UiBuilder::MakeRect(scene, "Play", &video->GetObject(), {44.0f, 44.0f}, {-62.0f, 0.0f});
        UiBuilder::AddImage(playRect->GetObject(), play, glm::vec4(1.0f), eng::ImageType::Simple);
        auto* videoGrey = video->GetObject().AddComponent<eng::GreyOut>();
        videoGrey->On = false;
        tile->RvButton = &video->GetObject();
        tile->RvButtonGrayscaleEffect = videoGrey;

        // Centred at the same height as the two badges, -100, so this line would overlap either of
        // them if they were shown together.
        eng::RectTransform* day = UiBuilder::MakeRect(scene, "UnlocksAtText", &root->GetObject(), {kTileSize.x - 30.0f, 80.0f},
                                                      {0.0f, -kTileSize.y * 0.5f + 50.0f});
        tile->UnlocksAtText = UiBuilder::AddText(day->GetObject(), *theme, "Unlocks at day 1", kTabLabelSize, UiTheme::kInkSoft);
        tile->EnabledItemBackgroundSprite = enabled;
        tile->DisabledItemBackgroundSprite = disabled;
        tile->SelectedItemBackgroundSprite = selected;
        tile->CommingSoonSprite = comingSoon;
        // White leaves an enabled icon's colours unchanged.
        tile->TintEnabledItemColor = glm::vec4(1.0f);
        tile->TintDisabledItemColor = kDisabledTint;
        return tile;
    };
}

// The page's count and bar over a scrolling grid of tiles.
template <class Panel, class T>
Panel* BuildPanel(const WorkshopContext& context, eng::Object* page, const InventoryItemCollection<T>& items,
                  eng::Template<ItemElement> tile) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    auto* panel = page->AddComponent<Panel>();
    // The panel keeps the collection's address and not a copy, so the collection must outlive the
    // panel.
    panel->CollectionOfAvailableItems = &items;
    panel->CommingSoonItems = static_cast<float>(CollectionsStation::kComingSoonTiles);
    panel->CollectionItemTemplate = std::move(tile);
    panel->Inventory = context.inventory;
    panel->LevelController = context.levelController;
    panel->Sdk = context.sdk;
    panel->Icons = context.itemIcons;

    eng::RectTransform* count = UiBuilder::MakeRect(scene, "ProgressText", page, {200.0f, 70.0f});
    // With both anchors at the top centre, the offsets count from the page's upper edge, so the
    // count and the bar stay 60 below it whatever the page's height.
    count->AnchorMin = count->AnchorMax = {0.5f, 1.0f};
    count->AnchoredPosition = {-380.0f, -kProgressTop};
    panel->ProgressText = UiBuilder::AddText(count->GetObject(), theme, "0/0", UiTheme::kBodySize, UiTheme::kInk);
    auto* bar = scene.Instantiate(WidgetTemplates::MakeProgressBar(context.theme, "ProgressBar", UiTheme::kGreen), page);
    auto* barRect = bar->GetObject().GetComponent<eng::RectTransform>();
    barRect->AnchorMin = barRect->AnchorMax = {0.5f, 1.0f};
    barRect->AnchoredPosition = {90.0f, -kProgressTop};
    panel->ProgressBar = bar;

    eng::RectTransform* viewport = eng::RectTransform::Create(scene, "Viewport", page);
    viewport->Stretch();
    // Lowers only the top edge, by 160, so the tiles scroll beneath the count and bar and not
    // behind them.
    viewport->SetOffsetMax({0.0f, -kViewportTop});
    eng::ScrollRect* scroll = UiBuilder::MakeVerticalScroll(scene, *viewport, "Tiles");
    eng::RectTransform* content = scroll->Content.Get();
    auto* grid = content->GetObject().AddComponent<eng::GridLayoutGroup>();
    grid->CellSize = kTileSize;
    grid->Spacing = kTileSpacing;
    grid->Constraint = eng::GridConstraint::FixedColumnCount;
    // Three tiles of 280 with two gaps of 26 take 892, which fits the 960 of the tab group; a
    // fourth column would need 1198.
    grid->ConstraintCount = 3;
    grid->ChildAlignment = eng::Alignment::UpperCenter;
    // The padding repeats the gap between tiles, so the first and last rows stand off the ends of
    // the scroll by the same 26.
    grid->Padding.Top = kTileSpacing.y;
    grid->Padding.Bottom = kTileSpacing.y;
    grid->FitContent = true;
    panel->CollectionItemsHolder = &content->GetObject();
    panel->ScrollArea = scroll;
    return panel;
}

}  // namespace

// The order matters here: the tab group must exist before its pages can be filled, and the popup
// before the close button, back key and entry button can refer to it.
CollectionsStation::Parts CollectionsStation::Build(const WorkshopContext& context, const ItemCatalogue& catalogue,
                                                    eng::Object* buttonArea) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    Parts parts;

    const UiBuilder::Backdropped screen =
        UiBuilder::MakeBackdroppedCanvas(scene, "CollectionsPopup", kSortOrder, UiTheme::kBackdrop, context.root);
    eng::Object& object = screen.canvas->GetObject();
    eng::RectTransform* panel = UiBuilder::MakeRect(scene, "Panel", &screen.area->GetObject(), kPanelSize);
    UiBuilder::AddImage(panel->GetObject(), theme.PanelSprite(), UiTheme::kCream, eng::ImageType::Sliced);
    eng::RectTransform* title = UiBuilder::MakeRect(scene, "Title", &panel->GetObject(), {820.0f, 110.0f}, {0.0f, 730.0f});
    UiBuilder::AddText(title->GetObject(), theme, "Collections", UiTheme::kTitleSize, UiTheme::kInk);

    // The order of these names fixes the page indices used below: Tubs is pages[0] and Ties is
    // pages[5]. Moving or adding a tab means changing the BuildPanel calls with it.
    const std::vector<std::string> tabs = {"Tubs", "Bands", "Bottles", "Dyes", "Outfits", "Ties"};
    auto* group = scene.Instantiate(WidgetTemplates::MakeTabGroup(context.theme, "CollectionTabs", tabs, kTabsSize),
                                    &panel->GetObject());
    group->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, 20.0f};
    // Tabs, labels and pages are found by child name, so these strings must match the names the
    // tab group's template gives them.
    for (eng::Object* tab : group->GetObject().FindChild("Tabs")->Children()) {
        if (eng::Object* label = tab->FindChild("Label")) label->GetComponent<eng::Text>()->FontSize = kTabLabelSize;
    }
    // BuildPanel adds its widgets under a page, never beside it, so this list does not change
    // while it is being indexed.
    const std::vector<eng::Object*>& pages = group->GetObject().FindChild("Pages")->Children();
    // One factory is enough for five of the pages; the bands page has its own because its tiles
    // are BandsItemElement.
    const auto plain = TileTemplate<ItemElement>(context.theme);
    // The three box-reward panels also need the economy, which BuildPanel does not set, so it is
    // assigned on the returned panel.
    BuildPanel<BoxRewardItemCollectionPanel<AquariumInventoryItem>>(context, pages[0], catalogue.GetAquariums(), plain)->Economy =
        context.economy;
    BuildPanel<BoxRewardItemCollectionPanel<BandInventoryItem>>(context, pages[1], catalogue.GetBands(),
                                                                TileTemplate<BandsItemElement>(context.theme))
        ->Economy = context.economy;
    BuildPanel<BoxRewardItemCollectionPanel<BottleInventoryItem>>(context, pages[2], catalogue.GetBottles(), plain)->Economy =
        context.economy;
    // The progression panels get everything they are given here inside BuildPanel, so the returned
    // pointer is not needed.
    BuildPanel<ProgressionRewardItemCollectionPanel<DyeInventoryItem>>(context, pages[3], catalogue.GetDyes(), plain);
    BuildPanel<ProgressionRewardItemCollectionPanel<OutfitInventoryItem>>(context, pages[4], catalogue.GetOutfits(), plain);
    BuildPanel<ProgressionRewardItemCollectionPanel<TieInventoryItem>>(context, pages[5], catalogue.GetTies(), plain);

    auto* popup = object.AddComponent<CollectionsPopup>();
    // Popup, canvas and back-key handler sit on the same object, the root of the screen.
    popup->ScreenCanvas = object.GetComponent<eng::Canvas>();
    popup->TabGroup = group;
    auto* backKey = object.AddComponent<AndroidBackButtonHandler>();
    backKey->Priority = kBackKeyPriority;
    // The callbacks below share this Ref and test it when they run, so none of them relies on the
    // popup still being there.
    const eng::Ref<CollectionsPopup> target(popup);
    backKey->BackButtonAction.AddListener([target] {
        if (target) target->Hide();
    });
    popup->AndroidBackButtonHandler = backKey;
    ThemedButton* close = scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, "CollectionsCloseButton", "Close",
                                                                            UiTheme::kCoral, UiTheme::kCoralDeep,
                                                                            {420.0f, UiTheme::kButtonHeight}),
                                            &panel->GetObject());
    // Placed 110 above the panel's foot: -1620 * 0.5 + 110 = -700 from the centre.
    close->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, -kPanelSize.y * 0.5f + 110.0f};
    close->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->Hide();
    });
    parts.popup = popup;

    const ShopStation::EntryButton entry =
        ShopStation::AddEntryButton(context, *buttonArea, "ToolsCollectionButton", "Collection",
                                    ShopIconPainter::Box(ShopStation::kEntryButtonSize), UiTheme::kPink, kEntryBottom);
    auto* enter = entry.button->GetObject().AddComponent<EnterToolsCollectionButton>();
    // The entry button's own mark serves as the sign that items are available, and the component
    // added here gets it to control.
    enter->ItemsAvailableIndicatorGO = entry.mark;
    enter->Inventory = context.inventory;
    enter->LevelController = context.levelController;
    enter->Economy = context.economy;
    // Taken out of the context so that the callback holds a Ref of its own; the context is only a
    // reference and may be gone by the time of a press.
    const eng::Ref<LevelController> controller(context.levelController);
    entry.button->OnClick.AddListener([target, controller] {
        // The opening is reported before the popup shows. Each Ref is tested on its own, so a
        // missing controller does not keep the popup from opening.
        if (controller) controller->ReportToolsCollectionOpened();
        if (target) target->Show();
    });
    parts.enterButton = &entry.button->GetObject();
    return parts;
}

}  // namespace dye
