/*
 * Turns level, rage and boss events into material colours and sun angles, and shifts the sea's
 * tiles every frame. The three _current presets hold the level's theme: level loading and
 * environment changes store them first and then call Reset, which writes them out through the
 * Apply methods. Rage mode paints over the theme without storing anything, so the fade back still
 * knows where to end.
 */
#include "game/world/environment_controller.h"

#include "engine/math/numbers.h"
#include "engine/render/render_settings.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <algorithm>
#include <cmath>

namespace Game::Controllers::Gameplay {
namespace {

using Constants::BigBossEvents;
using Constants::Events;
using Constants::LevelEvents;
using Corvix::Animation::Tweener::TweenUnscaled;

const std::string ColorId = "_Color";
const std::string RippleColorId = "_RippleColor";
const std::string FogColorId = "_FogColor";
const std::string WaveSpeedId = "_WaveSpeed";
const std::string SpeedXId = "_SpeedX";
const std::string SpeedYId = "_SpeedY";

} // namespace

EnvironmentController::EnvironmentController(Views::Gameplay::EnvironmentView& view,
                                             std::vector<Views::Gameplay::FinishSegmentView*>& finishSegments,
                                             Models::GameModel& model, Configs::EnvironmentSettings& settings)
    : _view(view), _finishSegments(finishSegments), _model(model), _settings(settings),
      _presets(settings.GetEnvironmentPresets())
{
    const std::shared_ptr<Engine::Material> water = _settings.WaterMaterial.Load();
    // Works on an instance, so the level's colours do not land on the loaded material. The
    // fallback covers a missing asset, because ApplyWater and ApplySky use the pointer without a
    // check.
    _waterMaterial = water ? water->Instance() : std::make_shared<Engine::Material>("water");
    for (const auto& asset : _settings.MaterialsWithFog)
        if (auto material = asset.Load())
            _materialsWithFog.push_back(std::move(material));
    // These three are used as loaded, with no instance made, and may be null: ApplyPath checks
    // each one.
    _floorMaterial = _settings.FloorMaterial.Load();
    _transparentFloorMaterial = _settings.TransparentFloorMaterial.Load();
    _bordersMaterial = _settings.BordersMaterial.Load();
    _currentWaterPreset = _settings.DefaultWaterPreset;
    _currentSkyPreset = _settings.DefaultSkyPreset;
    _currentPathPreset = _settings.DefaultPathPreset;
    // Must follow the choice of _waterMaterial, which every tile is given here.
    CreateWater();

    AddListener(LevelEvents::Loaded, &EnvironmentController::OnLevelLoaded);
    AddListener(LevelEvents::Restart, &EnvironmentController::Reset);
    AddListener(Events::EnvironmentChanged, &EnvironmentController::OnEnvironmentChanged);
    AddListener(Events::RageModeEnter, &EnvironmentController::OnRageModeEnter);
    AddListener(Events::RageModeExit, &EnvironmentController::OnRageModeExit);
    AddListener(BigBossEvents::Reached, &EnvironmentController::OnBigBossReached);
}

void EnvironmentController::CreateWater()
{
    const float a = _settings.WaterSampleSize;
    const int sizeX = std::max(_settings.WaterGridSizeX, 0);
    const int sizeZ = std::max(_settings.WaterGridSizeZ, 0);
    if (!_view.WaterTemplate())
        return;
    for (int i = 0; i < sizeX; ++i) {
        for (int j = 0; j < sizeZ; ++j) {
            Views::Gameplay::WaterView& tile = _view.WaterTemplate().Instantiate(&_view.WaterContainer());
            Engine::Entity& entity = tile.GetEntity();
            // Columns are centred on x = 0: three tiles of 10 m stand at -10, 0 and 10. Rows start
            // half the grid back: four of them stand at -20, -10, 0 and 10.
            entity.SetPosition({a * static_cast<float>(i) - (a * static_cast<float>(sizeX) * 0.5f - a * 0.5f),
                                _settings.WaterPositionY,
                                a * static_cast<float>(j) - a * static_cast<float>(sizeZ) * 0.5f});
            entity.SetRotation(Engine::Quat{1, 0, 0, 0});
            entity.SetName(WaterObjectName);
            tile.SetMaterial(_waterMaterial);
            // The row number is kept because OnUpdate works out z from it afresh; x and y stay as
            // set here.
            _waterSamples.push_back({&entity, j});
        }
    }
}

void EnvironmentController::OnLevelLoaded()
{
    // Gem rush is tested first, so it wins should both modes be on.
    if (_model.IsGemRushMode()) {
        _currentWaterPreset = _settings.GemRushWaterPreset;
        _currentSkyPreset = _settings.GemRushSkyPreset;
        _currentPathPreset = _settings.GemRushPathPreset;
    } else if (_model.IsBigBossMode()) {
        _currentWaterPreset = _settings.LavaWaterPreset;
        _currentSkyPreset = _settings.YellowSkyPreset;
        _currentPathPreset = _settings.DefaultPathPreset;
    } else {
        // A step of 0 or less would divide by nothing: every level then keeps the first theme.
        const int step = _settings.ChangePresetLevelStep;
        const int count = static_cast<int>(_presets.size());
        // With a step of 5 and four presets, level 12 gives theme 2, the third preset, and level
        // 23 gives theme 4, which wraps round to the first. A negative level counts as 0.
        const int theme = step > 0
                              ? static_cast<int>(std::floor(static_cast<float>(std::max(_model.Level, 0)) /
                                                            static_cast<float>(step)))
                              : 0;
        const Configs::EnvironmentPreset& preset = _presets[static_cast<size_t>(theme % count)];
        _currentWaterPreset = preset.WaterPreset;
        _currentSkyPreset = preset.SkyPreset;
        _currentPathPreset = preset.PathPreset;
    }
    Reset();
}

void EnvironmentController::Reset()
{
    // Comes first, since a rage fade or sun turn still running would go on writing over the values
    // set below.
    StopAllRoutines();
    _view.SetSunRotation(_settings.DefaultSunRotation);
    ApplyWater(_currentWaterPreset);
    ApplySky(_currentSkyPreset);
    ApplyPath(_currentPathPreset);
}

void EnvironmentController::OnUpdate(float /*deltaTime*/)
{
    const float a = _settings.WaterSampleSize;
    // One tile ahead of the camera pointer. The sky takes this value unrounded and glides, while
    // the sea moves in steps.
    const float zPos = a + _model.CameraPointerPosition.z;
    // With tiles of no size the sea has nowhere to move to, and stays on its first rows.
    const float rows = Engine::DivideOr(zPos, a, 0);
    // With 10 m tiles and the pointer at z = 37, zPos is 47 and b is 4. Four rows then stand at
    // 20, 30, 40 and 50 until the pointer reaches 40, when all jump on by 10. Below zero the sea
    // waits at its first rows.
    const float b = std::isfinite(rows) ? std::max(0.0f, std::floor(rows)) : 0;
    _view.SetSkyPosition(zPos);
    const float back = a * static_cast<float>(_settings.WaterGridSizeZ) * 0.5f;
    for (const WaterSample& sample : _waterSamples) {
        Engine::Vec3 position = sample.Transform->Position();
        // Computed from the row number rather than added to the old position, so no error builds
        // up and a long frame may skip several tiles.
        position.z = a * (b + static_cast<float>(sample.GridZ)) - back;
        sample.Transform->SetPosition(position);
    }
}

void EnvironmentController::OnBigBossReached()
{
    StartRoutine(TurnSun());
}

Engine::Routine EnvironmentController::TurnSun()
{
    const Engine::Vec3 from = _settings.DefaultSunRotation;
    const Engine::Vec3 to = _settings.BigBossSunRotation;
    // Runs on unscaled time, so a slowed game clock does not stretch the turn.
    co_await TweenUnscaled(_settings.SunRotationTime, [this, from, to](float t) {
        // Blends the Euler angles one by one, so halfway from 50 to 10 degrees on an axis is 30.
        _view.SetSunRotation(Engine::LerpUnclamped(from, to, t));
    });
}

void EnvironmentController::OnRageModeEnter()
{
    // A gem-rush level already wears these colours, so rage has nothing to change, and
    // OnRageModeExit has nothing to fade.
    if (_model.IsGemRushMode())
        return;
    ApplySky(_settings.GemRushSkyPreset);
    ApplyWater(_settings.GemRushWaterPreset);
}

void EnvironmentController::OnRageModeExit()
{
    if (_model.IsGemRushMode())
        return;
    StartRoutine(FadeFromRage());
}

Engine::Routine EnvironmentController::FadeFromRage()
{
    // Scratch presets that live in the coroutine's frame, so the lambda's references hold for the
    // whole wait. Each step refills them between the gem-rush colours and the level's theme. The
    // path is left out because rage mode does not recolour it.
    Configs::WaterPreset water = _settings.GemRushWaterPreset;
    Configs::SkyPreset sky = _settings.GemRushSkyPreset;
    co_await TweenUnscaled(_settings.ColorChangeTime, [this, &water, &sky](float t) {
        water.LerpPresets(_settings.GemRushWaterPreset, _currentWaterPreset, t);
        sky.LerpPresets(_settings.GemRushSkyPreset, _currentSkyPreset, t);
        ApplyWater(water);
        ApplySky(sky);
    });
}

void EnvironmentController::OnEnvironmentChanged(const Configs::EnvironmentPreset& preset)
{
    _currentWaterPreset = preset.WaterPreset;
    _currentSkyPreset = preset.SkyPreset;
    _currentPathPreset = preset.PathPreset;
    // Also ends a fade in progress and puts the sun back to its default angle, so the new theme
    // starts clean.
    Reset();
}

void EnvironmentController::OnApplicationQuit()
{
    ApplyWater(_settings.DefaultWaterPreset);
    ApplySky(_settings.DefaultSkyPreset);
    ApplyPath(_settings.DefaultPathPreset);
}

// The water's fog colour is not set here although it sits on the same material: it belongs to the
// sky preset, so that sea and sky meet in one fog.
void EnvironmentController::ApplyWater(const Configs::WaterPreset& preset)
{
    _waterMaterial->SetFloat(WaveSpeedId, preset.WaveSpeed);
    _waterMaterial->SetFloat(SpeedXId, preset.SpeedX);
    _waterMaterial->SetFloat(SpeedYId, preset.SpeedY);
    _waterMaterial->SetColor(ColorId, preset.FirstColor);
    _waterMaterial->SetColor(RippleColorId, preset.SecondColor);
}

void EnvironmentController::ApplySky(const Configs::SkyPreset& preset)
{
    _view.SetSkyHue(preset.Hue);
    _waterMaterial->SetColor(FogColorId, preset.FogColor);
    for (const auto& material : _materialsWithFog)
        material->SetColor(FogColorId, preset.FogColor);
    // The list is held by reference, so tiles added after construction are reached by the next
    // call.
    for (Views::Gameplay::FinishSegmentView* segment : _finishSegments)
        segment->SetFogColor(preset.FogColor);
    // The sky's haze and every material without a fog colour of its own meet the sea in the same fog.
    Engine::RenderSettings::Get().fogColor = preset.FogColor;
}

void EnvironmentController::ApplyPath(const Configs::PathPreset& preset)
{
    if (_bordersMaterial)
        _bordersMaterial->SetColor(ColorId, preset.BordersColor);
    if (_floorMaterial)
        _floorMaterial->SetColor(ColorId, preset.FloorColor);
    // Takes the same colour as the solid floor, so the two kinds of floor match.
    if (_transparentFloorMaterial)
        _transparentFloorMaterial->SetColor(ColorId, preset.FloorColor);
}

} // namespace Game::Controllers::Gameplay
