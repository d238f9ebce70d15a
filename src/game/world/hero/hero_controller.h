#pragma once

#include "engine/render/camera.h"
#include "framework/essence/controller.h"
#include "game/data/animation_settings.h"
#include "game/data/game_model.h"
#include "game/data/hero_settings.h"
#include "game/data/redeem_popup_settings.h"
#include "game/services/character_scale_util.h"
#include "game/services/color_util.h"
#include "game/world/hero/hero_view.h"

/// The player's hero during a level: the first tap starts its run, the finger steers it, and each
/// physics step carries it forward along the roads of the model, up their slopes and turned into its
/// sideways travel. Mobs of its colour make it grow one level each; other mobs and lava shrink it;
/// walls and obstacles push it back, cut its level or end the run; painters recolour it. At the boss,
/// the big boss or the gem-rush chest it walks to its place, takes its stance and hands over to the
/// fight. It shares its state through the model and talks to the rest of the game by events alone.
/// Positions are in the level's space, x sideways and z along the road; yaws are degrees.
namespace Game::Controllers::Gameplay {

class HeroController : public Corvix::Essence::Controller {
public:
    HeroController(Engine::Camera& camera, Views::Gameplay::HeroView& view, Models::GameModel& model,
                   Configs::HeroSettings& settings, Configs::RedeemPopupSettings& redeemSettings,
                   Configs::AnimationSettings& animationSettings, Services::CharacterScaleUtil& scaleUtil,
                   Services::ColorUtil& colorUtil);

    /// The physics layer of the road colliders, which the hero stands on.
    static const uint32_t RoadsLayerMask;
    /// How far above the road the ray that finds its height starts.
    static constexpr float RaycastDistance = 10;

    void ResetState();
    void UpdateModel();
    /// Immediate sets the size at once; otherwise the view eases there.
    void UpdateScale(bool immediate);
    void StartRunning();
    void StartFighting();
    float GetBossOffset() const;
    /// Where touch 0 (or the mouse) points, at the hero's distance from the camera.
    Engine::Vec3 GetWorldTouchPosition() const;
    /// In screen pixels, z 0.
    Engine::Vec3 GetTouchPosition() const;
    void UpdateMoving();
    void UpdateVerticalPosition();
    void UpdateRotation();
    void Respawn();

    /// Where steering wants the hero.
    float TargetX() const { return _targetX; }

protected:
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate() override;

private:
    Engine::Routine MoveCameraToFigtingPosition(float duration);
    Engine::Routine Steer();
    Engine::Routine CollectMob(Constants::ColorType color);
    Engine::Routine DecreaseScale();
    Engine::Routine ChangeColor(Constants::ColorType color);
    Engine::Routine BreakWall();
    Engine::Routine PushBack(float wallZ);
    Engine::Routine HitObstacle();
    Engine::Routine Blink();
    Engine::Routine WalkTo(Engine::Vec3 end, Engine::Vec3 lookAt);
    Engine::Routine TakeStance();
    Engine::Routine Revive(Constants::FailType failType);
    Engine::Routine Fall(Constants::FailType failType);

    /// The default skin and the one pendant of a special character, sized for its ability.
    void ReplaceCharacter(int pendantIndex);
    /// A run that starts without a special ability takes the special character's look off.
    void TakeOffSpecialLook();
    void WalkToBoss();
    void CompleteAtOnce();
    float Scale(int level) const { return _scaleUtil.GetScale(level); }

    Engine::Camera& _camera;
    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    Configs::HeroSettings& _settings;
    Configs::RedeemPopupSettings& _redeemSettings;
    Services::CharacterScaleUtil& _scaleUtil;
    Services::ColorUtil& _colorUtil;

    float _currentX = 0;
    float _targetX = 0;
    float _currentRotation = 0;
    float _prevPositionX = 0;
    float _targetRotation = 0;
    int _roadIndex = 0;
    bool _isSpecialLook = false;
};

} // namespace Game::Controllers::Gameplay
