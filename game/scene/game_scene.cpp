/*
 * Owns the game's long-lived services and builds the whole object tree on top of them. The
 * constructor loads shaders, content and theme, then Build creates the platform, camera,
 * controller and economy, gathers them in a WorkshopContext, and passes that to the stations that
 * make the phases. The controller receives two phase lists, one for normal levels and one for VIP
 * levels, which share the crafting steps. Components keep plain pointers to the services, so the
 * scene is emptied before the services are destroyed. Render passes exist only when a renderer is
 * given.
 */
#include "game/scene/game_scene.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/music_track.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/particles/particle_renderer.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "engine/sdk/publisher_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/inventory/money_holder.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/economy.h"
#include "game/level/economy_settings_loader.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase_progress.h"
#include "game/level/level_select.h"
#include "game/level/level_select_template.h"
#include "game/level/level_series_loader.h"
#include "game/level/shop_ui.h"
#include "game/phases/customer_phase.h"
#include "game/phases/day_end_phase.h"
#include "game/phases/day_start_phase.h"
#include "game/phases/end_phase.h"
#include "game/phases/fold_phase.h"
#include "game/phases/paint_phase.h"
#include "game/phases/selfie_phase.h"
#include "game/phases/tie_rubber_bands_phase.h"
#include "game/phases/unfold_phase.h"
#include "game/phases/wash_phase.h"
#include "game/phases/work_mat.h"
#include "game/scene/band_station.h"
#include "game/scene/collections_station.h"
#include "game/scene/customer_station.h"
#include "game/scene/day_station.h"
#include "game/scene/fold_station.h"
#include "game/scene/game_hud.h"
#include "game/scene/paint_station.h"
#include "game/scene/paint_tool_rig.h"
#include "game/scene/payoff_station.h"
#include "game/scene/shop_station.h"
#include "game/scene/unfold_station.h"
#include "game/scene/vip_station.h"
#include "game/scene/wash_station.h"
#include "game/scene/workshop_context.h"
#include "game/scene/workshop_set.h"
#include "game/services/haptic_manager.h"
#include "game/services/haptic_play.h"
#include "game/services/mavro_manager.h"
#include "game/services/music.h"
#include "game/services/sound.h"
#include "game/services/sound_play.h"
#include "game/storage/completed_level_storage.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/android_back_button_manager.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/disable_multitouch.h"
#include "game/ui/level_controls.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/settings.h"
#include "game/ui/settings_template.h"
#include "game/ui/target_fps.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fluid_paint_tool.h"

namespace dye {
namespace {

// The workshop is seen from above the table at a slight angle; customers front-on.
const glm::vec3 kWorkshopCameraPosition(0.0f, 8.8f, -5.4f);
const glm::vec3 kWorkshopCameraRotation(58.0f, 0.0f, 0.0f);
constexpr float kWorkshopFieldOfView = 38.0f;
constexpr glm::vec4 kBackdrop{0.99f, 0.9f, 0.84f, 1.0f};
// Under the phase strip, in the corner of the day's screen.
constexpr glm::vec2 kSettingsButtonFromTopRight{-110.0f, -560.0f};

}  // namespace

// Many members are built from earlier ones: shaders need shaderDir_, the resolver needs the
// catalogue and models, the series needs the resolver, the theme needs the sounds. C++ initialises
// members in the order the class declares them, not in the order written here, so the declarations
// must keep these dependencies. In silent play the audio device is still opened, on the dummy
// driver, so the code that uses it needs no special case.
GameScene::GameScene(eng::Scene& scene, const GameSceneOptions& options)
    : preferences_(options.dataDir / eng::PreferenceStore::kFileName),
      audio_(eng::AudioDevice::Open({options.silent ? "dummy" : "", 32})),
      sounds_(audio_, options.soundsDir),
      shaderDir_(options.assetsDir / "shaders"),
      standardShader_(eng::Shader::Load(shaderDir_ / "standard.glsl")),
      customers_(standardShader_, eng::Shader::Load(shaderDir_ / "garment.glsl"), eng::Shader::Load(shaderDir_ / "unlit.glsl")),
      models_(eng::Shader::Load(shaderDir_ / "shirt.glsl"), standardShader_, &customers_),
      bottles_(standardShader_, eng::Shader::Load(shaderDir_ / "liquid.glsl")),
      tubs_(standardShader_, eng::Shader::Load(shaderDir_ / "water.glsl")),
      catalogue_(ItemCatalogueLoader::LoadFile(options.assetsDir / "content" / "items.json")),
      resolver_(catalogue_, models_, (options.assetsDir / "content" / "items.json").string()),
      series_(LevelSeriesLoader(resolver_).LoadFile(options.assetsDir / "content" / "levels.json")),
      economy_(EconomySettingsLoader(catalogue_).LoadFile(options.assetsDir / "content" / "economy.json")),
      itemIcons_(catalogue_),
      dataDir_(options.dataDir),
      theme_(UiTheme::Load(options.assetsDir, SoundData{sounds_.Get("tap")})) {
    // The builders capture this, so a GameScene must stay at one address while its catalogue is in
    // use. They are set before Build, which hands the catalogue to the stations.
    catalogue_.SetBottleModels(
        [this](eng::Scene& scene, const BottleInventoryItem& item) { return bottles_.Build(scene, item); });
    catalogue_.SetTubModels(
        [this](eng::Scene& scene, const AquariumInventoryItem& item) { return tubs_.Build(scene, item); });
    const int levelCount = static_cast<int>(series_.GetLevels().size());
    if (options.startLevel) {
        // Levels count from 0: in a series of 20, level 19 passes and 20 throws. The check comes
        // before Build, so a level past the end stops the start before any object is created.
        if (*options.startLevel >= levelCount) {
            throw std::invalid_argument("--level: the series has levels 0 to " + std::to_string(levelCount - 1) +
                                        ", got " + std::to_string(*options.startLevel));
        }
    }
    // Set before Build so that preferences changed while the scene is built are traced too. Only
    // the key is written, not its new value. The trace is held by reference and must live as long
    // as the listener can be called.
    preferences_.SetChangeListener([&trace = scene.GetTrace()](std::string_view key) {
        trace.Write("prefs", {{"key", std::string(key)}});
    });
    Build(scene, options);
    renderer_ = options.renderer;
    // The renderer stays null in logic-only play. The destructor tests the same pointer, so it
    // touches the passes only if this branch made them.
    if (renderer_) {
        AddRenderPasses(scene);
        // Only a game on screen shows icons; logic-only play paints the few it asks for.
        itemIcons_.PaintInBackground(scene.Dispatcher());
    }
}

void GameScene::AddRenderPasses(eng::Scene& scene) {
    particlePass_ = std::make_unique<eng::ParticleRenderer>(scene, shaderDir_);
    canvasPass_ = std::make_unique<eng::CanvasRenderer>(scene, shaderDir_);
    // The renderer gets references to passes owned here, which is why the destructor must take
    // them out again while they still exist. The order constants, not the order of these calls,
    // say where each pass is drawn.
    renderer_->AddOverlayPass(*particlePass_, eng::Renderer::kParticlesPassOrder);
    renderer_->AddOverlayPass(*canvasPass_, eng::Renderer::kCanvasPassOrder);
}

GameScene::~GameScene() {
    // The renderer and the scene must both outlive this object, since both are used here. Members
    // are destroyed after this body ends, so components are gone before the services they point
    // to.
    if (renderer_) {
        renderer_->RemoveOverlayPass(*canvasPass_);
        renderer_->RemoveOverlayPass(*particlePass_);
    }
    // The scene's components hold pointers to the services owned here.
    if (controller_) controller_->GetScene().DestroyAll();
}

// The order follows the dependencies: the SDK before whatever takes sdk_, the controller and
// inventory before the context, the context before the stations, and all phases before the two
// lists.
void GameScene::Build(eng::Scene& scene, const GameSceneOptions& options) {
    // The scope lasts until the function returns, so objects made by the helpers and stations
    // called below are created inside it as well.
    eng::Scene::BuildScope scope(scene);
    eng::Object* root = scene.CreateObject("Game");

    eng::Object* platform = scene.CreateObject("Platform", root);
    platform->AddComponent<TargetFPS>();
    platform->AddComponent<DisableMultitouch>();
    // The pointer test below holds a Ref to this event system, not a plain pointer. Once it is
    // gone the test answers false, as if no interface were under the finger. The finger's index is
    // ignored, so every finger gets the same answer.
    auto* events = platform->AddComponent<eng::EventSystem>();
    platform->AddComponent<SafeAreaInput>()->SetPointerOverUiTest(
        [target = eng::Ref<eng::EventSystem>(events)](int) { return target && target->IsPointerOverUI(); });
    auto* backKeys = platform->AddComponent<AndroidBackButtonManager>();
    // Sets sdk_, which the back keys, the controller, the workshop context and the settings screen
    // all read further down; none of them may move above this call.
    BuildSdk(scene, root, options);
    // The SDK takes the back key first, to close its own views.
    backKeys->SetBackKeyConsumer(sdk_);

    eng::Object* cameraObject = scene.CreateObject("Main Camera", root);
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetLocalPosition(kWorkshopCameraPosition);
    cameraObject->GetTransform().SetLocalEulerAngles(kWorkshopCameraRotation);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->FieldOfView = kWorkshopFieldOfView;
    // Phones taller than 9:16 see the workshop as wide as a 9:16 one does, as the canvases do.
    camera->KeepWidthBelowAspect = CanvasScaleController::kPortraitAspect;
    cameraObject->AddComponent<MainCameraZoomable>();

    camera->ClearColor = kBackdrop;
    // Only the mat is kept from the set. It is built without its controller and wash phase, which
    // do not exist yet and are filled in after the phases are made.
    WorkMat* workMat = WorkshopSet::Build(scene, root, standardShader_).workMat;

    eng::Object* shirtHolder = scene.CreateObject("TShirtHolder", root);
    shirtHolder->GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    eng::Object* girlHolder = scene.CreateObject("GirlHolder", root);
    // The camera stands at negative z, so the customer's place is 1.2 further from it than the
    // shirt's.
    girlHolder->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.2f});

    LevelPhaseProgress* progress = GameHud::BuildPhaseStrip(scene, root, theme_);
    // One popup serves both the controller and the shop, which is why it is passed on to BuildShop
    // at the end.
    auto* popup = scene.Instantiate(WidgetTemplates::MakeConfirmationPopup(theme_), root);
    auto* levelControls = scene.Instantiate(LevelUiTemplates::MakeLevelControls(theme_), root);
    auto* tutorial = scene.Instantiate(LevelUiTemplates::MakeTutorial(), root);
    tutorial->Preferences = &preferences_;

    // The returned object is also the parent of the two small effects made next, so all sound and
    // haptic objects hang together in the tree.
    eng::Object* feedback = BuildFeedback(scene, root);
    auto* landingSound = scene.CreateObject("LandingSound", feedback)->AddComponent<SoundPlay>();
    landingSound->SoundData.Clip = sounds_.Get("tap");
    auto* jumpHaptic = scene.CreateObject("TShirtJumpHaptic", feedback)->AddComponent<HapticPlay>();
    jumpHaptic->Haptic = HapticType::LightImpact;

    eng::Object* controllerObject = scene.CreateObject("LevelController", root);
    controller_ = controllerObject->AddComponent<LevelController>();
    LevelController& controller = *controller_;
    controller.LevelSeries = &series_;
    controller.TShirtHolder = shirtHolder;
    controller.GirlHolder = girlHolder;
    controller.LevelPhaseProgress = progress;
    controller.LandingSound = landingSound;
    controller.TShirtJumpHaptic = jumpHaptic;
    // The same inventory is the controller's progress store and the one the stations see through
    // the context, so progress and items are kept in one place.
    TieDyeInventory* inventory = BuildInventory(scene, root);
    controller.ProgressStore = inventory;
    controller.StartLevel = options.startLevel;
    controller.Sdk = sdk_;
    controller.ConfirmationPopup = popup;

    auto* economy = scene.CreateObject("Economy", root)->AddComponent<Economy>();
    economy->LevelController = controller_;
    economy->Settings = &economy_;
    MoneyHolder* money = GameHud::BuildMoneyDisplay(scene, root, *theme_);

    // The values are matched to the struct's fields by position, so a field added or moved there
    // needs the same change here. The pointers are read now: sdk_, controller_, the economy and
    // the money display must already be set.
    const WorkshopContext workshop{scene,      root,      controllerObject, theme_,        sounds_, shaderDir_,
                                   controller_, inventory, tutorial,         levelControls, sdk_,    economy,
                                   &itemIcons_, money};
    // The GPU's name is asked for only when there is graphics; otherwise the choice is made with
    // an empty name.
    const FluidQuality::Tier tier =
        FluidQuality::Choose(options.quality, options.graphics ? eng::GpuContext::RendererName() : std::string_view());
    // Built ahead of the phases because the controller and the paint station both take this one
    // tool.
    FluidPaintTool* paintTool = PaintToolRig::Build(workshop, options.graphics, tier).tool;
    controller.FluidPaintTool = paintTool;

    // The phases are built in the order they are played, so their objects list in that order.
    const DayStation::Start dayStart = DayStation::BuildStart(workshop);
    // The parts made here are used well beyond the customer's phase: the background and input
    // blocker go to the VIP station, the request to the paint phase and the shop.
    const CustomerStation::Parts customer =
        CustomerStation::Build(workshop, *girlHolder, eng::Shader::Load(shaderDir_ / "unlit.glsl"));
    // Closes the loop between the first two phases: the day start is built first, so it can only
    // learn about the customer and her background now.
    DayStation::Link(*dayStart.phase, *customer.phase, customer.background, *girlHolder);
    FoldPhase* fold = FoldStation::Build(workshop);
    TieRubberBandsPhase* bands = BandStation::Build(workshop, *shirtHolder);
    PaintPhase* paint = PaintStation::Build(workshop, paintTool).phase;
    paint->ClientRequest = customer.request;
    WashPhase* wash = WashStation::Build(workshop, *shirtHolder);
    UnfoldPhase* unfold = UnfoldStation::Build(workshop, *shirtHolder);
    // This list is copied into both phase lists below, so a step added, removed or moved here
    // changes normal and VIP levels alike.
    const std::vector<LevelPhase*> crafting = {fold, bands, paint, wash, unfold};
    // The mat is the lid of the sink the tub is set into.
    workMat->LevelController = controller_;
    workMat->WashPhase = wash;
    const PayoffStation::Parts payoff =
        PayoffStation::Build(workshop, {&catalogue_, options.renderer, options.graphics, options.selfieDir});
    DayEndPhase* dayEnd = DayStation::BuildEnd(workshop);
    // The VIP customer uses the same holder, background and input blocker as the normal one, so
    // this station can only be built after the customer's.
    const VipStation::Parts vip =
        VipStation::Build(workshop, *girlHolder, customer.background, customer.phase->InputBlocker.Get(), standardShader_);

    // The finished list is day start, customer, fold, bands, paint, wash, unfold, selfie, end, day
    // end: ten phases. The VIP list has eight: its customer and choice, the same five crafting
    // steps, then the rewards.
    controller.Phases = {dayStart.phase, customer.phase};
    controller.Phases.insert(controller.Phases.end(), crafting.begin(), crafting.end());
    controller.Phases.emplace_back(payoff.selfie);
    controller.Phases.emplace_back(payoff.end);
    controller.Phases.push_back(dayEnd);
    // The VIP level shares the crafting phases of the normal one.
    controller.VipPhases = {vip.customer, vip.choice};
    controller.VipPhases.insert(controller.VipPhases.end(), crafting.begin(), crafting.end());
    controller.VipPhases.push_back(vip.rewards);

    // The development menu that jumps to any level; closed in play.
    auto* menu = scene.Instantiate(LevelSelectTemplate::Make(theme_), root);
    menu->LevelController = controller_;
    // Only the inner menu is switched off. The component itself is made in every run, because the
    // gallery viewer is attached through it on the next line.
    menu->DevMenu->SetActive(options.devMenu);
    PayoffStation::AddGalleryViewer(workshop, *menu);

    // The settings button is placed in the day start's area, so this has to follow the building of
    // that screen.
    BuildSettings(scene, root, *dayStart.area);
    BuildShop(workshop, customer, dayStart, popup);

    auto* backKey = controllerObject->AddComponent<AndroidBackButtonHandler>();
    backKey->Priority = 0;
    // The listener holds a Ref and tests it, so a back key that arrives after the controller is
    // gone does nothing.
    backKey->BackButtonAction.AddListener([target = eng::Ref<LevelController>(controller_)] {
        if (target) target->HandleAndroidBackButton();
    });
}

// Two layers are made: the local SDK, and the MavroManager that wraps it and is what the game sees
// as sdk_. It needs the preferences and the theme's font, both ready before Build starts.
void GameScene::BuildSdk(eng::Scene& scene, eng::Object* root, const GameSceneOptions& options) {
    const std::filesystem::path file = options.assetsDir / "content" / "publisher.json";
    std::string error;
    std::optional<eng::PublisherSettings> loaded = eng::PublisherSettings::Load(file, error);
    // A settings file that fails to load is reported but does not stop the game; the line below
    // falls back to default settings.
    if (!loaded) eng::Log::Error(error + " (the publisher SDK runs on its defaults, without the privacy pages)");
    const eng::PublisherSettings settings = loaded.value_or(eng::PublisherSettings{});
    eng::LocalPublisherSdk::Config config{settings,      options.adFill,  options.consentForm, options.seed,
                                          &preferences_, options.dataDir, theme_->Font()};
    // The config is moved into the component and must not be read after this line.
    auto* sdk = scene.CreateObject("PublisherSdk", root)->AddComponent<eng::LocalPublisherSdk>(std::move(config));
    sdk_ = scene.CreateObject("MavroManager", root)->AddComponent<MavroManager>(*sdk);
    // The links are stored on the manager because BuildSettings reads them from there when it
    // makes the settings screen.
    sdk_->PrivacyPolicyLink = settings.privacyPolicyUrl;
    sdk_->TermsOfUseLink = settings.termsOfUseUrl;
    // A first launch under a consent regime asks before any ad is chosen.
    sdk_->OnGDPRConsentFormReadyEvent.AddListener([local = eng::Ref<eng::LocalPublisherSdk>(sdk)](bool show) {
        if (show && local) local->ShowConsentForm(nullptr);
    });
}

void GameScene::BuildSettings(eng::Scene& scene, eng::Object* root, eng::Object& dayScreen) {
    // The screen goes under the root but its open button under the day's screen, so the button
    // hides with the day while the settings do not depend on it.
    auto* settings = scene.Instantiate(SettingsTemplate::Make(theme_, sdk_->TermsOfUseLink, sdk_->PrivacyPolicyLink), root);
    auto* open = scene.Instantiate(SettingsTemplate::MakeOpenButton(theme_), &dayScreen);
    auto* rect = open->GetObject().GetComponent<eng::RectTransform>();
    // With both anchors on the top right corner, the offset puts the button 110 to the left of
    // that corner and 560 below it.
    rect->AnchorMin = rect->AnchorMax = {1.0f, 1.0f};
    rect->AnchoredPosition = kSettingsButtonFromTopRight;
    open->OnClick.AddListener([target = eng::Ref<Settings>(settings)] {
        if (target) target->Show();
    });
}

void GameScene::BuildShop(const WorkshopContext& workshop, const CustomerStation::Parts& customer,
                          const DayStation::Start& dayStart, ConfirmationPopup* popup) {
    const ShopStation::Parts shop =
        ShopStation::Build(workshop, catalogue_, standardShader_, customer.phase->InputBlocker.Get(), popup);
    // The collections are built into the area the shop has just made, so the shop must come first.
    CollectionsStation::Build(workshop, catalogue_, shop.shopCollectionArea);
    // Both phases point to the same collection display, the one owned by the shop's parts.
    customer.phase->ShopCollectionUI = shop.shopCollectionUI;
    dayStart.phase->ShopCollectionUI = shop.shopCollectionUI;
    // Each of these is shown again by its own phase: a shop left for the new day gives nothing back.
    shop.shop->ObjectsToHideWhenShowingShop.emplace_back(customer.phase->CustomerUI);
    // The request is hidden apart from the customer's interface, since it is an object with its
    // own entry in the list.
    shop.shop->ObjectsToHideWhenShowingShop.emplace_back(&customer.request->GetObject());
    shop.shop->ObjectsToHideWhenShowingShop.emplace_back(dayStart.screen);
    // A later day opens on the shop; its start-new-day button starts the day.
    dayStart.phase->OnOpenShop.AddListener([target = eng::Ref<ShopUI>(shop.shop)] {
        if (target) target->OpenShop(true);
    });
}

TieDyeInventory* GameScene::BuildInventory(eng::Scene& scene, eng::Object* root) {
    eng::Object* inventoryObject = scene.CreateObject("Inventory", root);
    auto* inventory = inventoryObject->AddComponent<TieDyeInventory>();
    // Set before the catalogue is attached, so the store is already in place when UseCatalogue
    // runs.
    inventory->Preferences = &preferences_;
    inventory->UseCatalogue(catalogue_, &resolver_.GetTShirtCollection());
    // Finished levels are kept in the same data directory as the preferences file.
    scene.CreateObject("Gallery", root)->AddComponent<CompletedLevelStorage>()->DataDirectory = dataDir_;
    return inventory;
}

// Sound, music and haptics all take the one preference store, so a setting saved there is shared
// by them.
eng::Object* GameScene::BuildFeedback(eng::Scene& scene, eng::Object* root) {
    eng::Object* feedback = scene.CreateObject("Feedback", root);
    auto* sound = feedback->AddComponent<Sound>();
    sound->Device = audio_;
    sound->Preferences = &preferences_;
    auto* music = feedback->AddComponent<Music>();
    music->Preferences = &preferences_;
    // The music is opened on the same device as the sounds, so silent play covers it as well.
    music->Audio = eng::MusicTrack::Load(audio_, sounds_.Directory() / "music_loop.wav");
    feedback->AddComponent<HapticManager>()->Preferences = &preferences_;
    return feedback;
}

}  // namespace dye
