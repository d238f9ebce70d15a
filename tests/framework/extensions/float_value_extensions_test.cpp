/*
 * Runs a value from 0 to 10 over 0.4 s in frames of 0.25 s, so that the second step overshoots,
 * and compares the plain tween with the clamped one.
 */
#include "engine/scene/entity.h"
#include "framework/extensions/float_value_extensions.h"
#include "support/engine_test.h"

using namespace Plugins::Corvix;
using namespace Engine;
using namespace Testing;

namespace {

class FloatValueTweens : public EngineTest {
protected:
    Component& owner = Entity::Create("Owner").Add<Component>();
    std::shared_ptr<DataTypes::FloatValue> value = std::make_shared<DataTypes::FloatValue>();
};

TEST_F(FloatValueTweens, TheUnclampedOneMayPassTheEnd)
{
    struct Case {
        bool isClamped;
        float last;
    };
    for (const auto [isClamped, last] : {Case{false, 12.5f}, {true, 10.0f}}) {
        // StartRoutine takes the first step at once with the current frame's time, so that time
        // must be set beforehand: 0.25 / 0.4 * 10 = 6.25.
        RunFrames(1, 0.25f);
        const RoutineHandle tween =
            owner.StartRoutine(isClamped ? Extensions::TweenValueClamped(value, 0, 10, 0.4f)
                                         : Extensions::TweenValue(value, 0, 10, 0.4f));
        EXPECT_FLOAT_EQ(value->Value, 6.25f);
        // Now 0.5 / 0.4 = 1.25, which gives 12.5 unless the position is clamped.
        RunFrames(1, 0.25f);
        EXPECT_FLOAT_EQ(value->Value, last);
        RunFrames(1, 0.25f);
        EXPECT_FALSE(tween.IsRunning());
    }
}

} // namespace
