#pragma once

#include "framework/essence/controller.h"
#include "game/data/debug_settings.h"
#include "game/data/finish_track_settings.h"
#include "game/data/game_model.h"
#include "game/data/payload_records.h"
#include "game/data/skin_shop_model.h"
#include "game/data/upgrade_settings.h"
#include "game/services/character_scale_util.h"
#include "game/services/objects_factory.h"
#include "game/world/boss/boss_view.h"

/// The developer build's start values and the level editor's play-test. Inside the authoring tool it
/// starts the player at the debug settings' level, upgrades and gems, gives the hero its level after
/// each load and the hat shop its progress; in any developer build it plays the level the editor asks
/// for, once the level's templates are there, and fast completions take the debug levels.
namespace Game::Controllers::Debug {

class DebugController : public Corvix::Essence::Controller {
public:
    DebugController(Models::GameModel& model, Features::SkinShop::SkinShopModel& shopModel,
                    const Configs::DebugSettings& settings, const Configs::UpgradeSettings& upgradeSettings,
                    const Configs::FinishTrackSettings& finishTrackSettings,
                    const Services::ObjectsFactory& objectsFactory,
                    const Services::CharacterScaleUtil& scaleUtil, Views::Gameplay::BossView& bossView);

private:
    void OnInitialized() override;

    void OnLoadLevelFromEditor(const DataTypes::EditorLevelData& data);
    Engine::Routine LoadWhenReady();
    void OnFastCompleteLevel();
    void ApplyHeroLevel();
    void OnSkinShopLoaded();
    int StartMultiplierLevel() const;

    Models::GameModel& _model;
    Features::SkinShop::SkinShopModel& _shopModel;
    const Configs::DebugSettings& _settings;
    const Configs::UpgradeSettings& _upgradeSettings;
    const Configs::FinishTrackSettings& _finishTrackSettings;
    const Services::ObjectsFactory& _objectsFactory;
    const Services::CharacterScaleUtil& _scaleUtil;
    Views::Gameplay::BossView& _bossView;
    Corvix::Essence::CorvixRoutine _loading;
};

} // namespace Game::Controllers::Debug
