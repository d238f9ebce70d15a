// The settings as a designer may leave them: each input is a record's name on its first line and the
// text of its file after. Reading must take it, or refuse it with an error that names the field, without
// a fault; what it takes, written again, reads back to the same text.

#include "editor/data/editor_settings.h"
#include "engine/app/application.h"
#include "engine/storage/json.h"
#include "fuzz_input.h"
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
#include "support/folders.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Returns whether the name matched, not whether the text was good. The chain of || below therefore
// stops at the matching record, even when its text is refused, and goes on only past names that
// differ.
template <class T>
bool Try(std::string_view name, std::string_view wanted, std::string_view text)
{
    // Compared exactly: a different case or a trailing carriage return on the first line matches
    // no record.
    if (name != wanted)
        return false;
    using Engine::Json::Form;
    // Declared outside the try block because it is written out after it. T must therefore be
    // default constructible and assignable.
    T record;
    try {
        // Only the two error types caught below count as a refusal. Any other exception leaves
        // this function and ends the run as a failure.
        record = Engine::Json::Read<T>(text, Form::Asset);
    } catch (const Engine::JsonError&) {
        // A refusal is a valid outcome, so the input is done with and there is nothing to write
        // back.
        return true;
    } catch (const Engine::FileError&) {
        // A sprite or template that the assets do not have.
        return true;
    }
    // The first writing is the reference, not the input itself, since the input may differ in
    // spacing or number style and still mean the same record.
    const std::string written = Engine::Json::Write(record, Form::Asset);
    // Goes from text to record and back to text, and aborts if the second text differs from the
    // first. This stands outside the try block on purpose of the rule: if the reader refuses what
    // the writer made, the exception escapes and the run fails.
    Fuzz::Require(Engine::Json::Write(Engine::Json::Read<T>(written, Form::Asset), Form::Asset) == written);
    return true;
}

} // namespace

// The fuzzing driver finds this function by its plain C name, hence extern "C". It is called many
// times in one process, so the application is static: made on the first call and shared by the
// later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Some records name sprites and templates, which are looked up in the assets.
    static Engine::Application application({.assetsFolder = Testing::AssetsFolder()});
    // For "WallSettings", a line break and "{}", this gives the name "WallSettings" and the text
    // "{}". Both are views into data, so they must not be kept after this call.
    const auto input = Fuzz::FirstLineAndRest(data, size);
    if (!input)
        return 0;
    // A new settings type needs its own entry in the chain below, with the name that inputs use on
    // their first line. The calls run from left to right, and at most one of them reads the text.
    const auto [name, text] = *input;
    using namespace Game::Configs;
    using Game::Features::ChestRoom::ChestRoomSettings;
    using Game::Features::SkinShop::SkinShopSettings;
    using LevelEditor::Data::EditorSettings;
    (void)(Try<AnimationSettings>(name, "AnimationSettings", text) ||
           Try<BigBossFightingSettings>(name, "BigBossFightingSettings", text) ||
           Try<BreakableWallSettings>(name, "BreakableWallSettings", text) ||
           Try<BuildLevelSettings>(name, "BuildLevelSettings", text) ||
           Try<CameraSettings>(name, "CameraSettings", text) ||
           Try<ChestRoomSettings>(name, "ChestRoomSettings", text) ||
           Try<ColorSettings>(name, "ColorSettings", text) ||
           Try<CommonSettings>(name, "CommonSettings", text) ||
           Try<DebugSettings>(name, "DebugSettings", text) ||
           Try<EnvironmentSettings>(name, "EnvironmentSettings", text) ||
           Try<FightingSettings>(name, "FightingSettings", text) ||
           Try<FinishTrackSettings>(name, "FinishTrackSettings", text) ||
           Try<GemRushSettings>(name, "GemRushSettings", text) ||
           Try<HeroSettings>(name, "HeroSettings", text) ||
           Try<InAppsSettings>(name, "InAppsSettings", text) ||
           Try<LavaSettings>(name, "LavaSettings", text) ||
           Try<LevelsProgressSettings>(name, "LevelsProgressSettings", text) ||
           Try<LimitedOfferPopupSettings>(name, "LimitedOfferPopupSettings", text) ||
           Try<LocalizationSettings>(name, "LocalizationSettings", text) ||
           Try<ObstaclesSettings>(name, "ObstaclesSettings", text) ||
           Try<PerformanceSettings>(name, "PerformanceSettings", text) ||
           Try<ProgressPopupSettings>(name, "ProgressPopupSettings", text) ||
           Try<RageSettings>(name, "RageSettings", text) ||
           Try<RateUsSettings>(name, "RateUsSettings", text) ||
           Try<RedeemPopupSettings>(name, "RedeemPopupSettings", text) ||
           Try<ScaleSettings>(name, "ScaleSettings", text) ||
           Try<SkinShopSettings>(name, "SkinShopSettings", text) ||
           Try<SlowMoSettings>(name, "SlowMoSettings", text) ||
           Try<SoundSettings>(name, "SoundSettings", text) ||
           Try<UpgradeSettings>(name, "UpgradeSettings", text) ||
           Try<WallSettings>(name, "WallSettings", text) ||
           Try<WinPopupSettings>(name, "WinPopupSettings", text) ||
           Try<EditorSettings>(name, "EditorSettings", text));
    // Zero also covers an unknown name, for which each Try returned false without reading the
    // text. Broken rules don't come back as a return value: they abort or throw before this point.
    return 0;
}
