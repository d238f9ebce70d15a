#pragma once

#include "framework/essence/controller.h"
#include "game/context/level_type_controllers.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/chest_room_model.h"
#include "game/data/chest_room_settings.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/popups_manager.h"
#include "game/data/skin_shop_model.h"
#include "game/services/chest_room_service.h"

#include <map>

/// Drives the sequence of levels: loads the saved player state a frame after the scene starts, decides
/// whether a regular, gem-rush or big-boss level comes next, switches on only the level-type
/// controllers that kind of level needs, has the level built, offers the revive when a run fails, and
/// after a win shows the end-of-level popups before moving on. It is created before every interface
/// controller, so it and its level-type children hear each event first.
namespace Game::Controllers::Gameplay {

class GameLoopController : public Corvix::Essence::Controller {
public:
    GameLoopController(Models::GameModel& model, Features::SkinShop::SkinShopModel& shopModel,
                       Features::ChestRoom::ChestRoomModel& chestRoomModel,
                       Configs::GemRushSettings& gemRushSettings,
                       Configs::BigBossFightingSettings& bigBossSettings,
                       Features::ChestRoom::ChestRoomSettings& chestRoomSettings,
                       Features::ChestRoom::Services::ChestRoomService& chestRoomService,
                       Services::IPopupsManager& popupsManager,
                       const LevelTypeControllers& levelTypeControllers);

private:
    void OnInitialized() override;

    void InitControllers();
    void RegisterController(const LevelTypeController& entry);
    void LoadPlayerState();
    void OnPlayerStateLoaded();
    void LoadLevel();
    void SwitchControllers();
    const std::vector<Controller*>& GetControllersList() const;
    void ResetState();

    void OnLevelFailed(Constants::FailType failType);
    void OnLevelCompleted();
    void OnNextLevel();

    /// Tracked: a restart or the next load stops it. The win popup, a common hat whose progress is
    /// complete, the chest room when the keys suffice, and the premium hat that the room gave.
    Engine::Routine PopupQueue();
    /// The common hat that the unlock progress has earned, when it names one; false when there is none.
    bool TakeUnlockedSkin(int& index);

    Models::GameModel& _model;
    Features::SkinShop::SkinShopModel& _shopModel;
    Features::ChestRoom::ChestRoomModel& _chestRoomModel;
    Configs::GemRushSettings& _gemRushSettings;
    Configs::BigBossFightingSettings& _bigBossSettings;
    Features::ChestRoom::ChestRoomSettings& _chestRoomSettings;
    Features::ChestRoom::Services::ChestRoomService& _chestRoomService;
    Services::IPopupsManager& _popupsManager;
    const LevelTypeControllers& _levelTypeControllers;

    std::map<Controller*, bool> _controllersFlags;
    std::vector<Controller*> _allControllers;
    std::vector<Controller*> _regularControllers;
    std::vector<Controller*> _bigBossControllers;
    std::vector<Controller*> _gemRushControllers;
};

} // namespace Game::Controllers::Gameplay
