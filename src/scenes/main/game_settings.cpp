/*
 * Loads the game's settings records, completes those that need run-time values, and registers them
 * with a context through AddGameSettings. Mesh and template fields are filled in before their
 * record is registered, and the localization record is given its channel and language first.
 * SceneText and PlayerText read the same localization table directly, so they need no context.
 */
#include "game/data/animation_settings.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/breakable_wall_settings.h"
#include "game/data/build_level_settings.h"
#include "game/data/camera_settings.h"
#include "game/data/chest_room_settings.h"
#include "game/data/color_settings.h"
#include "game/data/common_settings.h"
#include "game/data/debug_settings.h"
#include "game/data/environment_settings.h"
#include "game/data/fighting_settings.h"
#include "game/data/finish_track_settings.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/in_apps_settings.h"
#include "game/data/lava_settings.h"
#include "game/data/levels_data.h"
#include "game/data/levels_progress_settings.h"
#include "game/data/limited_offer_popup_settings.h"
#include "game/data/localization_settings.h"
#include "game/data/obstacles_settings.h"
#include "game/data/performance_settings.h"
#include "game/data/progress_popup_settings.h"
#include "game/data/rage_settings.h"
#include "game/data/rate_us_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/scale_settings.h"
#include "game/data/skin_shop_settings.h"
#include "game/data/slow_mo_settings.h"
#include "game/data/sound_settings.h"
#include "game/data/upgrade_settings.h"
#include "game/data/wall_settings.h"
#include "game/data/win_popup_settings.h"
#include "platform/regional/localization_controller.h"
#include "scenes/main/scene_parts.h"
#include "scenes/templates/fight_templates.h"
#include "scenes/templates/level_strip_templates.h"
#include "scenes/templates/level_templates.h"
#include "sdk/core_manager.h"

namespace GameScenes {

using namespace Game::Configs;

// Prepares the localization record in two steps, first the channel and then the device's language.
std::shared_ptr<LocalizationSettings> LocalizedTexts()
{
    std::shared_ptr<LocalizationSettings> texts = LoadSettings<LocalizationSettings>();
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    // CoreManager may have no instance, in which case the channel is an empty string.
    texts->Initialize(core ? core->GetChannel() : std::string());
    texts->SetLanguage(Engine::Device::Get().language);
    return texts;
}

// Looks the id up by a linear scan and returns the English text whatever the player's language.
// The first matching row wins, and an unknown id comes back unchanged, so a missing text shows as
// its id.
std::string SceneText(const std::string& id)
{
    for (const LocalizationTextData& row : LoadSettings<LocalizationSettings>()->_strings)
        if (row.Id() == id)
            return row._english;
    return id;
}

// Works like SceneText but returns the text in the language that GameLanguage reports, read once
// before the scan. The fallback is the same: an id without a row is returned as it stands.
std::string PlayerText(const std::string& id)
{
    const Engine::SystemLanguage language =
        Game::Features::Infra::Controllers::LocalizationController::GameLanguage();
    for (const LocalizationTextData& row : LoadSettings<LocalizationSettings>()->_strings)
        if (row.Id() == id)
            return row.GetLocalizedText(language);
    return id;
}

void AddGameSettings(Corvix::Essence::ContextBase& context)
{
    // GameplayContext::InstallBindings later sets IsNoInternetBlockerAvailable on this record, and
    // IsAvailable on the limited offer's. It loads them again and relies on getting these same
    // shared objects.
    context.AddSettings(LoadSettings<CommonSettings>());
    context.AddSettings(LoadSettings<ColorSettings>());
    context.AddSettings(LoadSettings<ScaleSettings>());
    context.AddSettings(LoadSettings<UpgradeSettings>());
    context.AddSettings(LoadSettings<HeroSettings>());
    context.AddSettings(LoadSettings<AnimationSettings>());
    context.AddSettings(LoadSettings<FightingSettings>());
    context.AddSettings(LoadSettings<BigBossFightingSettings>());
    context.AddSettings(LoadSettings<GemRushSettings>());
    context.AddSettings(LoadSettings<LavaSettings>());
    context.AddSettings(LoadSettings<RageSettings>());
    context.AddSettings(LoadSettings<SlowMoSettings>());
    context.AddSettings(LoadSettings<SoundSettings>());
    context.AddSettings(LoadSettings<PerformanceSettings>());
    context.AddSettings(LoadSettings<RateUsSettings>());
    context.AddSettings(LoadSettings<InAppsSettings>());
    context.AddSettings(LoadSettings<RedeemPopupSettings>());
    // Registered in every build, though InstallBindings hands it to GameFlags only in a developer
    // build.
    context.AddSettings(LoadSettings<DebugSettings>());
    // The shared pointer is const but the record is not, so the templates are written into the
    // record itself. BuildFightObjects loads the same type for its BossOffset.
    const auto finishTrack = LoadSettings<FinishTrackSettings>();
    finishTrack->SegmentTemplate = FinishSegmentTemplate();
    finishTrack->WallTemplate = FinishWallTemplate();
    context.AddSettings(finishTrack);
    context.AddSettings(LoadSettings<BreakableWallSettings>());
    context.AddSettings(LoadSettings<CameraSettings>());
    context.AddSettings(LoadSettings<EnvironmentSettings>());
    context.AddSettings(LoadSettings<WinPopupSettings>());
    context.AddSettings(LoadSettings<LimitedOfferPopupSettings>());
    context.AddSettings(LoadSettings<ProgressPopupSettings>());
    context.AddSettings(LocalizedTexts());
    const auto walls = LoadSettings<WallSettings>();
    // The mesh is stored first because both template builders receive this same record and may
    // read the mesh from it.
    walls->BrickMesh = BrickMesh(*walls);
    walls->WallTemplate = WallTemplate(*walls);
    walls->BrickTemplate = BrickTemplate(*walls);
    context.AddSettings(walls);
    // The three level point templates are built here and must be in the record before it is
    // registered.
    const auto levelsProgress = LoadSettings<LevelsProgressSettings>();
    levelsProgress->RegularPointTemplate = RegularPointTemplate();
    levelsProgress->BonusPointTemplate = BonusPointTemplate();
    levelsProgress->BossPointTemplate = BossPointTemplate();
    context.AddSettings(levelsProgress);
    context.AddSettings(LoadSettings<BuildLevelSettings>());
    context.AddSettings(LoadSettings<ObstaclesSettings>());
    context.AddSettings(LoadSettings<Game::Features::SkinShop::SkinShopSettings>());
    context.AddSettings(LoadSettings<Game::Features::ChestRoom::ChestRoomSettings>());
    context.AddSettings(LevelTemplates());
    // The level list is a resource loaded by name, not a settings record, yet it is registered the
    // same way so that consumers get it like the rest.
    context.AddSettings(Engine::Resources::Load<Game::DataTypes::LevelsData>("levels"));
}

} // namespace GameScenes
