#pragma once

#include "engine/render/camera.h"
#include "framework/essence/controller.h"
#include "game/data/finish_track_settings.h"
#include "game/data/game_model.h"
#include "game/services/character_scale_util.h"
#include "game/services/upgrade_util.h"
#include "game/world/boss/boss_view.h"
#include "game/world/finish/finish_segment_view.h"
#include "game/world/finish/finish_wall_view.h"
#include "game/world/level/level_view.h"

#include <vector>

/// The multiplier track after a regular level's boss. The hero's finishing blow lays it out from the
/// boss onwards, one segment for each step of the multiplier up to the highest that the multiplier
/// upgrade offers, and a wall one step further; the blow's landing kicks the boss along it, as far as
/// the kick upgrade and the hero's size and power reach. Segments light up as the boss's head passes
/// them, each raising the level's multiplier; those behind the camera move ahead and take the next
/// numbers. The end of the landing completes the level. Lengths are metres along +z in the level's
/// space; the flight runs on scaled time, the landing smoke on unscaled time.
namespace Game::Controllers::Gameplay {

class FinishTrackController : public Corvix::Essence::Controller {
public:
    FinishTrackController(Engine::Camera& camera, Views::Gameplay::LevelView& levelView,
                          Views::Gameplay::BossView& bossView,
                          std::vector<Views::Gameplay::FinishSegmentView*>& segments,
                          Models::GameModel& model, Configs::FinishTrackSettings& settings,
                          Services::UpgradeUtil& upgradeUtil, Services::CharacterScaleUtil& scaleUtil);

    void ShowTrack();
    void HideTrack();
    void PlaySmokeEffect();

protected:
    void OnInitialized() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnFallingCompleted();
    void OnWallSmash();
    void OnBossStartFlying();

    Engine::Routine Fly();
    Engine::Routine MoveSegments();

    Engine::Camera& _camera;
    Views::Gameplay::BossView& _bossView;
    Models::GameModel& _model;
    Configs::FinishTrackSettings& _settings;
    Services::UpgradeUtil& _upgradeUtil;
    Services::CharacterScaleUtil& _scaleUtil;
    std::vector<Views::Gameplay::FinishSegmentView*>& _segments;
    Engine::Entity& _container;
    bool _isSmokeEnabled = false;
    float _smokeTimer = 0;
    float _maxMultiplier = 0;
    /// Picks the landing clips in turn, through the whole run.
    int _ragdollPresetIndex = 0;
    int _totalSegments = 0;
    int _visibleSegments = 0;
    Views::Gameplay::FinishWallView* _wallView = nullptr;
};

} // namespace Game::Controllers::Gameplay
