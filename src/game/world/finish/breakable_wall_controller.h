#pragma once

#include "framework/essence/controller.h"
#include "game/data/breakable_wall_settings.h"
#include "game/data/finish_track_settings.h"
#include "game/data/game_model.h"
#include "game/services/upgrade_util.h"
#include "game/world/boss/boss_view.h"
#include "game/world/finish/breakable_wall_view.h"

/// The record wall across the finish track: after the hero's finishing blow it stands at the segment
/// after the best multiplier reached so far, when the multiplier upgrade has taken the track past it.
/// As the flying boss's head comes within TimeScaleDistance of it the game slows down, so that the
/// boss covers TotalDistance in SlowMoDuration real seconds; the wall bursts BreakDistance before its
/// place, and once SlowMoDuration has passed the game runs at normal speed again. A first finish with
/// no best yet only records the best. Distances are metres along +z in the world.
namespace Game::Controllers::Gameplay {

class BreakableWallController : public Corvix::Essence::Controller {
public:
    enum class State { Disabled, Idle, Enter, Breaking, Exit };

    BreakableWallController(Views::Gameplay::BreakableWallView& view, Views::Gameplay::BossView& bossView,
                            Models::GameModel& model, Configs::BreakableWallSettings& settings,
                            Configs::FinishTrackSettings& finishTrackSettings,
                            Services::UpgradeUtil& upgradeUtil);

    State CurrentState() const { return _state; }

private:
    void Reset();
    void OnHeroFatality();
    void OnBossStartFlying();
    void OnBossCompleteFlying();

    Engine::Routine Break();

    Views::Gameplay::BreakableWallView& _view;
    Views::Gameplay::BossView& _bossView;
    Models::GameModel& _model;
    Configs::BreakableWallSettings& _settings;
    Configs::FinishTrackSettings& _finishTrackSettings;
    Services::UpgradeUtil& _upgradeUtil;
    State _state = State::Disabled;
};

} // namespace Game::Controllers::Gameplay
