#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/hero_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "game/services/character_scale_util.h"
#include "game/world/hero/flying_crown_view.h"
#include "game/world/hero/hero_crown_view.h"

/// Crowns the hero while its level is at least the one the boss fight asks for: the crown grows in with
/// a little overshoot and shrinks away when the hero falls below that level again. Without a hat it is
/// the crown on the hero's head, drawn at scale 0.01; on a gem-rush level that one stays on for the
/// whole level. Over a worn hat it is a crown that floats, spinning, the hat's height above the head,
/// and that a smash, an obstacle or a lost fight knocks away. Times are seconds of scaled time.
namespace Game::Controllers::Gameplay {

class HeroCrownController : public Corvix::Essence::Controller {
public:
    HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown,
                        Views::Gameplay::FlyingCrownView& flyingCrown, Models::GameModel& gameModel,
                        Features::SkinShop::SkinShopModel& shopModel, Configs::HeroSettings& heroSettings,
                        Features::SkinShop::SkinShopSettings& shopSettings,
                        Services::CharacterScaleUtil& scaleUtil);

    /// The scale at which the crown stands shown.
    static constexpr float ShownScale = 0.01f;

    void SetCrownVisibility(bool visible);

private:
    bool IsSkinWorn() const { return _shopModel.ActiveSkin >= 0; }
    /// The head crown without a hat, the flying one with.
    Engine::Entity& Crown() const;
    void Reset();
    void OnScaleChanged();
    void HideCrown();
    void OnSkinChanged();
    void OnUpdate(float deltaTime) override;
    Engine::Routine Show(Engine::Entity& crown);
    Engine::Routine Hide(Engine::Entity& crown);

    Views::Gameplay::HeroCrownView& _staticCrown;
    Views::Gameplay::FlyingCrownView& _flyingCrown;
    Models::GameModel& _gameModel;
    Features::SkinShop::SkinShopModel& _shopModel;
    Configs::HeroSettings& _heroSettings;
    Features::SkinShop::SkinShopSettings& _shopSettings;
    Services::CharacterScaleUtil& _scaleUtil;
    Corvix::Essence::CorvixRoutine _showRoutine;
    Corvix::Essence::CorvixRoutine _hideRoutine;
    /// How far over the head the flying crown floats: the worn hat's, and that as the hero is sized.
    float _baseHeight = 0;
    float _height = 0;
};

} // namespace Game::Controllers::Gameplay
