#pragma once

#include "script.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace Corvix::Essence {
class ContextBase;
class Controller;
} // namespace Corvix::Essence
namespace Game::DataTypes {
class LevelsData;
}
namespace LevelEditor::Controllers {
class EditorCanvasController;
class EditorCircleController;
class EditorFrontViewController;
class EditorLevelController;
class EditorRoadController;
class EditorSimulationController;
} // namespace LevelEditor::Controllers
namespace LevelEditor::Data {
struct EditorModel;
struct EditorSettings;
} // namespace LevelEditor::Data
namespace LevelEditor::Services {
class EditorCameraService;
}
namespace LevelEditor::Views {
class EditorCanvasView;
}

/// The editor's driver: works the authoring tool's level editor with the mouse and the keyboard alone,
/// as a designer's hands would, following a scenario in the style of the automatic player's. It reads
/// the editor only to find where to click and to check what came of it.
///
/// The scenario's commands for the editor, beside those of Autoplay::Script (tap, tap-text, wait, play,
/// expect-text, expect-stored ...). ROAD counts the roads of the track from 0, SEGMENT all its
/// segments; X, Y, Z are a cell's column, level and row.
///
///     key KEY [quick]       a key down and up: a letter or digit as typed, Space, F1 to F6, [ or ];
///                           quick: the next step comes in the next frame, with no time to settle
///     ctrl KEY              the left Control held while the key goes down and up
///     click-cell ROAD X Z   a click on the top view over the road's ground cell, the wheel turned
///                           first until the top view shows it
///     drag-cells ROAD X Z X2 Z2     the left button held from one ground cell over those between to the
///                           other, then let go
///     click-front X Y       a click on the front view's button of that column and level
///     tap-segment SEGMENT NAME      the button of that name on the segment's overlay
///     add-segment INDEX     a click on the + at that track position
///     tap-label TEXT [under ANCESTOR]   a shown button labelled exactly so
///     play-to MOMENT        the player plays the play-test until: loading (the game scene is on its
///                           way), running, fight (with the boss), popup (one is open), won (the level
///                           has just been won)
///     expect-track LETTERS  the track's segments: R road, P painter, W wall, C rotating circle,
///                           O obstacle, G gems circle
///     expect-cell ROAD X Y Z WHAT   none, green, red, yellow, gem, key or lava
///     expect-objects ROAD OBJECT...  all that the road holds, in the grid's order, or none: each
///                           object a letter and x,y,z, A B C mobs of the three colours, K key, G gem,
///                           L lava (as "A4,0,8")
///     expect-steps ROAD N   the road's length in steps
///     expect-profile ROAD NAME      the road's cross-section as saved (Flat, Slide ...)
///     expect-variant SEGMENT N      the obstacle's variant
///     expect-editing        the play-test is over: the game scene gone, the editor's views back
///     expect-file           levels.json in the assets folder holds the database as the editor has it
///     remember NAME         the track and its stored level, to compare with later
///     expect-same NAME [track]      the track and its stored level are as remembered; with track,
///                           the track alone
///     expect-result WHAT    the play-test's last attempt ended so: won, or a way of losing
///     quit                  the window closed, as by its close button; the scenario ends there
namespace EditorDrive {

/// What the driver finds of the editor this frame; every pointer is null until the editor stands.
struct Editor {
    Corvix::Essence::ContextBase* context = nullptr;
    LevelEditor::Data::EditorModel* model = nullptr;
    LevelEditor::Data::EditorSettings* settings = nullptr;
    LevelEditor::Services::EditorCameraService* cameras = nullptr;
    LevelEditor::Views::EditorCanvasView* canvasView = nullptr;
    Game::DataTypes::LevelsData* levels = nullptr;
    LevelEditor::Controllers::EditorLevelController* track = nullptr;
    LevelEditor::Controllers::EditorCanvasController* addButtons = nullptr;
    LevelEditor::Controllers::EditorFrontViewController* front = nullptr;
    LevelEditor::Controllers::EditorSimulationController* simulation = nullptr;
    /// In track order.
    std::vector<Corvix::Essence::Controller*> segments;
    std::vector<LevelEditor::Controllers::EditorRoadController*> roads;

    bool IsUp() const { return track != nullptr; }
};

Editor LookAtEditor();

/// What the play-test's game has told the driver.
struct Play {
    /// The last attempt's end: "won" or how it was lost; empty before the first.
    std::string lastResult;
    /// The level has been won and its popups are not done with yet.
    bool isWon = false;
};

/// The editor's commands, for Autoplay::Script::Read. `play` must outlive the scenario.
Autoplay::Commands EditorCommands(const Play& play);

/// Random hands on the editor: clicks, drags, wheel turns and keys anywhere in the window, the buttons
/// shown pressed, a play-test begun or ended with Space now and then and a save with Control+S. They
/// never close the window. One seed gives one run.
class RandomHands {
public:
    explicit RandomHands(unsigned seed) : _random(seed) {}

    /// Once a frame; true when one more thing has been done (a click, a whole drag, a key ...).
    bool Act(const Autoplay::Sight& sight, Autoplay::Hands& hands);

private:
    std::mt19937 _random;
    int _pause = 0;
    int _dragFrames = 0;
    Engine::Vec2 _dragAt{};
    Engine::Vec2 _dragTo{};
    int _chordFrame = 0;
};

} // namespace EditorDrive
