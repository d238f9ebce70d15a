/*
 * Loads small written levels and checks where keys and painters are placed and what they report
 * when the hero runs through them. The fixture adds their controllers to the level scene, and
 * StartWithListeners starts it and records the key and painter events in the shared fields. A test
 * sets its levels and settings first, then calls StartWithListeners, then Load, and only then
 * moves the hero.
 */
#include "engine/core/seeded_random.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "game/data/chest_room_events.h"
#include "game/data/events.h"
#include "game/world/keys/keys_controller.h"
#include "game/world/painters/painters_controller.h"
#include "level_scene.h"

#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Gameplay;
using namespace Testing;
using Game::Features::ChestRoom::DataTypes::ChestRoomEvents;

namespace {

class KeysAndPainters : public LevelScene {
protected:
    KeysAndPainters()
    {
        moreBindings = [](TestContext& c) {
            c.BindController<Game::Controllers::Gameplay::KeysController>();
            c.BindController<Game::Controllers::Gameplay::PaintersController>();
        };
    }

    // The listeners need the context, so they are added after Start; they go in before Load so
    // that events raised while loading are recorded too.
    void StartWithListeners()
    {
        Start();
        context->Root().AddListener(ChestRoomEvents::KeyCollected, [this] { ++keys; });
        context->Root().AddListener(Events::PainterReached,
                                    [this](ColorType color) { painted.push_back(color); });
    }

    // EXPECT stands here because ASSERT cannot be used in a function that returns a value; with no
    // key in the list, at(0) throws instead of reading past its end.
    KeyView& TheKey()
    {
        EXPECT_EQ(List<KeyView>().size(), 1u);
        return *List<KeyView>().at(0);
    }

    int keys = 0;
    std::vector<ColorType> painted;
};

TEST_F(KeysAndPainters, TheKeyStandsInItsLevelsOwnColumnAtTheStartOfTheKeyRoad)
{
    heroSettings.SpeedScale = 2;
    UseLevels(Levels(std::vector<std::vector<int>>(9, {1, 1})) + R"(, "_roads": [)" +
              Road(1, "Flat", 2, {{"MobA", 4, 0, 2}}) + "]");
    StartWithListeners();
    // Turns a position across the road back into a column: with a grid step of 0.5, x -2 is column
    // 0, x 0 is column 4 and x 2 is column 8.
    const auto column = [this] { return (TheKey().GetEntity().LocalPosition().x + 2) / settings.GridSizeX; };

    Load(0);
    EXPECT_FLOAT_EQ(column(), 4) << "the middle on the first level";
    // Before the last road: after the first road, as level 0 has no run-in.
    const float keyZ = model.RoadPositions.at(0).EndZ;
    EXPECT_FLOAT_EQ(TheKey().GetEntity().LocalPosition().z, keyZ);
    EXPECT_FLOAT_EQ(model.RoadPositions.at(1).EndZ, keyZ + settings.KeySegmentSize * 2);

    std::set<float> columns;
    for (int level = 1; level <= 8; ++level) {
        Load(level);
        const float first = column();
        Load(level);
        EXPECT_FLOAT_EQ(column(), first) << "level " << level << " keeps its column";
        // The column is the first draw of a generator seeded with the level number alone, so a
        // draw added before it would move the keys of existing levels.
        EXPECT_FLOAT_EQ(first, static_cast<float>(SeededRandom(level).Next(0, 9))) << "level " << level;
        columns.insert(first);
    }
    EXPECT_GT(columns.size(), 2u) << "levels differ";
}

TEST_F(KeysAndPainters, AKeyCountsOnceAndARestartBringsItBack)
{
    settings.KeySegmentSize = 10;
    UseLevels(Levels({{1}}) + R"(, "_roads": [)" + Road(1, "Flat", 2, {}) + "]");
    StartWithListeners();
    Load(0);
    KeyView& key = TheKey();
    const Vec3 at = key.GetEntity().Position();
    RunHeroTo(at, at - Vec3(0, 0, 3));
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(key.IsCollected);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(key.GetEntity().LocalScale().x, 0) << "shrunk away in its hide time";
    // Out and in again: nothing more.
    RunHeroTo(at - Vec3(0, 0, 3));
    RunHeroTo(at);
    EXPECT_EQ(keys, 1);

    // The hero steps out before the restart so that the run back is a fresh entry into the key.
    RunHeroTo(at - Vec3(0, 0, 3));
    context->DispatchEvent(LevelEvents::Restart);
    EXPECT_FALSE(key.IsCollected);
    EXPECT_FLOAT_EQ(key.GetEntity().LocalScale().x, 1);
    RunHeroTo(at);
    EXPECT_EQ(keys, 2);
}

TEST_F(KeysAndPainters, AKeySpinsAboutItsOwnZOnTheUnscaledClock)
{
    UseLevels(Levels({{1}}) + R"(, "_roads": [)" + Road(1, "Flat", 2, {}) + "]");
    StartWithListeners();
    Load(0);
    Entity& model = TheKey().Transform();
    // The tilt parts the model's own z from its parent's, so a spin about the wrong axis shows in
    // the result.
    model.SetLocalRotation(FromEuler({-90, 0, 0}));
    const Quat start = model.LocalRotation();
    // On the scaled clock the turn would be only 90 × 0.5 × 0.25 = 11.25 degrees. The scale is
    // global, so it is set back to 1 before the check.
    Time::SetScale(0.25f);
    RunSeconds(0.5f);
    Time::SetScale(1);
    // 90 degrees a second for half a second, whatever the time scale, about the model's own z.
    const Quat expected = start * FromEuler({0, 0, 45});
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the remaining angle, so 1e-3 allows about 5 degrees.
    EXPECT_NEAR(std::abs(glm::dot(model.LocalRotation(), expected)), 1, 1e-3f);
}

TEST_F(KeysAndPainters, APainterPaintsTheHeroAndTheMobsBeyondItInTheNextColour)
{
    // The same road stands before and after the painter, so its one mob appears twice and only its
    // place relative to the painter decides its colour.
    UseLevels(R"("_levels": [{"Id": 0, "Type": "Regular", "Segments": [
                  {"_type": "Road", "_value": 1}, {"_type": "Painter", "_value": 0}, {"_type": "Road", "_value": 1}]}],
                  "_roads": [)" +
              Road(1, "Flat", 2, {{"MobA", 4, 0, 0}}) + "]");
    StartWithListeners();
    Load(0);
    ASSERT_EQ(List<PainterView>().size(), 1u);
    PainterView& painter = *List<PainterView>()[0];
    ASSERT_EQ(Mobs().size(), 2u);
    EXPECT_EQ(Mobs()[0]->Color(), ColorType::First) << "the hero's colour at the start";
    EXPECT_NE(painter.Color, ColorType::First);
    EXPECT_EQ(Mobs()[1]->Color(), painter.Color) << "MobA beyond the painter takes its colour";

    // The gate and its glitter show the colour; the field stays see-through.
    const Color value = context->Get<Game::Services::ColorUtil>().GetColorValue(painter.Color);
    EXPECT_EQ(painter.GetEntity().Get<MeshRenderer>()->materials[0]->GetColor("_Color"), value);
    const Color field =
        painter.GetEntity().Find("Field")->Get<MeshRenderer>()->materials[0]->GetColor("_Color");
    EXPECT_EQ(field, value.WithAlpha(0.5f));
    EXPECT_EQ(painter.GetEntity().Get<ParticleSystem>()->settings.StartColor, value);

    // Halfway along the circle after the first road; every pass counts.
    EXPECT_FLOAT_EQ(painter.GetEntity().LocalPosition().z,
                    model.RoadPositions.at(0).EndZ + settings.CircleSize / 2);
    const Vec3 at = painter.GetEntity().Position() + Vec3(0, 1, 0);
    RunHeroTo(at + Vec3(0, 0, 1), at - Vec3(0, 0, 1));
    // Back through the gate: unlike a key, the painter reports this pass as well, and with an
    // unchanged colour.
    RunHeroTo(at - Vec3(0, 0, 1));
    EXPECT_EQ(painted, (std::vector<ColorType>{painter.Color, painter.Color}));
}

} // namespace
