#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/templates_settings.h"
#include "game/services/objects_factory.h"
#include "game/world/eggs/egg_view.h"
#include "game/world/mobs/mob_view.h"

/// Puts an egg where the mobs controller gave up a road mob (Events.ReplaceMobToEgg): standing upright
/// a little above the mob's place. The hero's touch hides it and raises Events.CollectedEggs. The egg
/// comes from the factory's "Egg" pool and goes back to it when the level is cleared; only the egg
/// placed last is listened to.
class EggController : public Corvix::Essence::Controller {
public:
    EggController(Game::Models::GameModel& model, Game::Configs::TemplatesSettings& settings,
                  Game::Services::ObjectsFactory& factory);

    static constexpr Engine::Vec3 EggScale{1.5f, 1.5f, 1.8f};
    /// How far above the mob's place the egg's centre stands.
    static constexpr float EggLift = 0.8f;

private:
    void OnReplaceMobToEgg(Game::Views::Gameplay::MobView* mob);
    void OnClear();
    void OnTriggerEnter(EggView& view);

    [[maybe_unused]] Game::Models::GameModel& _model;
    [[maybe_unused]] Game::Configs::TemplatesSettings& _settings;
    Game::Services::ObjectsFactory& _factory;
    EggView* _view = nullptr;
};
