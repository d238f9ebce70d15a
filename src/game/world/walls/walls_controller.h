#pragma once

#include "framework/data_types/float_value.h"
#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/wall_settings.h"
#include "game/world/walls/wall_view.h"

#include <memory>
#include <vector>

/// Applies the walls' rule when the hero runs into one. The hero breaks a wall when its level reaches
/// WallBreakMinPercent of the wall's, and always in rage mode or on a gem-rush level: the wall's bricks
/// burst loose, the hero loses the wall's Damage in levels (not on a gem-rush level, nor with the
/// IgnoreWall ability) and slows for a moment. Otherwise the wall smashes the hero: Events.WallSmash
/// carries the z of the wall's front, and the wall lets the hero through after a revive. A restart makes
/// every wall whole again; loose bricks of broken walls that fall off the road are put away.
namespace Game::Controllers::Gameplay {

class WallsController : public Corvix::Essence::Controller {
public:
    WallsController(std::vector<Views::Gameplay::WallView*>& walls, Configs::WallSettings& settings,
                    Models::GameModel& model);

    /// Whether the hero at its present level breaks that wall.
    bool IsBreaking(const Views::Gameplay::WallView& wall) const;

protected:
    void OnUpdate(float deltaTime) override;

private:
    void ResetState();
    void OnLevelLoaded();
    void OnRestart();
    void OnClear();
    void OnTriggerEnter(Views::Gameplay::WallView& wall);
    void OnWallCollide(Views::Gameplay::WallView& wall);
    void OnBossCollide(Views::Gameplay::WallView& wall);

    std::vector<Views::Gameplay::WallView*>& _walls;
    std::vector<Views::Gameplay::WallView*> _brokenWalls;
    Configs::WallSettings& _settings;
    Models::GameModel& _model;
    std::shared_ptr<Plugins::Corvix::DataTypes::FloatValue> _speedMultiplier;
    float _currentWallZ = 0;
};

} // namespace Game::Controllers::Gameplay
