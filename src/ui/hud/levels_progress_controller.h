#pragma once

#include "framework/essence/controller.h"
#include "framework/essence/factory.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/game_model.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/levels_progress_settings.h"
#include "ui/hud/levels_progress_point_view.h"
#include "ui/hud/levels_progress_view.h"

namespace Game::Controllers::Canvas {

/// The strip of level points before a run, built on each level load around the current level. Each
/// group of LevelsBetweenGemRush regular levels is followed by a bonus slot, since a level number that
/// is a multiple of it is first played as a gem rush; big-boss levels show a crown. The current point
/// pulses on unscaled time, also while the strip is hidden. Without gem rushes (LevelsBetweenGemRush
/// of 0 or less) every slot is a level.
class LevelsProgressController : public Corvix::Essence::Controller {
public:
    /// Hands out points under the strip, and takes them all back at once.
    template <class T>
    class CorvixFactory : public Corvix::Essence::Factory<T> {
    public:
        CorvixFactory(Engine::ObjectTemplate<T> objectTemplate, Engine::Entity& placeholder)
            : Corvix::Essence::Factory<T>(std::move(objectTemplate), &placeholder)
        {}

        /// As the strip's last child.
        T& Instantiate()
        {
            T& made = this->Create();
            _list.push_back(&made);
            return made;
        }
        void Clear() { this->Dispose(_list); }

    private:
        std::vector<T*> _list;
    };

    LevelsProgressController(Views::Canvas::LevelsProgressView& view, Models::GameModel& model,
                             Configs::LevelsProgressSettings& settings,
                             Configs::BigBossFightingSettings& bigBossSettings,
                             Configs::GemRushSettings& gemRushSettings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void UpdateVisibility();
    void BuildStrip();

    Views::Canvas::LevelsProgressView& _view;
    Models::GameModel& _model;
    Configs::LevelsProgressSettings& _settings;
    Configs::BigBossFightingSettings& _bigBossSettings;
    Configs::GemRushSettings& _gemRushSettings;
    CorvixFactory<Views::Canvas::LevelsProgressRegularPointView> _regularPointFactory;
    CorvixFactory<Views::Canvas::LevelsProgressBonusPointView> _bonusPointFactory;
    CorvixFactory<Views::Canvas::LevelsProgressBossPointView> _bossPointFactory;
    Engine::Weak<Engine::Entity> _currentPointTransform;
    bool _hasCurrentPoint = false;
};

} // namespace Game::Controllers::Canvas
