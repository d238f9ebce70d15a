/*
 * Wires up the whole game: it decides when the dependency context may initialize, then binds the
 * models, services, views and controllers that make up play, interface, popups, shop and chest
 * room. OnStart either initializes at once or starts a routine that first waits for the A/B
 * variables, and InstallBindings reads those variables into shared settings records. Views are
 * looked up in the entity tree, so the scene's builders must have run before that. Build flags and
 * the device decide which optional parts are bound at all.
 */
#include "scenes/main/gameplay_context.h"

#include "engine/core/device.h"
#include "game/components/loader_view.h"
#include "game/context/game_loop_controller.h"
#include "game/context/inputs/keyboard_controller.h"
#include "game/context/inputs/mouse_controller.h"
#include "game/context/inputs/swipe_controller.h"
#include "game/context/inputs/touch_controller.h"
#include "game/context/slow_mo_controller.h"
#include "game/data/chest_room_model.h"
#include "game/data/common_settings.h"
#include "game/data/game_flags.h"
#include "game/data/game_model.h"
#include "game/data/limited_offer_popup_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/services/character_scale_util.h"
#include "game/services/chest_room_multiplier_provider.h"
#include "game/services/chest_room_service.h"
#include "game/services/chest_room_skin_provider.h"
#include "game/services/color_util.h"
#include "game/services/objects_factory.h"
#include "game/services/upgrade_util.h"
#include "game/services/wall_builder.h"
#include "game/world/big_boss/big_boss_controller.h"
#include "game/world/big_boss/big_boss_tutorial_controller.h"
#include "game/world/big_boss/hero_big_boss_fighting_controller.h"
#include "game/world/boss/boss_controller.h"
#include "game/world/boss/hero_fighting_controller.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/chest/chest_controller.h"
#include "game/world/chest/hero_gem_rush_controller.h"
#include "game/world/eggs/egg_controller.h"
#include "game/world/environment_controller.h"
#include "game/world/finish/breakable_wall_controller.h"
#include "game/world/finish/finish_track_controller.h"
#include "game/world/gems/gems_controller.h"
#include "game/world/hats/boss_skin_view.h"
#include "game/world/hats/skin_controller.h"
#include "game/world/hats/skin_view.h"
#include "game/world/hero/flying_crown_view.h"
#include "game/world/hero/hero_controller.h"
#include "game/world/hero/hero_crown_controller.h"
#include "game/world/keys/keys_controller.h"
#include "game/world/lava/lava_controller.h"
#include "game/world/level/build_level_controller.h"
#include "game/world/level/path_controller.h"
#include "game/world/mobs/mobs_controller.h"
#include "game/world/obstacles/obstacles_controller.h"
#include "game/world/obstacles/rotating_circles_controller.h"
#include "game/world/painters/painters_controller.h"
#include "game/world/rage/rage_controller.h"
#include "game/world/sound/sound_controller.h"
#include "game/world/sound/taptic_controller.h"
#include "game/world/walls/walls_controller.h"
#include "platform/ads/banners_controller.h"
#include "platform/ads/interstitial_service.h"
#include "platform/ads/rewarded_video_service.h"
#include "platform/analytics/ab_test_util.h"
#include "platform/analytics/analytics_controller.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/android_vibration_manager.h"
#include "platform/haptics/emtpy_vibration_manager.h"
#include "platform/haptics/ios_vibration_manager.h"
#include "platform/performance/performance_controller.h"
#include "platform/purchases/in_apps_controller.h"
#include "platform/regional/localization_controller.h"
#include "ui/chest_room/chest_room_keys_counter_controller.h"
#include "ui/chest_room/chest_room_popup_controller.h"
#include "ui/debug/debug_console_controller.h"
#include "ui/debug/debug_controller.h"
#include "ui/debug/debug_panel_controller.h"
#include "ui/hud/balance_controller.h"
#include "ui/hud/canvas_controller.h"
#include "ui/hud/canvas_util.h"
#include "ui/hud/collectables_controller.h"
#include "ui/hud/energy_bar_controller.h"
#include "ui/hud/flash_controller.h"
#include "ui/hud/fps_counter_controller.h"
#include "ui/hud/gem_rush_controller.h"
#include "ui/hud/health_bars_controller.h"
#include "ui/hud/level_number_controller.h"
#include "ui/hud/levels_progress_controller.h"
#include "ui/hud/message_controller.h"
#include "ui/hud/multiplier_bonus_controller.h"
#include "ui/hud/no_ads_button_controller.h"
#include "ui/hud/power_bar_controller.h"
#include "ui/hud/rage_bar_controller.h"
#include "ui/hud/restart_button_controller.h"
#include "ui/hud/settings_button_controller.h"
#include "ui/hud/timeout_bar_controller.h"
#include "ui/hud/tutorial_controller.h"
#include "ui/hud/upgrade_buttons_controller.h"
#include "ui/popups/character_popup_controller.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/exit_popup_controller.h"
#include "ui/popups/free_upgrade_popup_controller.h"
#include "ui/popups/gdpr_popup_controller.h"
#include "ui/popups/guide_popup_controller.h"
#include "ui/popups/input_code_popup_controller.h"
#include "ui/popups/limited_offer_popup_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/rage_popup_controller.h"
#include "ui/popups/rate_us_popup_controller.h"
#include "ui/popups/redeem_popup_controller.h"
#include "ui/popups/respawn_popup_controller.h"
#include "ui/popups/revive_popup_controller.h"
#include "ui/popups/reward_popup_controller.h"
#include "ui/popups/settings_popup_controller.h"
#include "ui/popups/share_popup_controller.h"
#include "ui/popups/succ_redeem_popup_controller.h"
#include "ui/popups/win_popup_controller.h"
#include "ui/skin_shop/skin_popup_controller.h"
#include "ui/skin_shop/skin_shop_button_controller.h"
#include "ui/skin_shop/skin_shop_popup_controller.h"

namespace Game {

using namespace Controllers;
using namespace Controllers::Canvas;
using namespace Controllers::Gameplay;
using namespace Controllers::Hud;
using namespace Controllers::Inputs;
using namespace Views::Canvas;
using namespace Views::Gameplay;
using namespace Views::Hud;

// Keeps a reference to the camera, which InstallBindings binds as an instance, so the camera must
// outlive this context.
GameplayContext::GameplayContext(Engine::Entity& entity, Engine::Camera& mainCamera)
    : ContextBase(entity), _mainCamera(mainCamera)
{
    // Turns off the base class's own start so that OnStart chooses the moment. With it on, the
    // bindings could be installed before the A/B variables have arrived.
    _isAutoInitialize = false;
}

// Both OnStart and InstallBindings ask this, so the branch that reads the A/B variables goes with
// the path that waited for them. A change to the condition therefore moves both together.
bool GameplayContext::IsAbTestsAvailable()
{
    // A Chinese version gives false everywhere, and any version gives false inside the authoring
    // tool. Only another version running on a device gives true.
    return !DataTypes::GameFlags::IsChineseVersion && !Engine::Device::Get().isAuthoringTool;
}

// Takes one of two paths, and each leads to a single call of Initialize. The choice does not look
// at the developer flag, so a developer build on a device still waits although InstallBindings
// then overrides the variables.
void GameplayContext::OnStart()
{
    // Without A/B variables to wait for, the tree is initialized within the start step, so the first
    // frame update already reaches it. With them, frames pass uninitialized until they have come or
    // their wait has timed out.
    if (IsAbTestsAvailable())
        StartRoutine(InitializeAfterAbTests());
    else
        Initialize();
}

// A coroutine on this object: it resumes after the wait and uses its members, so the context has
// to be alive at that time.
Engine::Routine GameplayContext::InitializeAfterAbTests()
{
    // InstallBindings reads ABTestUtil's values, so Initialize must not move ahead of this wait.
    co_await Features::Infra::Services::ABTestUtil::Initialize();
    Initialize();
}

// Runs the creation of the lazy singleton controllers only once initialization is done, because
// their dependencies have to be bound by then.
void GameplayContext::OnInitialized()
{
    CreateLazySingletonControllers();
}

// Declares everything the context can supply, grouped by area. Where several conditions could
// hold, the first one wins: an iOS build opened in the authoring tool gets the empty vibration
// manager, not the iOS one. Code that asks for a type bound under a condition has to cope with
// builds where it is absent.
void GameplayContext::InstallBindings()
{
    using DataTypes::GameFlags;

    // Availability flags: all on in a developer build, else the A/B variables where they are fetched,
    // on the shared records that the settings list bound.
    if (GameFlags::IsDevVersion) {
        // A developer build turns both features on whatever the A/B variables say. When neither
        // this branch nor the next applies, as in a Chinese release version, the records keep the
        // values they were loaded with.
        Configs::LoadSettings<Configs::LimitedOfferPopupSettings>()->IsAvailable = true;
        Configs::LoadSettings<Configs::CommonSettings>()->IsNoInternetBlockerAvailable = true;
    } else if (IsAbTestsAvailable()) {
        using Features::Infra::Services::ABTestUtil;
        // This writes to the object that LoadSettings returns, so it reaches consumers only
        // because the registered settings are that same shared object.
        Configs::LoadSettings<Configs::LimitedOfferPopupSettings>()->IsAvailable = ABTestUtil::LimitedOffer;
        Configs::LoadSettings<Configs::CommonSettings>()->IsNoInternetBlockerAvailable =
            ABTestUtil::NoInternetBlocker;
    }

    // Models
    Bind<Models::GameModel>();

    // Services
    Bind<Services::CharacterScaleUtil>();
    Bind<Services::CanvasUtil>();
    Bind<Services::ColorUtil>();
    Bind<Services::UpgradeUtil>();
    Bind<Services::ObjectsFactory>();
    Bind<Services::WallBuilder>();
    // The vibration back end of the platform; a platform without one gets none.
    if (Engine::Device::Get().isAuthoringTool)
        Bind<DataTypes::IVibrationManager, Utils::EmtpyVibrationManager>();
    else if (GameFlags::IsIOS)
        Bind<DataTypes::IVibrationManager, Utils::IOSVibrationManager>();
    else if (GameFlags::IsAndroid)
        Bind<DataTypes::IVibrationManager, Utils::AndroidVibrationManager>();

    // Shared lists of the level's objects
    BindEmptyList<FinishSegmentView>();
    // These lists are bound without elements, so a consumer created before any level is built gets
    // an empty list instead of a missing binding. Being shared, an object added by one controller
    // is visible to the others that hold the list.
    BindEmptyList<GemView>();
    BindEmptyList<KeyView>();
    BindEmptyList<LavaView>();
    BindEmptyList<LavaColliderView>();
    BindEmptyList<MobView>();
    BindEmptyList<Obstacles::ObstacleView>();
    BindEmptyList<PainterView>();
    BindEmptyList<PathSegmentView>();
    BindEmptyList<RotatingCircleView>();
    BindEmptyList<WallView>();
    BindEmptyList<EggView>();

    // Views
    BindInstance(_mainCamera);
    // From here on the views come from the entity tree, one per type. A view that is bound here
    // must therefore have been placed in the scene, and a new one needs both its entity and its
    // line.
    BindFromHierarchy<BossView>();
    BindFromHierarchy<BigBossView>();
    BindFromHierarchy<BigBossTargetView>();
    BindFromHierarchy<BreakableWallView>();
    BindFromHierarchy<CameraView>();
    BindFromHierarchy<ChestView>();
    BindFromHierarchy<EnvironmentView>();
    BindFromHierarchy<FlyingCrownView>();
    BindFromHierarchy<HeroView>();
    BindFromHierarchy<HeroCrownView>();
    BindFromHierarchy<LevelView>();
    BindFromHierarchy<PathView>();
    BindFromHierarchy<RageView>();
    BindFromHierarchy<BalanceView>();
    BindFromHierarchy<CanvasView>();
    BindFromHierarchy<CollectablesView>();
    // The energy, timeout, health and power bars and the multiplier bonus sit on entities that
    // BuildFightBars leaves inactive, so the lookup has to reach inactive entities as well.
    BindFromHierarchy<EnergyBarView>();
    BindFromHierarchy<FlashView>();
    BindFromHierarchy<Components::FpsCounterView>();
    BindFromHierarchy<GdprPopupView>();
    BindFromHierarchy<TimeoutBarView>();
    BindFromHierarchy<HealthBarsView>();
    BindFromHierarchy<Components::LoaderView>();
    BindFromHierarchy<LevelNumberView>();
    BindFromHierarchy<LevelsProgressView>();
    BindFromHierarchy<MessageView>();
    BindFromHierarchy<MultiplierBonusView>();
    BindFromHierarchy<NoAdsButtonView>();
    BindFromHierarchy<PowerBarView>();
    BindFromHierarchy<RageBarView>();
    BindFromHierarchy<RestartButtonView>();
    BindFromHierarchy<SettingsButtonView>();
    BindFromHierarchy<SoundSourceContainer>();
    BindFromHierarchy<TutorialView>();
    BindFromHierarchy<UpgradeButtonsView>();
    BindFromHierarchy<AudioBehaviour>();

    // Controllers: input
    // Inside the authoring tool the game takes the keyboard and the mouse; on a device, touches.
    if (Engine::Device::Get().isAuthoringTool) {
        // These two replace TouchController, so in the authoring tool no touch controller is
        // bound, and on a device neither of these is.
        BindController<KeyboardController>();
        BindController<MouseController>();
    } else {
        BindController<TouchController>();
    }
    // Controllers: the world
    BindController<BuildLevelController>();
    // Bound for every kind of level: the table of level kinds further down does not list it, and
    // the same holds for the other controllers in this group.
    BindController<BreakableWallController>();
    BindController<CameraController>();
    BindController<EnvironmentController>();
    BindController<GameLoopController>();
    BindController<GemsController>();
    BindController<HeroController>();
    BindController<HeroCrownController>();
    BindController<KeysController>();
    BindController<LavaController>();
    BindController<MobsController>();
    BindController<ObstaclesController>();
    BindController<PaintersController>();
    BindController<PathController>();
    BindController<RageController>();
    BindController<RotatingCirclesController>();
    BindController<SlowMoController>();
    BindController<SoundController>();
    // Swipes stay outside the input choice above and are bound with the keyboard and mouse as well
    // as with touch.
    BindController<SwipeController>();
    BindController<TapticController>();
    BindController<WallsController>();
    // Controllers: the interface
    BindController<BalanceController>();
    // The interface controllers in this group belong to no kind of level. Bars that depend on the
    // kind, such as the power and timeout bars, are in the table below instead.
    BindController<CanvasController>();
    BindController<CollectablesController>();
    BindController<FlashController>();
    BindController<FpsCounterController>();
    BindController<GdprPopupController>();
    BindController<LevelNumberController>();
    BindController<MessageController>();
    BindController<NoAdsButtonController>();
    BindController<LevelsProgressController>();
    BindController<RageBarController>();
    BindController<RestartButtonController>();
    BindController<SettingsButtonController>();
    BindController<TutorialController>();
    BindController<UpgradeButtonsController>();
    // Controllers of a kind of level, which the level loop creates and switches
    BindInstance(std::make_shared<LevelTypeControllers>(LevelTypeControllers{
        {.Type = typeid(BossController), .IsRegular = true},
        {.Type = typeid(FinishTrackController), .IsRegular = true},
        {.Type = typeid(HeroFightingController), .IsRegular = true},
        {.Type = typeid(PowerBarController), .IsRegular = true},
        {.Type = typeid(EnergyBarController), .IsRegular = true, .IsBigBoss = true},
        {.Type = typeid(HealthBarsController), .IsRegular = true, .IsBigBoss = true},
        {.Type = typeid(BigBossController), .IsBigBoss = true},
        {.Type = typeid(BigBossTutorialController), .IsBigBoss = true},
        {.Type = typeid(HeroBigBossFightingController), .IsBigBoss = true},
        {.Type = typeid(TimeoutBarController), .IsBigBoss = true, .IsGemRush = true},
        {.Type = typeid(MultiplierBonusController), .IsBigBoss = true, .IsGemRush = true},
        {.Type = typeid(ChestController), .IsGemRush = true},
        {.Type = typeid(GemRushController), .IsGemRush = true},
        {.Type = typeid(HeroGemRushController), .IsGemRush = true},
    }));
    // These fourteen bindings match the fourteen entries of the table above, and the NonLazy mark
    // sets them apart from the controllers bound without it. The table names its controllers by
    // typeid, so a controller added to one list needs its counterpart in the other.
    BindController<BossController>().NonLazy();
    BindController<PowerBarController>().NonLazy();
    // Flagged for regular and big boss levels, so one type serves both. Counting the flags, a
    // regular level uses six of these controllers, a big boss level seven and a gem rush five.
    // That makes 18 uses for 14 types, because four of them serve two kinds.
    BindController<EnergyBarController>().NonLazy();
    BindController<FinishTrackController>().NonLazy();
    BindController<HealthBarsController>().NonLazy();
    BindController<HeroFightingController>().NonLazy();
    BindController<BigBossController>().NonLazy();
    BindController<BigBossTutorialController>().NonLazy();
    BindController<HeroBigBossFightingController>().NonLazy();
    // Shared by big boss and gem rush levels, as is the multiplier bonus. Regular levels use
    // neither.
    BindController<TimeoutBarController>().NonLazy();
    BindController<MultiplierBonusController>().NonLazy();
    BindController<ChestController>().NonLazy();
    BindController<GemRushController>().NonLazy();
    BindController<HeroGemRushController>().NonLazy();
    // Audio and eggs return to the plain binding: they are not in the table, so the kind of level
    // does not decide about them.
    BindController<AudioController>();
    BindController<EggController>();

    // Mediators
    BindMediator<Canvas::CtaButtonsPairController, Views::Canvas::CtaButtonsPairView>();

    // Popups
    BindFromHierarchy<Views::Popups::FreeUpgradePopupView>();
    // Fifteen popup views are bound in this group, and each has its controller below. A new popup
    // needs both lines as well as its entity in the scene.
    BindFromHierarchy<Views::Popups::LimitedOfferPopupView>();
    BindFromHierarchy<Views::Popups::RevivePopupView>();
    BindFromHierarchy<Views::Popups::SettingsPopupView>();
    BindFromHierarchy<Views::Popups::WinPopupView>();
    BindFromHierarchy<ExitPopupView>();
    BindFromHierarchy<RespawnPopupView>();
    BindFromHierarchy<GuidePopupView>();
    BindFromHierarchy<RedeemPopupView>();
    BindFromHierarchy<InputCodePopupView>();
    BindFromHierarchy<SuccRedeemPopupView>();
    BindFromHierarchy<RagePopupView>();
    BindFromHierarchy<RewardPopupView>();
    BindFromHierarchy<SharePopupView>();
    BindFromHierarchy<CharacterPopupView>();
    // Five of the popup controllers carry the NonLazy mark, while the ten after them are bound
    // plainly. Keep the mark when moving a line, since it changes how the binding is treated.
    BindController<Popups::FreeUpgradePopupController>().NonLazy();
    BindController<Popups::LimitedOfferPopupController>().NonLazy();
    BindController<Popups::RevivePopupController>().NonLazy();
    BindController<Popups::SettingsPopupController>().NonLazy();
    BindController<Popups::WinPopupController>().NonLazy();
    BindController<ExitPopupController>();
    BindController<RespawnPopupController>();
    BindController<GuidePopupController>();
    BindController<RedeemPopupController>();
    BindController<InputCodePopupController>();
    BindController<SuccRedeemPopupController>();
    BindController<RagePopupController>();
    BindController<RewardPopupController>();
    BindController<SharePopupController>();
    BindController<CharacterPopupController>();
    // Consumers ask for the IPopupsManager interface and get PopupsController, so they do not
    // depend on the concrete class.
    Bind<Services::IPopupsManager, Popups::PopupsController>();

    // Infrastructure
    Bind<Features::Infra::Services::RewardedVideoService>();
    // The ad services are bound apart from the ad controllers further down: a service is there for
    // other code to request, and binding it does not bind its controller.
    Bind<Features::Infra::Services::InterstitialService>();
    // Unlike the level's lists, which start empty, this one is filled from the localized texts
    // that stand in the entity tree.
    BindListFromHierarchy<Components::LocalizedTextView>();
    // Only a release version binds these two, so no other code may require them. A developer or
    // test build runs without either.
    if (GameFlags::IsReleaseVersion) {
        BindController<Features::Infra::Controllers::AdjustController>();
        BindController<Features::Infra::Controllers::AnalyticsController>();
    }
    // A Chinese version has no purchase controller, although AddGameSettings registers the
    // purchase settings in every version. Code that offers a purchase must allow for the missing
    // controller.
    if (!GameFlags::IsChineseVersion)
        BindController<Features::Infra::Controllers::InAppsController>();
    BindController<Ads::BannersController>();
    BindController<Ads::InterstitialController>();
    BindController<Features::Infra::Controllers::LocalizationController>();
    BindController<Features::Infra::Controllers::PerformanceController>();
    BindController<Ads::RewardedVideoController>();

    // The hat shop
    Bind<Features::SkinShop::SkinShopModel>();
    // The shop spreads over several views: its button, its list popup, the popup of a single skin,
    // and a separate view for that popup's scene.
    BindFromHierarchy<Features::SkinShop::Views::SkinShopButtonView>();
    BindFromHierarchy<Features::SkinShop::Views::SkinShopPopupView>();
    BindFromHierarchy<Features::SkinShop::Views::SkinPopupView>();
    BindFromHierarchy<Features::SkinShop::Views::SkinPopupSceneView>();
    // The skin views are bound with the shop because SkinController works with them, but their
    // classes belong to the gameplay views.
    BindFromHierarchy<Views::Gameplay::SkinView>();
    BindFromHierarchy<Views::Gameplay::BossSkinView>();
    BindController<Features::SkinShop::SkinController>();
    BindController<Features::SkinShop::SkinShopPopupController>();
    BindController<Features::SkinShop::SkinShopButtonController>();
    // Of the four shop controllers this one alone is marked NonLazy, like the popup controllers of
    // the first group.
    BindController<Features::SkinShop::SkinPopupController>().NonLazy();

    // The chest room
    Bind<Features::ChestRoom::ChestRoomModel>();
    // The room's logic is reached through this service. What it can give is left to the two
    // providers that follow.
    Bind<Features::ChestRoom::Services::ChestRoomService>();
    // Skins and multipliers are bound by interface, so the source of either reward can be replaced
    // here without touching the code that asks for it.
    Bind<Features::ChestRoom::Services::IChestRoomSkinProvider,
         Features::ChestRoom::Services::ChestRoomSkinProvider>();
    Bind<Features::ChestRoom::Services::IChestRoomMultiplierProvider,
         Features::ChestRoom::Services::ChestRoomMultiplierProvider>();
    // Names the same class as requested type and as implementation, so the popup view is bound as
    // itself. The keys counter after it is different: it is requested by interface and found in
    // the tree as ChestRoomKeysCounterView.
    BindFromHierarchy<Features::ChestRoom::Views::ChestRoomPopupView,
                      Features::ChestRoom::Views::ChestRoomPopupView>();
    BindFromHierarchy<Features::ChestRoom::Views::IChestRoomKeysCounterView,
                      Features::ChestRoom::Views::ChestRoomKeysCounterView>();
    BindFromHierarchy<Features::ChestRoom::Views::ChestRoomSceneView>();
    // The counter is bound plainly, while the popup's controller carries the NonLazy mark that the
    // shop's skin popup has too.
    BindController<Features::ChestRoom::Controllers::ChestRoomKeysCounterController>();
    BindController<Features::ChestRoom::Controllers::ChestRoomPopupController>().NonLazy();

    // Rate-us
    BindFromHierarchy<RateUsPopupView>();
    // Bound in every build. Its settings record is registered by AddGameSettings along with the
    // others.
    BindController<RateUsPopupController>();

    // Developer tools, only in a developer build
    if (GameFlags::IsDevVersion) {
        // GameFlags receives a bare pointer, which keeps nothing alive, so the record must be held
        // elsewhere for as long as the flags use it; AddGameSettings registers it with a context.
        // The call comes last, so it cannot change the choices already made above from GameFlags.
        GameFlags::Initialize(Configs::LoadSettings<Configs::DebugSettings>().get());
        // Both views come from BuildDebugObjects. The panel's view sits on an entity that starts
        // inactive, and the lookup must find it all the same.
        BindFromHierarchy<Views::Debug::DebugConsoleView>();
        BindFromHierarchy<Views::Debug::DebugPanelView>();
        // With the views and controllers bound inside this one condition, other builds contain no
        // binding that would look for the developer panel or console in the scene.
        BindController<Controllers::Debug::DebugConsoleController>();
        BindController<Controllers::Debug::DebugController>();
        BindController<Controllers::Debug::DebugPanelController>();
    }
}

} // namespace Game
