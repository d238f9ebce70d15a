#pragma once

#include "framework/essence/controller.h"
#include "game/data/environment_settings.h"
#include "game/data/game_model.h"
#include "game/world/environment_view.h"
#include "game/world/finish/finish_segment_view.h"

#include <memory>
#include <vector>

/// Dresses each level in a colour theme: the sea's water, the sky's hue and fog, and the road's floor and
/// borders, set on the shared materials so that everything drawn with them changes. A level takes theme
/// floor(level / ChangePresetLevelStep) of four, round and round; gem-rush and big-boss levels have
/// their own. Rage mode turns the water and sky to the gem-rush colours at once and fades back over
/// ColorChangeTime; the big-boss arena turns the sun. The finish track's tiles keep materials of their own,
/// so each tile of the shared list is given the sky's fog too. The sea is a grid of tiles that moves forward
/// in whole tiles with the camera pointer, the sky with it. On quit the materials get their default colours
/// back.
namespace Game::Controllers::Gameplay {

class EnvironmentController : public Corvix::Essence::Controller {
public:
    static constexpr const char* WaterObjectName = "WaterSample";

    EnvironmentController(Views::Gameplay::EnvironmentView& view,
                          std::vector<Views::Gameplay::FinishSegmentView*>& finishSegments,
                          Models::GameModel& model, Configs::EnvironmentSettings& settings);

protected:
    void OnApplicationQuit() override;
    void OnUpdate(float deltaTime) override;

private:
    struct WaterSample {
        Engine::Entity* Transform;
        int GridZ;
    };

    void CreateWater();
    void OnLevelLoaded();
    void Reset();
    void OnRageModeEnter();
    void OnRageModeExit();
    void OnBigBossReached();
    void OnEnvironmentChanged(const Configs::EnvironmentPreset& preset);

    void ApplyWater(const Configs::WaterPreset& preset);
    void ApplySky(const Configs::SkyPreset& preset);
    void ApplyPath(const Configs::PathPreset& preset);

    Engine::Routine FadeFromRage();
    Engine::Routine TurnSun();

    Views::Gameplay::EnvironmentView& _view;
    std::vector<Views::Gameplay::FinishSegmentView*>& _finishSegments;
    Models::GameModel& _model;
    Configs::EnvironmentSettings& _settings;
    std::vector<Configs::EnvironmentPreset> _presets;
    std::vector<WaterSample> _waterSamples;
    Configs::WaterPreset _currentWaterPreset;
    Configs::SkyPreset _currentSkyPreset;
    Configs::PathPreset _currentPathPreset;
    std::shared_ptr<Engine::Material> _waterMaterial;
    std::vector<std::shared_ptr<Engine::Material>> _materialsWithFog;
    std::shared_ptr<Engine::Material> _floorMaterial;
    std::shared_ptr<Engine::Material> _transparentFloorMaterial;
    std::shared_ptr<Engine::Material> _bordersMaterial;
};

} // namespace Game::Controllers::Gameplay
