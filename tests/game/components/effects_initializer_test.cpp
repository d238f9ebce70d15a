/*
 * Checks that the warm-up component plays its effects and their children for two frames, then
 * stops them and destroys its own entity.
 */
#include "engine/scene/entity.h"
#include "game/components/effects_initializer.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

class EffectsWarmUp : public EngineTest {};

TEST_F(EffectsWarmUp, PlaysEveryEffectForTwoFramesThenStopsThemAndGoes)
{
    Entity& warmUp = Entity::Create("WarmUp");
    Entity& burst = warmUp.AddChild("Burst");
    auto& parent = burst.Add<ParticleSystem>();
    parent.Use("collect");
    auto& child = burst.AddChild("Sparks").Add<ParticleSystem>();
    child.Use("gem_sparkle");
    // An effect elsewhere, which outlives the warm-up, shows that each one is stopped.
    auto& outside = Entity::Create("Elsewhere").Add<ParticleSystem>();
    outside.Use("punch");
    warmUp.Add<Game::Views::EffectsInitializer>({._effects = {&parent, &outside}});
    // A weak handle turns false once its entity is destroyed, so it can still be asked after the
    // third frame, when the reference itself would dangle.
    const Weak<Entity> alive(&warmUp);

    RunFrames(1);
    EXPECT_TRUE(parent.IsPlaying() && child.IsPlaying() && outside.IsPlaying()) << "children play too";
    RunFrames(1);
    EXPECT_TRUE(alive);
    // The third frame ends the warm-up: the entity goes and the outside effect falls silent in the
    // same frame.
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(outside.IsPlaying());
}

} // namespace
