/*
 * Checks event keys both as addresses on a bus and as typed messages. One test compares keys from
 * three tables with each other; the other sends values over a live bus and reads what the
 * listeners recorded.
 */
#include "framework/essence/event_bus.h"
#include "game/data/big_boss_events.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

#include <gtest/gtest.h>

#include <set>

using namespace Game::Constants;
using Corvix::Essence::CorvixEventBase;
using Engine::EnumName;

namespace {

TEST(EventTables, EveryKeyIsItsOwnAndOnlyTheEditorsCrossesContexts)
{
    const std::initializer_list<const CorvixEventBase*> keys = {
        &Events::PlayerStateLoaded,   &Events::BossReached,      &Events::LoadLevel,
        &Events::LoadLevelFromEditor, &Events::CloseRedeemPopup, &LevelEvents::Load,
        &LevelEvents::Respawn,        &BigBossEvents::Reached,   &BigBossEvents::Victory};
    // Insertion reports false for a hash that is already in the set, so two keys sharing one fail
    // here, across tables as well.
    std::set<int> hashes;
    for (const CorvixEventBase* key : keys) {
        EXPECT_TRUE(hashes.insert(key->Hash()).second) << key->Hash();
        EXPECT_EQ(key->IsCrossContext(), key == &Events::LoadLevelFromEditor) << key->Hash();
    }
}

TEST(EventTables, ATypedKeyCarriesItsPayload)
{
    struct Listener : Engine::Tracked {
    } owner;
    Corvix::Essence::EventBus bus;
    std::vector<std::string> heard;
    bus.AddListener(Events::MobCollected, &owner, [&](ColorType color) { heard.push_back(EnumName(color)); });
    bus.AddListener(Events::WallSmash, &owner, [&](float z) { heard.push_back(std::to_string(z)); });
    bus.ReceiveEvent(Events::MobCollected, ColorType::Third);
    // This key also carries a ColorType but has no listener, so nothing is recorded: delivery goes
    // by key, not by payload type.
    bus.ReceiveEvent(Events::PainterReached, ColorType::First);
    bus.ReceiveEvent(Events::WallSmash, 12.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Third", "12.500000"}));
}

} // namespace
