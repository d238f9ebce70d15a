/*
 * Follows the hero past each wall and settles what a collision does. Loading a level subscribes to
 * the signals of every wall, and clearing it removes the same handlers. The approach trigger
 * stores the wall's z in _currentWallZ, which OnUpdate watches until the hero is well past. The
 * collision handlers put broken walls in _brokenWalls, whose fallen bricks OnUpdate then hides.
 */
#include "game/world/walls/walls_controller.h"

#include "framework/extensions/float_value_extensions.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>

namespace Game::Controllers::Gameplay {

using namespace Views::Gameplay;
using Constants::Events;
using Constants::LevelEvents;

WallsController::WallsController(std::vector<WallView*>& walls, Configs::WallSettings& settings,
                                 Models::GameModel& model)
    : _walls(walls), _settings(settings), _model(model),
      _speedMultiplier(std::make_shared<Plugins::Corvix::DataTypes::FloatValue>(1.0f))
{
    // The model shares this value, so changing it here is enough to alter the hero's speed; 1 has
    // no effect.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(LevelEvents::Loaded, &WallsController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &WallsController::OnRestart);
    AddListener(LevelEvents::Clear, &WallsController::OnClear);
}

void WallsController::ResetState()
{
    _currentWallZ = 0;
    _brokenWalls.clear();
    StopAllRoutines();
    // Stopping the routines can leave the slow-down half done, so the multiplier is set back to 1
    // by hand.
    _speedMultiplier->Value = 1;
}

void WallsController::OnLevelLoaded()
{
    ResetState();
    for (WallView* wall : _walls) {
        wall->TriggerEnter.AddListener(this, &WallsController::OnTriggerEnter);
        wall->WallCollide.AddListener(this, &WallsController::OnWallCollide);
        wall->BossCollide.AddListener(this, &WallsController::OnBossCollide);
    }
}

void WallsController::OnRestart()
{
    ResetState();
    for (WallView* wall : _walls)
        wall->ResetState();
}

void WallsController::OnClear()
{
    for (WallView* wall : _walls) {
        wall->TriggerEnter.RemoveListener(this, &WallsController::OnTriggerEnter);
        wall->WallCollide.RemoveListener(this, &WallsController::OnWallCollide);
        wall->BossCollide.RemoveListener(this, &WallsController::OnBossCollide);
    }
}

void WallsController::OnTriggerEnter(WallView& wall)
{
    _currentWallZ = wall.GetEntity().Position().z;
    DispatchEvent(Events::WallReached);
}

bool WallsController::IsBreaking(const WallView& wall) const
{
    if (_model.IsRageMode || _model.IsGemRushMode())
        return true;
    // With WallBreakMinPercent at 0.5, a wall of level 9 needs 4.5: a hero of level 4 is smashed
    // and one of level 5 breaks through.
    return _settings.WallBreakMinPercent * static_cast<float>(wall.Level) <=
           static_cast<float>(_model.HeroLevel);
}

void WallsController::OnWallCollide(WallView& wall)
{
    if (!IsBreaking(wall)) {
        wall.SetBreakable(_settings.LowLevelMass);
        // With the wall at z 40 and bricks 1 m deep, the event carries 39.5.
        DispatchEvent(Events::WallSmash, wall.Position.z - _settings.BrickSize.z * 0.5f);
        wall.SetColliderEnabled(false);
    } else {
        wall.SetBreakable(_settings.HighLevelMass);
        // Rage mode guarantees the break but does not waive the cost. The level stops at 0: level
        // 3 against damage 5 leaves 0, not -2.
        if (!_model.IsGemRushMode() && _model.CurSpecialAbility != Models::SpecialAbility::IgnoreWall)
            _model.HeroLevel = std::max(0, _model.HeroLevel - wall.Damage);
        StartRoutine(Plugins::Corvix::Extensions::TweenValueClamped(
            _speedMultiplier, _settings.BreakWallDamping, 1, _settings.BreakWallDampingTime));
        wall.PlayBreakFX();
        _brokenWalls.push_back(&wall);
        DispatchEvent(Events::WallBreak);
    }
    DispatchEvent(Events::CameraShake, _settings.WallShakeForce);
    DispatchEvent(Events::WallFeedback);
}

// The boss breaks any wall without a level check, and the hero's level and speed are left alone.
void WallsController::OnBossCollide(WallView& wall)
{
    wall.SetBreakable(_settings.LowLevelMass);
    _brokenWalls.push_back(&wall);
    DispatchEvent(Events::CameraShake, _settings.WallShakeForce);
}

void WallsController::OnUpdate(float /*deltaTime*/)
{
    // Zero means that no wall is being watched, so each approach raises WallPassed at most once.
    // With the wall at z 40 and WallPassedDistance at 5, it is raised once the hero is beyond 45,
    // and held back while the hero is beaten.
    if (_currentWallZ > 0 && !_model.IsHeroBeaten &&
        _model.HeroPosition.z - _currentWallZ > _settings.WallPassedDistance) {
        _currentWallZ = 0;
        DispatchEvent(Events::WallPassed);
    }
    for (WallView* wall : _brokenWalls)
        for (BrickView* brick : wall->Bricks) {
            Engine::Entity& entity = brick->GetEntity();
            // Skipping hidden bricks means each fallen one is put away once, not every frame.
            if (!entity.IsActiveSelf() || entity.Position().y >= _settings.BrickMinY)
                continue;
            Engine::Vec3 position = entity.Position();
            position.y = 0;
            entity.SetActive(false);
            brick->Rigidbody.SetUseGravity(false);
            entity.SetPosition(position);
        }
}

} // namespace Game::Controllers::Gameplay
