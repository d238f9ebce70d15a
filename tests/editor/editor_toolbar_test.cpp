/*
 * Drives the level editor's toolbar and popups as a user would, with key presses and with clicks
 * on interface paths, and checks what follows from them. Each test opens the editor first, then
 * compares three things: the shared Model(), the selected state or text of the buttons, and the
 * events the fixture has recorded. TakeEvents() hands over the events recorded since its last
 * call, so its place in a test decides which steps a check covers. Requests sent straight through
 * Context() need a frame to run before their popup is read or clicked.
 */
#include "editor/components/editor_buttons.h"
#include "editor/editor_test.h"
#include "editor/panel/editor_panel_controller.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/data/game_flags.h"
#include "game/data/levels_data.h"

using namespace Engine;
using namespace LevelEditor::Components;
using namespace LevelEditor::Data;
using namespace Testing;
using Game::Constants::ColorType;
using Game::Constants::LevelType;

namespace {

using Toolbar = EditorTest;
using Popups = EditorTest;

// Each use wraps this in std::string, because + cannot join two C strings.
constexpr const char* Bar = "Interface/Toolbar/";

// The path must lead to an entity that carries an EditorSelectableButton, since the component is
// used at once without a check.
bool IsSelected(EditorTest& test, const std::string& path)
{
    return test.Find(path).Get<EditorSelectableButton>()->IsSelected();
}

TEST_F(Toolbar, StartsWithTheStoredToolOrMobAndPutsTheRunInLevelEditorMode)
{
    // Cleared first, so that the true found after the first editor has gone can only have been set
    // during this test.
    Game::DataTypes::GameFlags::IsLevelEditorMode() = false;
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(Model().ActiveTool, EditorTool::Mob) << "nothing stored";
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Mob"));
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Green"));
    EXPECT_FALSE(Preferences::HasKey(LevelEditor::Controllers::LastToolKey))
        << "choosing at start stores nothing";
    EXPECT_EQ(TextOf(std::string(Bar) + "SnapX"), "1.0");

    Scenes::UnloadAll();
    RunFrames(2);
    EXPECT_TRUE(Game::DataTypes::GameFlags::IsLevelEditorMode()) << "stays on once the editor has left";

    // From here the stored number decides the tool: 1 opens with Erase, and the button selected by
    // default must be off.
    Preferences::SetInt(LevelEditor::Controllers::LastToolKey, 1);
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(Model().ActiveTool, EditorTool::Erase);
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Erase"));
    EXPECT_FALSE(IsSelected(*this, std::string(Bar) + "Mob"));

    Scenes::UnloadAll();
    Preferences::SetInt(LevelEditor::Controllers::LastToolKey, 9);
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(Model().ActiveTool, EditorTool::Mob) << "a number that names no tool";
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Mob"));
}

TEST_F(Toolbar, ToolKeysChooseWithoutStoringAndClicksStore)
{
    ASSERT_TRUE(OpenEditor());
    struct Case {
        Key key;
        EditorTool tool;
    };
    // Just the first entry has to spell out Case: the element type is deduced from it and the bare
    // braces convert to it. Erase appears twice because both E and F2 choose it, with other tools
    // chosen in between so that each press is a real change. The last entry leaves Mob active for
    // the clicks below.
    for (auto [key, tool] : {Case{Key('c'), EditorTool::Cursor},
                             {Key('e'), EditorTool::Erase},
                             {Key('g'), EditorTool::Gem},
                             {Key::F6, EditorTool::Lava},
                             {Key('k'), EditorTool::Key},
                             {Key::F2, EditorTool::Erase},
                             {Key('r'), EditorTool::Mob}}) {
        PressKey(key);
        EXPECT_EQ(Model().ActiveTool, tool) << int(key);
        EXPECT_EQ(_heard->tool, tool) << int(key);
    }
    EXPECT_FALSE(Preferences::HasKey(LevelEditor::Controllers::LastToolKey));

    // Mob is already active after the loop, so Gem is clicked first to make the click on Mob a
    // change of tool.
    Click(std::string(Bar) + "Gem");
    Click(std::string(Bar) + "Mob");
    // The default of -1 tells a missing key from a stored number; 3 is what the last click, on
    // Mob, has stored.
    EXPECT_EQ(Preferences::GetInt(LevelEditor::Controllers::LastToolKey, -1), 3);
    EXPECT_EQ(Model().ActiveTool, EditorTool::Mob);
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Mob"));
    EXPECT_FALSE(IsSelected(*this, std::string(Bar) + "Gem"));

    PressKey(Key('3'));
    EXPECT_EQ(Model().ActiveColor, ColorType::Third);
    EXPECT_TRUE(IsSelected(*this, std::string(Bar) + "Yellow"));
    Click(std::string(Bar) + "Red");
    EXPECT_EQ(Model().ActiveColor, ColorType::Second);
}

TEST_F(Toolbar, SnapKeysAndButtonsCycleTheStepsAndTheirLabels)
{
    ASSERT_TRUE(OpenEditor());
    Texts labels;
    // Four presses are one more than the cycle of three steps: 1.0 goes to 0.5, 0.25, back to 1.0
    // and on to 0.5, which shows that the steps wrap round.
    for (int i = 0; i < 4; ++i) {
        PressKey(Key('x'));
        labels.push_back(TextOf(std::string(Bar) + "SnapX"));
    }
    EXPECT_EQ(labels, (Texts{"0.5", "0.25", "1.0", "0.5"}));
    EXPECT_EQ(Model().SnapX, 0.5f);
    Click(std::string(Bar) + "SnapZ");
    EXPECT_EQ(Model().SnapZ, 0.5f);
    EXPECT_EQ(TextOf(std::string(Bar) + "SnapZ"), "0.5");
    // Four presses of X and one click on SnapZ make five changes, each told exactly once.
    EXPECT_EQ(TakeEvents(), (Texts(5, "SnapSettingsChanged")));
}

TEST_F(Toolbar, ControlHoldsBackEveryShortcutButSaveUntilItIsReleased)
{
    ASSERT_TRUE(OpenEditor());
    // HoldKey leaves Control down, so the presses in the loop and the S after it all count as made
    // with Control.
    HoldKey(Key::LeftControl);
    for (Key key : {Key('x'), Key('z'), Key('g'), Key::F1, Key('2'), Key::Space})
        PressKey(key);
    EXPECT_EQ(TakeEvents(), Texts{});
    EXPECT_EQ(Model().SnapX, 1);
    EXPECT_EQ(Model().ActiveTool, EditorTool::Mob);
    PressKey(Key('s'));
    // The recorder writes SaveLevelDialog(action) when the request carries an action, as the one
    // from Space does; the bare name means it carried none.
    EXPECT_EQ(TakeEvents(), Texts{"SaveLevelDialog"}) << "with no action";
    EXPECT_TRUE(Find("Popups/SaveLevelPopup").IsActiveSelf());

    // The frame that lets Control go handles the other keys again.
    InputFeed::KeyUp(Key::LeftControl);
    // Both inputs are fed before the single frame runs, so Control's release and G's press reach
    // the editor in the same frame.
    InputFeed::KeyDown(Key('g'));
    RunFrames(1);
    EXPECT_EQ(Model().ActiveTool, EditorTool::Gem);
    ReleaseKey(Key('g'));
    PressKey(Key('s'));
    EXPECT_EQ(TakeEvents(), Texts{"ToolChanged"}) << "S alone saves nothing";
}

TEST_F(Toolbar, SpaceStartsAPlayTestAndStopsARunningOne)
{
    ASSERT_TRUE(OpenEditor());
    PressKey(Key::Space);
    // Set by hand to stand for a play-test that is under way, which makes the next Space a stop
    // instead of a start.
    Model().IsSimulationMode = true;
    PressKey(Key::Space);
    PressKey(Key::Space);
    // The level is new, so each start asks first for the save (heard before the start it answers);
    // the stop ends the play-test, and the next Space starts again.
    EXPECT_EQ(TakeEvents(), (Texts{"SaveLevelDialog(action)", "StartSimulation", "StopSimulation",
                                   "SaveLevelDialog(action)", "StartSimulation"}));
    // The Play button goes the same way as Space: first the save request with its action, then the
    // start.
    Click(std::string(Bar) + "Play");
    Click(std::string(Bar) + "New");
    Click(std::string(Bar) + "Open");
    EXPECT_EQ(TakeEvents(),
              (Texts{"SaveLevelDialog(action)", "StartSimulation", "NewLevelDialog", "OpenLevelDialog"}));
}

TEST_F(Popups, SaveKeepsTheChosenTypeAndTheRequestsActionUntilTheNextRequest)
{
    ASSERT_TRUE(OpenEditor());
    int played = 0;
    // The popup keeps this action beyond the dispatch, so the counter it captures by reference has
    // to live until the last click.
    Context().DispatchEvent(EditorEvents::SaveLevelDialog, std::function<void()>([&played] { ++played; }));
    RunFrames(1);
    EXPECT_TRUE(IsSelected(*this, "Popups/SaveLevelPopup/Card/Regular"));
    Click("Popups/SaveLevelPopup/Card/GemRush");
    EXPECT_EQ(Model().LevelType, LevelType::GemRush) << "at once";
    EXPECT_FALSE(IsSelected(*this, "Popups/SaveLevelPopup/Card/Regular"));
    Click("Popups/SaveLevelPopup/Card/Cancel");
    EXPECT_FALSE(Find("Popups/SaveLevelPopup").IsActiveSelf());
    EXPECT_EQ(Model().LevelType, LevelType::GemRush) << "cancelling keeps the type";
    // Drops what has been recorded so far, so that the next check sees the confirmed save alone.
    TakeEvents();

    // Shown again by the play-test's own request: its action is still stored.
    Find("Popups/SaveLevelPopup").SetActive(true);
    RunFrames(1);
    Click("Popups/SaveLevelPopup/Card/Ok");
    EXPECT_EQ(played, 1);
    // The popup was switched on directly and not by a request, so no SaveLevelDialog comes before
    // the save.
    EXPECT_EQ(TakeEvents(), Texts{"SaveLevel"});

    // This request carries no action and replaces the stored one, which is why the counter stays
    // at 1 after Ok.
    Click(std::string(Bar) + "Save");
    EXPECT_TRUE(IsSelected(*this, "Popups/SaveLevelPopup/Card/GemRush"));
    Click("Popups/SaveLevelPopup/Card/Ok");
    EXPECT_EQ(played, 1) << "a plain Save starts no play-test";
    EXPECT_EQ(TakeEvents(), (Texts{"SaveLevelDialog", "SaveLevel"}));
}

TEST_F(Popups, OpenListsTheTypesLevelsAndOpensTheOneClickedLast)
{
    ASSERT_TRUE(OpenEditor());
    auto& levels = *Context().Container().GetInstance<Game::DataTypes::LevelsData>();
    const int gemRushes = levels.GetTotalLevels(LevelType::GemRush);
    // With two levels or more, the first and the last button are different ones, and the checks on
    // front() and back() say different things.
    ASSERT_GE(gemRushes, 2);
    const std::string card = "Popups/OpenLevelPopup/Card/";
    // Asks the view again at each call, because choosing a type changes the list of buttons.
    const auto buttons = [&] {
        return Find("Popups/OpenLevelPopup")
            .Get<LevelEditor::Views::EditorOpenLevelPopupView>()
            ->LevelButtons();
    };

    Model().LevelType = LevelType::GemRush;
    Model().LevelNumber = gemRushes + 4;
    Click(std::string(Bar) + "Open");
    ASSERT_EQ(static_cast<int>(buttons().size()), gemRushes);
    // Labels count from 1 while level numbers count from 0, so the button "1" stands for level 0.
    EXPECT_EQ(buttons().front()->GetText(), "1");
    EXPECT_EQ(buttons().back()->GetText(), std::to_string(gemRushes));
    EXPECT_TRUE(buttons().back()->IsSelected()) << "the open level lies beyond the list: its last";

    // No click yet: OK opens the first level.
    Click(card + "Ok");
    // Level 0 is loaded although the last button was shown as selected: the selection shown on
    // opening does not count as a click.
    EXPECT_EQ(_heard->loadedLevel.LevelNumber, 0);
    EXPECT_EQ(_heard->loadedLevel.LevelType, LevelType::GemRush);
    EXPECT_FALSE(Find("Popups/OpenLevelPopup").IsActiveSelf());

    Click(std::string(Bar) + "Open");
    Click(card + "Regular");
    EXPECT_EQ(static_cast<int>(buttons().size()), levels.GetTotalLevels(LevelType::Regular));
    // The list has just changed to the regular levels, so a frame passes and the grid's layout is
    // refreshed before one of its buttons is clicked.
    RunFrames(1);
    Ui::RectOf(Find(card + "Levels/Grid")).Refresh();
    Click(card + "Levels/Grid/" + "Level");
    // The path names just "Level", and the button it finds is the first in the list.
    EXPECT_TRUE(buttons().front()->IsSelected());
    Click(card + "Ok");
    EXPECT_EQ(_heard->loadedLevel.LevelType, LevelType::Regular);
    EXPECT_EQ(_heard->loadedLevel.LevelNumber, 0);
}

TEST_F(Popups, ConfirmationRunsItsActionOnlyOnOk)
{
    ASSERT_TRUE(OpenEditor());
    int removed = 0;
    Context().DispatchEvent(
        EditorEvents::ShowDialog,
        EditorDialogData{"Do you really want to remove segment?", [&removed] { ++removed; }});
    RunFrames(1);
    EXPECT_EQ(TextOf("Popups/DialogPopup/Card/Message"), "Do you really want to remove segment?");
    Click("Popups/DialogPopup/Card/Cancel");
    EXPECT_FALSE(Find("Popups/DialogPopup").IsActiveSelf());
    EXPECT_EQ(removed, 0);

    Context().DispatchEvent(EditorEvents::ShowDialog, EditorDialogData{"Do you really want to clear segment?",
                                                                       [&removed] { ++removed; }});
    RunFrames(1);
    Click("Popups/DialogPopup/Card/Ok");
    // Exactly 1: the action of the cancelled dialog was dropped and does not run along with this
    // one.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(Find("Popups/DialogPopup").IsActiveSelf());
}

TEST_F(Popups, CreateSegmentAsksAtThePositionWithTheTypeChosenLast)
{
    ASSERT_TRUE(OpenEditor());
    // The number is the position at which the segment is to go in; the popup has to hand it on
    // unchanged with the chosen type.
    Context().DispatchEvent(EditorEvents::CreateSegmentDialog, 2);
    RunFrames(1);
    EXPECT_TRUE(IsSelected(*this, "Popups/CreateSegmentPopup/Card/Road"));
    Click("Popups/CreateSegmentPopup/Card/Circle");
    Click("Popups/CreateSegmentPopup/Card/Ok");
    EXPECT_EQ(_heard->createdSegment.Index, 2);
    EXPECT_EQ(_heard->createdSegment.Type, EditorSegmentType::Circle);
    EXPECT_FALSE(Find("Popups/CreateSegmentPopup").IsActiveSelf());

    Context().DispatchEvent(EditorEvents::CreateSegmentDialog, 0);
    RunFrames(1);
    EXPECT_TRUE(IsSelected(*this, "Popups/CreateSegmentPopup/Card/Circle")) << "the type chosen last";
    EXPECT_FALSE(IsSelected(*this, "Popups/CreateSegmentPopup/Card/Road"));
    Click("Popups/CreateSegmentPopup/Card/Cancel");
    // Two dialogs were asked for but a single segment: Cancel creates nothing, and the recorder
    // does not list the dialog requests themselves.
    EXPECT_EQ(TakeEvents(), Texts{"CreateSegment"});

    Click(std::string(Bar) + "New");
    // The three CreateSegment requests expected below lay the starting track of road, circle and
    // road.
    Click("Popups/NewLevelPopup/Card/Ok");
    // The new level's empty track is built while the request is heard.
    EXPECT_EQ(TakeEvents(),
              (Texts{"NewLevelDialog", "CreateSegment", "CreateSegment", "CreateSegment", "NewLevel"}));
    EXPECT_FALSE(Find("Popups/NewLevelPopup").IsActiveSelf());
}

} // namespace
