#pragma once

#include "framework/data_types/float_value.h"
#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/rage_settings.h"
#include "game/services/color_util.h"
#include "game/world/gems/gem_view.h"
#include "game/world/hero/hero_view.h"
#include "game/world/mobs/mob_view.h"
#include "game/world/rage/rage_view.h"

#include <memory>
#include <string>
#include <vector>

/// The world's side of rage mode, which the rage meter and the rage offer switch on and off. While it
/// lasts the hero glows in the rainbow material and runs faster, every mob wears the hero's colour,
/// wind streams round the hero, and mobs and gems near the hero along the road fly to a point just
/// ahead of it (the magnet) and are collected on arrival. When it ends the mobs take back their own
/// colours, except those a short way ahead, which stay the hero's; the hero's speed eases back from a
/// brief slow-down. Distances are along z, in metres.
namespace Game::Controllers::Gameplay {

class RageController : public Corvix::Essence::Controller {
public:
    static const std::string ScaleProperty;

    RageController(Views::Gameplay::RageView& view, Views::Gameplay::HeroView& heroView,
                   std::vector<Views::Gameplay::MobView*>& mobs, std::vector<Views::Gameplay::GemView*>& gems,
                   Models::GameModel& model, Configs::RageSettings& settings, Services::ColorUtil& colorUtil);

    /// The share of the way to the magnet that the item at this index of its list covers each frame:
    /// within MagnetLerpSpeed, and the same for the same index every frame and every level.
    float PullFraction(int index) const;

protected:
    void OnLateUpdate(float deltaTime) override;
    void OnApplicationQuit() override;

private:
    void OnRageModeEnter();
    void OnRageModeExit();
    void OnPainterReached(Constants::ColorType color);
    void Reset();
    void PaintMobs(Constants::ColorType color);
    /// Moves the item toward the magnet when it is near enough; true when it has arrived.
    bool Pull(Engine::Entity& item, int index, Engine::Vec3 magnet) const;
    void SetRainbowScale(float scale);

    Views::Gameplay::RageView& _view;
    Views::Gameplay::HeroView& _heroView;
    std::vector<Views::Gameplay::MobView*>& _mobs;
    std::vector<Views::Gameplay::GemView*>& _gems;
    Models::GameModel& _model;
    Configs::RageSettings& _settings;
    Services::ColorUtil& _colorUtil;
    std::shared_ptr<Plugins::Corvix::DataTypes::FloatValue> _speedMultiplier;
    std::shared_ptr<Engine::Material> _rainbowMaterial;
};

} // namespace Game::Controllers::Gameplay
