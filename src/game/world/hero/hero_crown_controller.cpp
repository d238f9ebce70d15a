#include "game/world/hero/hero_crown_controller.h"

#include "engine/math/numbers.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Gameplay {

using namespace Engine;
using Corvix::Essence::CorvixRoutine;
namespace Tweener = Corvix::Animation::Tweener;
namespace Easing = Corvix::Animation::Easing;

HeroCrownController::HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown,
                                         Models::GameModel& gameModel, Configs::HeroSettings& heroSettings)
    : _staticCrown(staticCrown), _gameModel(gameModel), _heroSettings(heroSettings)
{
    AddListener(Constants::LevelEvents::Loaded, &HeroCrownController::Reset);
    AddListener(Constants::LevelEvents::Restart, &HeroCrownController::Reset);
    AddListener(Constants::Events::ScaleChanded, &HeroCrownController::OnScaleChanged);
}

void HeroCrownController::Reset()
{
    StopAllRoutines();
    Entity& crown = _staticCrown.GetEntity();
    crown.SetActive(false);
    _showRoutine = _hideRoutine = {};
    if (_gameModel.IsGemRushMode()) {
        crown.SetLocalScale(Vec3(ShownScale));
        crown.SetActive(true);
    }
}

void HeroCrownController::OnScaleChanged()
{
    if (_gameModel.IsGemRushMode())
        return;
    SetCrownVisibility(_gameModel.HeroLevel >= _gameModel.HeroTargetLevel);
}

void HeroCrownController::SetCrownVisibility(bool visible)
{
    Entity& crown = _staticCrown.GetEntity();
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
        crown.SetLocalScale(Vec3(LerpUnclamped(from, 0.0f, p)));
    });
    crown.SetActive(false);
}

} // namespace Game::Controllers::Gameplay
