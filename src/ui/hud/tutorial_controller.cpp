/*
 * Maps game events to calls on the tutorial view. The constructor registers the listeners, and
 * every event that asks for a hint goes through ShowTutorial, where creative mode turns it into a
 * hide. What is showing is held by the view, not here, so a later event simply replaces the
 * earlier hint.
 */
#include "ui/hud/tutorial_controller.h"

#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;
using DataTypes::TutorialType;

TutorialController::TutorialController(Views::Canvas::TutorialView& view, Models::GameModel& model)
    : _view(view), _model(model),
      _hideEvents{&LevelEvents::Started,    &Events::HeroFatality, &Events::HeroBigFatality,
                  &Events::BossFatality,    &Events::HeroKick,     &BigBossEvents::Rage,
                  &BigBossEvents::Defeated, &BigBossEvents::Punch, &BigBossEvents::Missed}
{
    AddListener(LevelEvents::Loaded, [this] { ShowTutorial(TutorialType::FingerMoving); });
    AddListener(LevelEvents::Restart, [this] { ShowTutorial(TutorialType::FingerMoving); });
    AddListener(Events::StartFighting, [this] {
        if (_model.IsRegularLevel())
            ShowTutorial(TutorialType::FastTapping);
    });
    // The step is read when the attack is raised, not when the listener is added, so the hint
    // follows the tutorial's progress.
    AddListener(BigBossEvents::Attack, [this] { ShowTutorial(HintForAttack(_model.BigBossTutorialStep)); });
    AddListener(BigBossEvents::Tired, [this] { ShowTutorial(TutorialType::FastTapping); });
    for (const auto* key : _hideEvents)
        AddListener(*key, [this] { _view.Hide(); });
}

TutorialType TutorialController::HintForAttack(BigBossTutorialStep step)
{
    switch (step) {
    case BigBossTutorialStep::SecondAttack: return TutorialType::SwipeLeft;
    case BigBossTutorialStep::FirstAttack: return TutorialType::SwipeRight;
    default: return TutorialType::SwipeLeftRight;
    }
}

void TutorialController::ShowTutorial(TutorialType type)
{
    // Hiding, rather than just returning, also takes down a hint that is still showing.
    if (type == TutorialType::None || DataTypes::GameFlags::IsCreativeMode())
        _view.Hide();
    else
        _view.Show(type);
}

} // namespace Game::Controllers::Canvas
