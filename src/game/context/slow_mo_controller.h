#pragma once

#include "framework/essence/controller.h"
#include "game/data/slow_mo_settings.h"

/// Slows the whole game down for a moment on the fights' finishing blows, the big boss's victory and
/// the opening of the gem-rush chest: after the preset's delay of scaled time it eases the engine's
/// time scale from 1 down to the preset's scale, holds it, and eases it back to 1, the fades and the
/// hold on unscaled time. A preset may scale the physics step along with the time scale. Each event
/// starts a slow motion of its own; overlapping ones all write the scale, and so do other writers, the
/// last write in a frame winning. A restart puts the scale back to 1 and stops them all, giving the
/// physics step back if one of them had scaled it; the next level puts the scale back to 1 and lets
/// them run on.
namespace Game::Controllers::Gameplay {

class SlowMoController : public Corvix::Essence::Controller {
public:
    explicit SlowMoController(Configs::SlowMoSettings& settings);

    /// As one of the events does.
    void StartSlowMo(const DataTypes::SlowMoPreset& preset);

private:
    void RegisterPreset(const Corvix::Essence::CorvixEvent<>& key, const DataTypes::SlowMoPreset& preset);
    void OnRestart();
    void OnNext();

    Engine::Routine SlowMo(DataTypes::SlowMoPreset preset);

    Configs::SlowMoSettings& _settings;
    /// Those running that scale the physics step.
    int _scalingPhysics = 0;
};

} // namespace Game::Controllers::Gameplay
