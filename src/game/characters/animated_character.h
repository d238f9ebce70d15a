#pragma once

#include "engine/animation/animation_player.h"
#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/payload_records.h"

#include <map>
#include <vector>

namespace Game::Views::Gameplay {

struct AnimatedCharacterParts {
    Engine::AnimationPlayer& _animationPlayer;
};

/// A character that plays its clips by the game's animation triggers: its controller fills the table
/// from the animation settings, chains clips and plays them by trigger; nothing outside touches clips.
///
///     view.InitAnimations(settings.HeroAnimationData());
///     view.AddAnimationTransition(Trigger::PunchLeft, Trigger::Attack);
///     co_await Engine::WaitForEnd(*view.PlayAnimation(Trigger::PunchLeft));
class AnimatedCharacter : public Engine::WithParts<AnimatedCharacterParts> {
public:
    using WithParts::WithParts;

    /// The first clip of a trigger wins; a second one is an error.
    void InitAnimations(const std::vector<DataTypes::AnimationData>& animations);

    /// When the trigger's clip ends, the end state's clip is played.
    void AddAnimationTransition(DataTypes::Trigger trigger, DataTypes::Trigger endState);

    /// Null, with an error, when the trigger has no clip.
    Engine::ClipTransition* GetAnimation(DataTypes::Trigger trigger);

    /// Cross-fades to the trigger's clip from its beginning, also when it is already playing. The state
    /// lives as long as the player; null when the trigger has no clip.
    Engine::AnimationState* PlayAnimation(DataTypes::Trigger trigger);

    /// Plays the trigger's clip and ends when its cross-fade has, in scaled time.
    Engine::Routine FadeToAnimation(DataTypes::Trigger trigger);

private:
    std::map<DataTypes::Trigger, Engine::ClipTransition> _transitions;
};

} // namespace Game::Views::Gameplay
