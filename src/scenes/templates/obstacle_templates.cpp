/*
 * Fills the settings record with templates for the obstacles and the rotating circle. Distances
 * that depend on the level settings are worked out once here and handed to the builders that need
 * them.
 */
#include "game/data/hero_settings.h"
#include "game/world/obstacles/obstacle_layout.h"
#include "scenes/templates/level_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;
using namespace Game::Views::Gameplay::Obstacles;

namespace GameScenes {

void AddObstacleTemplates(Game::Configs::TemplatesSettings& templates,
                          const Game::Configs::BuildLevelSettings& settings)
{
    // The button lies in the middle of the road that the builder lays before a gate.
    const float speedScale = Game::Configs::LoadSettings<Game::Configs::HeroSettings>()->SpeedScale;
    // Half the circle plus half the stretched road, on the negative z side. With a circle of 10, a
    // segment of 8 and a speed scale of 1.5 this is -(10 + 12) * 0.5 = -11.
    const float buttonZ = -(settings.CircleSize + settings.ObstacleButtonSegmentSize * speedScale) * 0.5f;
    // Field numbers start at 0 but object names at 1.
    templates.ObstacleTemplate_0 = {"Obstacle_1", BuildObstacle0};
    templates.ObstacleTemplate_1 = {"Obstacle_2", BuildObstacle1};
    templates.ObstacleTemplate_2 = {"Obstacle_3", BuildObstacle2};
    templates.ObstacleTemplate_3 = {"Obstacle_4", BuildObstacle3};
    // The distance is captured by value because the template outlives this call.
    templates.ObstacleTemplate_4 = {"Obstacle_5", [buttonZ](Entity& obstacle) -> ObstacleView_4& {
                                        return BuildObstacle4(obstacle, buttonZ);
                                    }};
    templates.ObstacleTemplate_5 = {"Obstacle_6", BuildObstacle5};
    templates.ObstacleTemplate_6 = {"Obstacle_7", BuildObstacle6};
    templates.ObstacleTemplate_7 = {"Obstacle_8", BuildObstacle7};
    const float radius = settings.CircleSize * 0.5f - 0.7f;
    templates.RotatingCircleTemplate = {"RotatingCircle", [radius](Entity& circle) -> RotatingCircleView& {
                                            return BuildRotatingCircle(circle, radius);
                                        }};
}

} // namespace GameScenes
