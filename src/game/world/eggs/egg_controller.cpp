#include "game/world/eggs/egg_controller.h"

#include "engine/math/vectors.h"
#include "engine/scene/entity.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

using namespace Game::Constants;

EggController::EggController(Game::Models::GameModel& model, Game::Configs::TemplatesSettings& settings,
                             Game::Services::ObjectsFactory& factory)
    : _model(model), _settings(settings), _factory(factory)
{
    AddListener(Events::ReplaceMobToEgg, &EggController::OnReplaceMobToEgg);
    AddListener(LevelEvents::Clear, &EggController::OnClear);
}

void EggController::OnReplaceMobToEgg(Game::Views::Gameplay::MobView* mob)
{
    if (!mob)
        return;
    _view = &_factory.Instantiate<EggView>();
    Engine::Entity& egg = _view->GetEntity();
    egg.SetLocalScale(EggScale);
    // Laid along its length in the template; stood up about x, keeping its own turn about y and z.
    Engine::Vec3 angles = Engine::ToEuler(egg.LocalRotation());
    angles.x = -90;
    egg.SetLocalRotation(Engine::FromEuler(angles));
    Engine::Vec3 at = mob->GetEntity().LocalPosition();
    at.y += EggLift;
    egg.SetLocalPosition(at);
    // The touched egg is the one hidden, also when an older one of the level is still listened to.
    EggView* view = _view;
    _view->TriggerEnter.AddListener(this, [this, view] { OnTriggerEnter(*view); });
}

void EggController::OnTriggerEnter(EggView& view)
{
    view.GetEntity().SetActive(false);
    DispatchEvent(Events::CollectedEggs);
}

void EggController::OnClear()
{
    if (_view)
        _view->TriggerEnter.RemoveListeners(this);
}
