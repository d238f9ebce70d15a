#include "game/context/game_loop_controller.h"

#include "engine/core/time.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"
#include "game/data/popup_data.h"
#include "sdk/douyin_manager.h"

namespace Game::Controllers::Gameplay {

using namespace Constants;
using DataTypes::GameFlags;

namespace {

/// The short-video host, when the game runs inside it.
DouyinManager* RecordingHost()
{
    DouyinManager* host = DouyinManager::Instance();
    return host && host->IsDouyinHost() ? host : nullptr;
}

} // namespace

GameLoopController::GameLoopController(Models::GameModel& model, Features::SkinShop::SkinShopModel& shopModel,
                                       Features::ChestRoom::ChestRoomModel& chestRoomModel,
                                       Configs::GemRushSettings& gemRushSettings,
                                       Configs::BigBossFightingSettings& bigBossSettings,
                                       Features::ChestRoom::ChestRoomSettings& chestRoomSettings,
                                       Features::ChestRoom::Services::ChestRoomService& chestRoomService,
                                       Services::IPopupsManager& popupsManager,
                                       const LevelTypeControllers& levelTypeControllers)
    : _model(model), _shopModel(shopModel), _chestRoomModel(chestRoomModel),
      _gemRushSettings(gemRushSettings), _bigBossSettings(bigBossSettings),
      _chestRoomSettings(chestRoomSettings), _chestRoomService(chestRoomService),
      _popupsManager(popupsManager), _levelTypeControllers(levelTypeControllers)
{
    AddListener(LevelEvents::Loaded, &GameLoopController::ResetState);
    AddListener(LevelEvents::Restart, &GameLoopController::ResetState);
    AddListener(LevelEvents::Completed, &GameLoopController::OnLevelCompleted);
    AddListener(LevelEvents::Next, &GameLoopController::OnNextLevel);
    AddListener(Events::LevelFailed, &GameLoopController::OnLevelFailed);
    AddListener(Events::PlayerStateLoaded, &GameLoopController::OnPlayerStateLoaded);
    AddListener(Events::AfterShare, &GameLoopController::OnLevelCompleted);
    // The editor's play-test: its receiver raises the load once the level can be built, and the
    // controllers of the level's kind are on by then.
    AddListener(Events::LoadLevelFromEditor, [this](const DataTypes::EditorLevelData& data) {
        _model.LevelType = data.LevelType;
        SwitchControllers();
    });
    // Inside the short-video host each run is recorded, from its start to its end or restart.
    AddListener(LevelEvents::Started, [] {
        if (DouyinManager* host = RecordingHost())
            host->StartRecord();
    });
    for (const auto* key : {&LevelEvents::Completed, &LevelEvents::Restart})
        AddListener(*key, [] {
            if (DouyinManager* host = RecordingHost())
                host->StopRecord(true);
        });
}

void GameLoopController::OnInitialized()
{
    InitControllers();
    NextFrameCall(&GameLoopController::LoadPlayerState);
    Engine::Time::SetScale(1);
}

void GameLoopController::InitControllers()
{
    for (const LevelTypeController& entry : _levelTypeControllers)
        RegisterController(entry);
}

void GameLoopController::RegisterController(const LevelTypeController& entry)
{
    Controller& controller = CreateController(entry.Type);
    controller.SetActive(false);
    _allControllers.push_back(&controller);
    _controllersFlags[&controller] = false;
    if (entry.IsRegular)
        _regularControllers.push_back(&controller);
    if (entry.IsBigBoss)
        _bigBossControllers.push_back(&controller);
    if (entry.IsGemRush)
        _gemRushControllers.push_back(&controller);
}

void GameLoopController::LoadPlayerState()
{
    // In the level editor the level under test is the editor's choice, whenever it came.
    const int level = _model.Level;
    const LevelType type = _model.LevelType;
    _model.LoadPlayerState();
    _model.UpdateLoginDate();
    // Whatever was being played when the game was left resumes as a regular level of the same number.
    _model.LevelType = LevelType::Regular;
    if (GameFlags::IsLevelEditorMode()) {
        _model.Level = level;
        _model.LevelType = type;
    }
    DispatchEvent(Events::PlayerStateLoaded);
}

void GameLoopController::OnPlayerStateLoaded()
{
    if (!GameFlags::IsLevelEditorMode())
        LoadLevel();
}

void GameLoopController::LoadLevel()
{
    SwitchControllers();
    DispatchEvent(LevelEvents::Load);
}

void GameLoopController::SwitchControllers()
{
    for (auto& [controller, flag] : _controllersFlags)
        flag = false;
    for (Controller* controller : GetControllersList())
        _controllersFlags[controller] = true;
    // In registration order, so that the controllers are switched in the order they hear events.
    for (Controller* controller : _allControllers)
        controller->SetActive(_controllersFlags[controller]);
}

const std::vector<Corvix::Essence::Controller*>& GameLoopController::GetControllersList() const
{
    static const std::vector<Controller*> none;
    switch (_model.LevelType) {
    case LevelType::Regular: return _regularControllers;
    case LevelType::GemRush: return _gemRushControllers;
    case LevelType::BigBoss: return _bigBossControllers;
    default: return none;
    }
}

void GameLoopController::ResetState()
{
    StopAllRoutines();
    _model.MobsCollected = 0;
    _model.GemsCollected = 0;
}

void GameLoopController::OnLevelFailed(Constants::FailType failType)
{
    _popupsManager.ShowPopup(PopupType::Revive, std::make_shared<DataTypes::RevivePopupData>(failType));
}

void GameLoopController::OnLevelCompleted()
{
    StartRoutine(PopupQueue());
}

Engine::Routine GameLoopController::PopupQueue()
{
    using Features::SkinShop::DataTypes::SkinShopSkinType;
    co_await _popupsManager.ShowPopupRoutine(PopupType::Win);
    if (int common = 0; TakeUnlockedSkin(common))
        co_await _popupsManager.ShowPopupRoutine(
            PopupType::Skin, std::make_shared<DataTypes::SkinPopupData>(SkinShopSkinType::Common, common));
    if (_chestRoomModel.KeysBalance < _chestRoomSettings.KeysForOpenRoom) {
        DispatchEvent(LevelEvents::Next);
        co_return;
    }
    // Before the room's visit count moves on.
    const int premium = _chestRoomService.GetSkinIndex();
    co_await _popupsManager.ShowPopupRoutine(PopupType::ChestRoom);
    DispatchEvent(Events::Flash);
    if (_chestRoomService.IsSkinClaimed())
        co_await _popupsManager.ShowPopupRoutine(
            PopupType::Skin, std::make_shared<DataTypes::SkinPopupData>(SkinShopSkinType::Premium, premium));
    DispatchEvent(LevelEvents::Next);
}

bool GameLoopController::TakeUnlockedSkin(int& index)
{
    if (_shopModel.UnlockProgress < 1)
        return false;
    index = _shopModel.UnlockedSkins;
    // A count beyond the common hats (or below 0), as older or damaged data may hold, names no hat to
    // present: the step is skipped and the record left alone.
    if (index < 0 || index >= static_cast<int>(_shopModel.ItemStates.size()))
        return false;
    _shopModel.UnlockedSkins = index + 1;
    _shopModel.UnlockProgress = 0;
    _shopModel.SavePlayerState();
    return true;
}

void GameLoopController::OnNextLevel()
{
    if (GameFlags::IsLevelEditorMode()) {
        DispatchEvent(LevelEvents::Restart);
        return;
    }
    if (_model.IsGemRushMode()) {
        // The regular level of the same number follows, even on a big-boss number.
        _model.LevelType = LevelType::Regular;
    } else {
        _model.IncreaseLevelNumber();
        const int level = _model.Level;
        const int gemRushInterval = _gemRushSettings.LevelsBetweenGemRush;
        if (gemRushInterval != 0 && level % gemRushInterval == 0)
            _model.LevelType = LevelType::GemRush;
        else if (_bigBossSettings.IsBigBossLevel(level))
            _model.LevelType = LevelType::BigBoss;
        else
            _model.LevelType = LevelType::Regular;
    }
    ResetState();
    LoadLevel();
    if (!GameFlags::IsCreativeMode())
        DispatchEvent(Events::Flash);
}

} // namespace Game::Controllers::Gameplay
