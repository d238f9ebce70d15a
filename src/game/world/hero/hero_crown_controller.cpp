/*
 * Game events are turned here into the showing and hiding of one of two crowns, chosen again at
 * each call by whether a skin is worn. Level events reset both crowns, a scale change compares the
 * hero's level with its target, and the other events take the flying crown away. Showing and
 * hiding run as routines that cancel each other through two stored handles, while the update step
 * keeps the flying crown over the head.
 */
#include "game/world/hero/hero_crown_controller.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"

namespace Game::Controllers::Gameplay {

using namespace Engine;
using Corvix::Essence::CorvixRoutine;
using Features::SkinShop::DataTypes::SkinShopEvents;
namespace Tweener = Corvix::Animation::Tweener;
namespace Easing = Corvix::Animation::Easing;

HeroCrownController::HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown,
                                         Views::Gameplay::FlyingCrownView& flyingCrown,
                                         Models::GameModel& gameModel,
                                         Features::SkinShop::SkinShopModel& shopModel,
                                         Configs::HeroSettings& heroSettings,
                                         Features::SkinShop::SkinShopSettings& shopSettings,
                                         Services::CharacterScaleUtil& scaleUtil)
    : _staticCrown(staticCrown), _flyingCrown(flyingCrown), _gameModel(gameModel), _shopModel(shopModel),
      _heroSettings(heroSettings), _shopSettings(shopSettings), _scaleUtil(scaleUtil)
{
    AddListener(Constants::LevelEvents::Loaded, &HeroCrownController::Reset);
    AddListener(Constants::LevelEvents::Restart, &HeroCrownController::Reset);
    AddListener(Constants::Events::ScaleChanded, &HeroCrownController::OnScaleChanged);
    AddListener(Constants::Events::BossFatality, &HeroCrownController::HideCrown);
    AddListener(Constants::Events::WallSmash, [this] { HideCrown(); });
    AddListener(Constants::Events::CollideObstacle, &HeroCrownController::HideCrown);
    AddListener(Constants::Events::HeroFatality, [this] {
        if (IsSkinWorn() && _flyingCrown.GetEntity().IsActiveSelf())
            SetCrownVisibility(false);
    });
    // The test for an active crown keeps the view's effect from playing over a crown that isn't
    // there.
    AddListener(Constants::Events::StartFighting, [this] {
        if (_gameModel.IsBigBossMode() && IsSkinWorn() && _flyingCrown.GetEntity().IsActiveSelf())
            _flyingCrown.HideWithFX();
    });
    AddListener(SkinShopEvents::SkinChanged, &HeroCrownController::OnSkinChanged);
}

Entity& HeroCrownController::Crown() const
{
    return IsSkinWorn() ? _flyingCrown.GetEntity() : _staticCrown.GetEntity();
}

void HeroCrownController::Reset()
{
    // This must come before the crown is shown below: a Hide still under way would otherwise
    // shrink it and switch it off.
    StopAllRoutines();
    _staticCrown.GetEntity().SetActive(false);
    _flyingCrown.GetEntity().SetActive(false);
    _showRoutine = _hideRoutine = {};
    if (_gameModel.IsGemRushMode() && !IsSkinWorn()) {
        Entity& crown = _staticCrown.GetEntity();
        crown.SetLocalScale(Vec3(ShownScale));
        crown.SetActive(true);
    }
}

void HeroCrownController::OnScaleChanged()
{
    // The crown that Reset put on for the whole level must not be judged by the hero's level.
    if (_gameModel.IsGemRushMode())
        return;
    if (IsSkinWorn()) {
        const float scale = _scaleUtil.GetScale(_gameModel.HeroLevel) * _heroSettings.FlyingCrownScale;
        _flyingCrown.SetScale(scale);
        _height = scale * _baseHeight;
    }
    SetCrownVisibility(_gameModel.HeroLevel >= _gameModel.HeroTargetLevel);
}

void HeroCrownController::HideCrown()
{
    if (IsSkinWorn())
        SetCrownVisibility(false);
}

void HeroCrownController::OnSkinChanged()
{
    // The new base height reaches _height at the next scale change. A skin Height of 2 gives 0.2
    // here, and with a crown scale of 1.5 the crown then floats 0.3 above the head.
    if (IsSkinWorn())
        _baseHeight =
            _shopSettings.GetSkinData(_shopModel.ActiveSkinType, _shopModel.ActiveSkin).Height * 0.1f;
}

void HeroCrownController::OnUpdate(float /*deltaTime*/)
{
    if (!IsSkinWorn())
        return;
    const Vec3 head = _gameModel.HeroHeadPosition;
    // x comes from the hero's position and not from its head, so a head swaying sideways in an
    // animation doesn't drag the crown along.
    _flyingCrown.GetEntity().SetLocalPosition({_gameModel.HeroPosition.x, head.y + _height, head.z});
}

// It can be called repeatedly with the same value: a running routine for that value is left alone,
// and a Show started again on a full crown tweens from 0.01 to 0.01.
void HeroCrownController::SetCrownVisibility(bool visible)
{
    Entity& crown = Crown();
    CorvixRoutine& starting = visible ? _showRoutine : _hideRoutine;
    CorvixRoutine& stopping = visible ? _hideRoutine : _showRoutine;
    if (stopping.Routine.IsRunning())
        StopRoutine(stopping);
    stopping = {};
    if (!starting.Routine.IsRunning())
        starting = StartRoutine(visible ? Show(crown) : Hide(crown));
}

Routine HeroCrownController::Show(Entity& crown)
{
    // Starting from the present scale lets a Show that interrupts a Hide carry on without a jump.
    const float from = crown.LocalScale().x;
    crown.SetActive(true);
    co_await Tweener::Tween(_heroSettings.ShowCrownTime, Easing::SlowBackOut, [&crown, from](float p) {
        crown.SetLocalScale(Vec3(LerpUnclamped(from, ShownScale, p)));
    });
    // A show of no length has made no step.
    crown.SetLocalScale(Vec3(ShownScale));
}

Routine HeroCrownController::Hide(Entity& crown)
{
    const float from = crown.LocalScale().x;
    co_await Tweener::Tween(_heroSettings.ShowCrownTime, Easing::SlowBackIn, [&crown, from](float p) {
        // The lerp is unclamped so that the easing may leave the 0 to 1 range: from 0.01, a p of
        // -0.1 gives 0.011, a slight swelling before the crown shrinks.
        crown.SetLocalScale(Vec3(LerpUnclamped(from, 0.0f, p)));
    });
    crown.SetActive(false);
}

} // namespace Game::Controllers::Gameplay
