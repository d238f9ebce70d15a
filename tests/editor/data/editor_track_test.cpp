/*
 * Checks the rules the editor applies to a track without any scene: which segments of a stored
 * level open, how level numbers step, where a save goes and where a segment's side buttons stand.
 * The save tests work on a small in-memory database and an editor model. BeginSave reads the
 * level's type and number from the model and returns the level to fill, so the tests look at the
 * model, the returned target and the database after each call.
 */
#include "editor/data/editor_track.h"

#include <gtest/gtest.h>

using namespace LevelEditor::Data;
using Game::Constants::LevelType;
using Game::DataTypes::LevelData;
using Game::DataTypes::LevelsData;
using Game::DataTypes::LevelSegmentType;

namespace {

/// Two regular levels and one gem-rush level, each of one segment.
LevelsData Database()
{
    LevelsData levels;
    // Numbers count within a list, so this gives regular levels 0 and 1 and gem-rush level 0. The
    // save tests depend on those counts.
    for (LevelType type : {LevelType::Regular, LevelType::Regular, LevelType::GemRush}) {
        auto level = std::make_shared<LevelData>();
        level->Type = type;
        level->Segments.emplace_back(LevelSegmentType::Painter, 0);
        levels._levels.push_back(level);
    }
    // Comes after the levels are in place, so that what it sets up covers all three.
    levels.Initialize();
    return levels;
}

TEST(EditorTrack, AStoredLevelOpensWithoutItsForksAndAnEmptyTrackAlternatesFromARoad)
{
    LevelData level;
    level.Segments = {{LevelSegmentType::Road, 4},
                      {LevelSegmentType::Fork, 0},
                      {LevelSegmentType::Painter, 0},
                      {LevelSegmentType::Unknown, 0},
                      {LevelSegmentType::Obstacle, 3}};
    // Fork and Unknown are dropped and the other three keep their order and values, so Obstacle
    // moves from index 4 to 2.
    const auto segments = OpenedSegments(level);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].Type, LevelSegmentType::Road);
    EXPECT_EQ(segments[0].Value, 4);
    EXPECT_EQ(segments[1].Type, LevelSegmentType::Painter);
    EXPECT_EQ(segments[2].Type, LevelSegmentType::Obstacle);
    EXPECT_EQ(segments[2].Value, 3);

    std::vector<EditorSegmentType> types;
    for (const auto& segment : EmptyTrack(5))
        types.push_back(segment.Type);
    EXPECT_EQ(types, (std::vector{EditorSegmentType::Road, EditorSegmentType::Circle, EditorSegmentType::Road,
                                  EditorSegmentType::Circle, EditorSegmentType::Road}));
    // Indexes count from 0, so the last of five segments has 4.
    EXPECT_EQ(EmptyTrack(5).back().Index, 4);
    EXPECT_EQ(NewCircleType(LevelType::GemRush), LevelSegmentType::GemsCircle);
    EXPECT_EQ(NewCircleType(LevelType::BigBoss), LevelSegmentType::Painter);
}

TEST(EditorTrack, LevelKeysWrapRoundAndDoNothingWithoutLevels)
{
    struct Case {
        int current, delta, count;
        std::optional<int> opened;
    };
    // From 2 of 3 levels, a step of 1 wraps to 0. A new level, -1, is a case of its own: stepping
    // back must give the last level, 2, where plain wrapping of -2 would give 1. With a count of 0
    // there is nothing to open, so the result is empty.
    const Case cases[] = {{2, 1, 3, 0},
                          {0, -1, 3, 2},
                          {1, 1, 3, 2},
                          {-1, 1, 3, 0},
                          {-1, -1, 3, 2},
                          {0, 1, 0, std::nullopt},
                          {-1, -1, 0, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(SteppedLevelNumber(c.current, c.delta, c.count), c.opened) << c.current << " " << c.delta;
    // Running sums with one entry more than there are lengths: the last, 38, is the end of the
    // track. An empty track still has its start at 0.
    EXPECT_EQ(SegmentStarts({20, 10, 8}), (std::vector<float>{0, 20, 30, 38}));
    EXPECT_EQ(SegmentStarts({}), (std::vector<float>{0}));
}

TEST(EditorTrack, ANewLevelIsAppendedOnceAndThenRewritten)
{
    LevelsData levels = Database();
    EditorModel model;
    model.LevelType = LevelType::GemRush;
    // No level is open, so one is appended. The gem-rush list already holds number 0, and the
    // model receives 1.
    auto first = BeginSave(levels, model, nullptr, false);
    EXPECT_EQ(model.LevelNumber, 1);
    EXPECT_TRUE(model.IsSaved);
    EXPECT_FALSE(first.CopyRoads);
    // Gives the second save something to clear; without it the empty check below would prove
    // nothing.
    first.Level->Segments.emplace_back(LevelSegmentType::GemsCircle, 0);
    const auto second = BeginSave(levels, model, first.Level.get(), false);
    EXPECT_EQ(second.Level, first.Level);
    EXPECT_TRUE(second.Level->Segments.empty()) << "a save writes the track anew";
    // One stored gem-rush level plus one appended gives 2, and 3 plus 1 gives 4 in all. A second
    // append would make these 3 and 5.
    EXPECT_EQ(levels.GetTotalLevels(LevelType::GemRush), 2);
    EXPECT_EQ(levels._levels.size(), 4u);
}

TEST(EditorTrack, SavingUnderAnotherTypeMakesANewLevelAndAPlayTestKeepsTheStoredType)
{
    LevelsData levels = Database();
    EditorModel model;
    model.LevelNumber = 1;
    model.LevelType = LevelType::Regular;
    const LevelData* opened = levels.GetEditorLevelData(1, LevelType::Regular).get();

    // The same list: a regular level saved as a big-boss level stays where it is.
    model.LevelType = LevelType::BigBoss;
    // The last argument marks a play-test. Both calls return the opened level itself, but only the
    // one with false writes the new type to it.
    auto target = BeginSave(levels, model, opened, true);
    EXPECT_EQ(target.Level.get(), opened);
    EXPECT_EQ(opened->Type, LevelType::Regular) << "a play-test changes no stored type";
    target = BeginSave(levels, model, opened, false);
    EXPECT_EQ(opened->Type, LevelType::BigBoss);
    // Leaves the opened level with exactly one segment, so the size check at the end shows whether
    // saving into the other list cleared it.
    target.Level->Segments.emplace_back(LevelSegmentType::Wall, 0);

    // Another list: level 1 of the gem-rush list is not the level opened, nor is it there.
    model.LevelType = LevelType::GemRush;
    // The gem-rush list holds only number 0, so the model's number 1 is free there and a new level
    // takes it. CopyRoads is set this time, unlike in the save of a level that was never opened.
    target = BeginSave(levels, model, opened, true);
    EXPECT_NE(target.Level.get(), opened);
    EXPECT_TRUE(target.CopyRoads);
    EXPECT_EQ(target.Level->Type, LevelType::GemRush);
    EXPECT_EQ(model.LevelNumber, 1);
    EXPECT_EQ(levels.GetEditorLevelData(0, LevelType::GemRush)->Segments.size(), 1u)
        << "no other level changed";
    EXPECT_EQ(opened->Segments.size(), 1u);
    EXPECT_EQ(opened->Type, LevelType::BigBoss);
}

TEST(EditorTrack, ASegmentsSideButtonsStayBesideItsPartInView)
{
    // A view from 100 to 900 on the screen, buttons 200 high.
    const Engine::Vec2 view{100, 900};
    struct Case {
        Engine::Vec2 segment;
        float y;
        const char* what;
    };
    // With buttons 200 high, their centre stays within 200 to 800 while the segment allows it. The
    // segment's own ends come first: for 850 to 3000 the middle 1925 is held to 800, then raised
    // to 850 + 100 = 950. A segment lower than the buttons puts the centre 100 below its top: 500
    // - 100 = 400. One wholly out of view keeps its plain middle.
    for (const Case& c : {
             Case{{300, 700}, 500, "a segment wholly in view: its middle"},
             Case{{-1500, 2700}, 600, "a long segment through the view: its middle while that is in view"},
             Case{{-1000, 3000}, 800, "its middle above the view: at the view's top"},
             Case{{-3000, 1000}, 200, "its middle below the view: at the view's foot"},
             Case{{600, 3000}, 800, "its start high in view: beside it, not beside what comes before"},
             Case{{-3000, 400}, 200, "its end low in view: beside it, not beside what comes after"},
             Case{{-3000, 150}, 50, "barely in view at the foot: beside its end, reaching out of the view"},
             Case{{850, 3000}, 950, "barely in view at the top: beside its start"},
             Case{{400, 500}, 400, "shorter than the buttons: level with its top"},
             Case{{1000, 3000}, 2000, "out of view above: its middle, out of view with it"},
             Case{{-3000, 50}, -1475, "out of view below"},
         })
        EXPECT_FLOAT_EQ(SideButtonsY(c.segment, view, 200), c.y) << c.what;
    // A view 150 high cannot hold the buttons, so they centre on it: (100 + 250) / 2 = 175.
    EXPECT_FLOAT_EQ(SideButtonsY({-3000, 3000}, {100, 250}, 200), 175) << "a view lower than the buttons";
    EXPECT_FLOAT_EQ(SideButtonsY({-1500, 2700}, view, 200), SideButtonsY({-1700, 2900}, view, 200))
        << "a step more about the same middle leaves them where they were";
}

} // namespace
