/*
 * Runs the rage mode: the hero speeds up and glows, the mobs take the hero's colour, and mobs and
 * gems are pulled in and collected. The enter and exit events switch the effects, while
 * OnLateUpdate pulls in every frame in which the model's flag is set. The speed goes through one
 * shared multiplier: entering sets it at once, exiting eases it back to 1, and Reset sets it to 1
 * directly.
 */
#include "game/world/rage/rage_controller.h"

#include "engine/core/seeded_random.h"
#include "engine/math/numbers.h"
#include "engine/render/material.h"
#include "engine/scene/entity.h"
#include "framework/extensions/float_value_extensions.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Gameplay {

using Constants::ColorType;
using Constants::Events;
using Constants::LevelEvents;
using Views::Gameplay::GemView;
using Views::Gameplay::MobView;

const std::string RageController::ScaleProperty = "_Scale";

RageController::RageController(Views::Gameplay::RageView& view, Views::Gameplay::HeroView& heroView,
                               std::vector<MobView*>& mobs, std::vector<GemView*>& gems,
                               Models::GameModel& model, Configs::RageSettings& settings,
                               Services::ColorUtil& colorUtil)
    : _view(view), _heroView(heroView), _mobs(mobs), _gems(gems), _model(model), _settings(settings),
      _colorUtil(colorUtil), _speedMultiplier(std::make_shared<Plugins::Corvix::DataTypes::FloatValue>(1.0f)),
      _rainbowMaterial(settings.RainbowMaterial.Load())
{
    // The model's list shares this object, so later changes of its Value need no new registration.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(Events::RageModeEnter, &RageController::OnRageModeEnter);
    AddListener(Events::RageModeExit, &RageController::OnRageModeExit);
    AddListener(Events::PainterReached, &RageController::OnPainterReached);
    AddListener(LevelEvents::Loaded, &RageController::Reset);
    AddListener(LevelEvents::Restart, &RageController::Reset);
}

float RageController::PullFraction(int index) const
{
    // A generator of its own for each index: the shared one stays untouched, and an index always
    // draws the same value.
    Engine::SeededRandom random(index);
    // Each item closes in at a steady rate of its own, instead of all moving as one.
    return _settings.MagnetLerpSpeed.Lerp(static_cast<float>(random.NextDouble()));
}

void RageController::PaintMobs(ColorType color)
{
    const Engine::Color value = _colorUtil.GetColorValue(color);
    for (MobView* mob : _mobs)
        mob->SetModelColor(value);
}

void RageController::OnRageModeEnter()
{
    PaintMobs(_model.HeroColor);
    _heroView.PlayChangeColorFx(_model.HeroColor);
    _view.PlayWindFx();
    // The whole hero glows, not its head alone.
    if (_rainbowMaterial)
        _heroView.SetWholeMaterial(_rainbowMaterial);
    // The easing after an earlier rage would otherwise go on writing the speed over this one's.
    StopAllRoutines();
    _speedMultiplier->Value = _settings.HeroSpeedMultiplier;
}

void RageController::OnPainterReached(ColorType color)
{
    // Outside rage mode the mobs keep their own colours when the hero is repainted.
    if (_model.IsRageMode)
        PaintMobs(color);
}

void RageController::OnRageModeExit()
{
    const float heroZ = _heroView.Position().z;
    for (MobView* mob : _mobs) {
        // The colour is reset before SetRageColor below, which it would otherwise undo.
        mob->ResetColor();
        if (mob->IsCollapseMode())
            continue;
        // The mob goes back first, so that the distance is measured from its own place and not
        // from where the magnet had drawn it.
        mob->ResetPosition();
        const float ahead = mob->GetEntity().Position().z - heroZ;
        // With a distance of 30, a mob 10 metres ahead takes the hero's colour; one 40 ahead, or
        // behind the hero, does not.
        if (ahead > 0 && ahead <= _settings.ExitColorDistance)
            mob->SetRageColor(_model.HeroColor, _colorUtil.GetColorValue(_model.HeroColor));
    }
    _view.StopWindFx();
    _heroView.ResetMaterial();
    _heroView.PlayChangeColorFx(_model.HeroColor);
    StartRoutine(Plugins::Corvix::Extensions::TweenValue(_speedMultiplier, _settings.SpeedDamping, 1,
                                                         _settings.SpeedDampingDuration));
}

void RageController::Reset()
{
    // An easing still running would overwrite the 1 set next.
    StopAllRoutines();
    _speedMultiplier->Value = 1;
    _view.StopWindFx();
}

bool RageController::Pull(Engine::Entity& item, int index, Engine::Vec3 magnet) const
{
    Engine::Vec3 position = item.Position();
    // The item is first carried along by the hero's own step, so the pull closes the gap however
    // fast the hero runs. With a fraction of 0.1, a gap of 10 metres becomes 9.
    position.z += _model.HeroMovingDelta;
    const float distance = std::abs(position.z - magnet.z);
    // Only the distance along the road counts. An item out of reach is left where it was, as the
    // carried position has not been written yet.
    if (distance > _settings.MagnetDistance.Max)
        return false;
    item.SetPosition(Engine::Lerp(position, magnet, PullFraction(index)));
    // Tests the gap from before this frame's pull, so an item drawn within the minimum now is
    // collected on a later call.
    return distance <= _settings.MagnetDistance.Min;
}

void RageController::OnLateUpdate(float /*deltaTime*/)
{
    if (!_model.IsRageMode)
        return;
    const float scale = _heroView.Scale();
    // The magnet's lead grows with the hero: an offset of 2 at scale 1.5 puts it 3 metres ahead.
    const Engine::Vec3 magnet = _heroView.Position() + Engine::Vec3(0, 0, scale * _settings.MagnetOffsetZ);
    SetRainbowScale(scale);
    for (int i = 0; i < static_cast<int>(_mobs.size()); ++i) {
        MobView& mob = *_mobs[i];
        // The order matters: Pull moves the item, so a collapsed mob must be ruled out before it
        // is called.
        if (!mob.IsCollapseMode() && Pull(mob.GetEntity(), i, magnet))
            mob.RageCollect();
    }
    for (int i = 0; i < static_cast<int>(_gems.size()); ++i) {
        GemView& gem = *_gems[i];
        if (!gem.IsCollected && Pull(gem.GetEntity(), i, magnet))
            gem.RageCollect();
    }
    // Across the road too, so the wind stays round a hero who steers aside.
    Engine::Entity& view = _view.GetEntity();
    view.SetLocalPosition({_heroView.Position().x, _model.CameraPointerPosition.y, magnet.z});
    view.SetLocalScale(Engine::Vec3(scale));
}

void RageController::OnApplicationQuit()
{
    // Rage frames leave the hero's last scale on the material; this puts it back to 1.
    SetRainbowScale(1);
}

void RageController::SetRainbowScale(float scale)
{
    // Without a loaded material rage mode still runs, only without the glow.
    if (_rainbowMaterial)
        _rainbowMaterial->SetFloat(ScaleProperty, scale);
}

} // namespace Game::Controllers::Gameplay
