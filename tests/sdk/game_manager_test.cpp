/*
 * Checks that calls delayed through GameManager survive a scene change and follow the time scale.
 * The fixture creates the manager and registers an empty scene to load.
 */
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "sdk/game_manager.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Testing;

namespace {

class GameManagerCalls : public EngineTest {
protected:
    GameManagerCalls()
    {
        Entity::Create("GameManager").Add<GameManager>();
        Scenes::Register("Next", [](Entity&) {});
    }
};

TEST_F(GameManagerCalls, OutliveTheSceneThatStartedThem)
{
    Entity& caller = Entity::Create("Popup");
    int plain = 0;
    int guarded = 0;
    GameManager::Instance()->DelayFunc(1, [&plain] { ++plain; });
    // The wait ends well before the 1.1 seconds are over, so a count of 0 can only come from the
    // guard on the destroyed popup.
    GameManager::Instance()->DelayFunc(CallAfter(WaitRealSeconds(0.5f), nullptr),
                                       Guarded(&caller, [&guarded] { ++guarded; }));
    Scenes::Load("Next", LoadMode::Single);
    RunSeconds(1.1f);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(guarded, 0) << "the popup went with its scene";
    ASSERT_NE(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerCalls, WaitScaledTime)
{
    Time::SetScale(0.5f);
    int calls = 0;
    GameManager::Instance()->DelayFunc(1, [&calls] { ++calls; });
    // At half speed, 1.5 seconds advance scaled time by 0.75, short of the 1 asked for. Another
    // 0.6 bring it to 1.05.
    RunSeconds(1.5f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(calls, 1);
}

} // namespace
