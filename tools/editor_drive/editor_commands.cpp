/*
 * Turns the words of a scenario's step into input for the level editor, or into a check of what
 * the editor holds. EditorCommands returns the table of commands and a callback that passes each
 * step to one shared Driver. Driver::Run looks the editor up afresh through LookAtEditor, then
 * finds a screen point and acts on it, or compares a text form of the track with the expected
 * words. A step that returns false without a problem is not finished and has to be run again with
 * the same words; shortcuts and drags keep their progress in the Driver between those calls.
 */
#include "editor/cameras/editor_camera_service.h"
#include "editor/components/editor_buttons.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_front_view_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/controllers/editor_track_controllers.h"
#include "editor/data/editor_cells.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/views/editor_canvas_view.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "editor_drive.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/data/levels_data.h"
#include "game/data/levels_file.h"
#include "scenes/editor/editor_context.h"
#include "scenes/editor/editor_levels_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

using namespace Engine;
using namespace LevelEditor;
using LevelEditor::Controllers::EditorCircleController;
using LevelEditor::Controllers::EditorRoadController;
using LevelEditor::Data::EditorCameraType;
using LevelEditor::Data::EditorObjectType;

namespace EditorDrive {

// Collects plain pointers into the running editor. Run takes them anew each time and keeps none
// between calls, since segments can come and go from one frame to the next.
Editor LookAtEditor()
{
    Editor editor;
    for (EditorContext* context : Scenes::FindAll<EditorContext>())
        if (context->IsInitialized())
            editor.context = context;
    // Without an initialized context the other pointers are not filled in, so a caller has to
    // check before it uses them.
    if (!editor.context)
        return editor;
    auto& container = editor.context->Container();
    editor.model = container.GetInstance<Data::EditorModel>().get();
    editor.settings = container.GetInstance<Data::EditorSettings>().get();
    editor.cameras = container.GetInstance<Services::EditorCameraService>().get();
    editor.canvasView = container.GetInstance<Views::EditorCanvasView>().get();
    editor.levels = container.GetInstance<Game::DataTypes::LevelsData>().get();
    // The controllers are told apart by their dynamic type, so their order below the root does not
    // matter.
    for (const auto& child : editor.context->RootController()->Children()) {
        if (auto* track = dynamic_cast<Controllers::EditorLevelController*>(child.get()))
            editor.track = track;
        else if (auto* canvas = dynamic_cast<Controllers::EditorCanvasController*>(child.get()))
            editor.addButtons = canvas;
        else if (auto* front = dynamic_cast<Controllers::EditorFrontViewController*>(child.get()))
            editor.front = front;
        else if (auto* simulation = dynamic_cast<Controllers::EditorSimulationController*>(child.get()))
            editor.simulation = simulation;
    }
    if (editor.track)
        for (const auto& child : editor.track->Children()) {
            // Disposed children are left out, so the indices in a scenario count only live
            // segments. Segments holds all of them and roads only the roads: on a track of road,
            // circle, road, the last one is segment 2 but road 1.
            if (child->IsDisposed())
                continue;
            editor.segments.push_back(child.get());
            if (auto* road = dynamic_cast<EditorRoadController*>(child.get()))
                editor.roads.push_back(road);
        }
    return editor;
}

namespace {

/// Frames between a click and the next step: the editor's popups do not fade, but a click takes a
/// frame to land and another for what it brought to be laid out.
constexpr int SettleFrames = 4;
/// Pixels that a drag moves in a frame, less than a quarter of a cell, so that it enters every cell.
constexpr float DragStep = 6;

// The longer names must match exactly, while a single character is lowered first, so "S" and "s"
// are the same key. An empty or unknown name gives no key.
std::optional<Key> KeyNamed(const std::string& name)
{
    static const std::map<std::string, Key> named{
        {"Space", Key::Space}, {"Escape", Key::Escape}, {"F1", Key::F1}, {"F2", Key::F2},
        {"F3", Key::F3},       {"F4", Key::F4},         {"F5", Key::F5}, {"F6", Key::F6}};
    if (const auto found = named.find(name); found != named.end())
        return found->second;
    // Relies on Key using the lowercase character's code as its value. The cast to unsigned char
    // is there because tolower is undefined for negative values.
    if (name.size() == 1)
        return Key(std::tolower(static_cast<unsigned char>(name[0])));
    return std::nullopt;
}

char SegmentLetter(const Corvix::Essence::Controller& segment)
{
    if (dynamic_cast<const EditorRoadController*>(&segment))
        return 'R';
    // Indexed by the type's numeric value: 3 gives P, 4 gives W, and so on to 7 for G, with a
    // question mark for 0 to 2. A change to the enum's order or length has to be matched here.
    if (const auto* circle = dynamic_cast<const EditorCircleController*>(&segment))
        return "???PWOCG"[static_cast<size_t>(circle->Data.Type)];
    return '?';
}

// Each object adds a space, a letter for its type and its grid position. The expect-objects
// command builds its wanted text in the same form, leading space included, so the two must change
// together.
std::string ObjectsText(const std::vector<Game::DataTypes::LevelObjectData>& objects)
{
    std::string text;
    for (const auto& object : objects) {
        const Vec3 at = object.GridPosition();
        text += fmt::format(" {}{},{},{}", "?ABCKGL"[static_cast<size_t>(object.Type())], at.x, at.y, at.z);
    }
    return text;
}

/// The track as the editor holds it, and the level that it was last saved as.
std::string Describe(const Editor& editor)
{
    // The live track comes first and the stored level follows after a semicolon. The expect-same
    // command cuts the text at the first semicolon, so the track part must not contain one.
    std::string text = "track:";
    for (Corvix::Essence::Controller* segment : editor.segments) {
        if (auto* road = dynamic_cast<EditorRoadController*>(segment))
            text += fmt::format(" [R{}{}]", road->TotalSteps(), ObjectsText(road->Cells().Objects()));
        else if (auto* circle = dynamic_cast<EditorCircleController*>(segment))
            text += fmt::format(" [{}{}]", SegmentLetter(*circle), circle->Data.Value);
    }
    const Data::EditorModel& model = *editor.model;
    // A level number outside the stored range means that there is no saved level to read, so the
    // text ends here.
    if (model.LevelNumber < 0 || model.LevelNumber >= editor.levels->GetTotalLevels(model.LevelType))
        return text + "; not stored";
    text += fmt::format("; stored {} {}:", EnumName(model.LevelType), model.LevelNumber);
    for (const auto& segment :
         editor.levels->GetEditorLevelData(model.LevelNumber, model.LevelType)->Segments) {
        if (segment.Type() != Game::DataTypes::LevelSegmentType::Road) {
            text += fmt::format(" [{}{}]", EnumName(segment.Type()), segment.Value());
            continue;
        }
        // A road segment's value is the id of its road data, not a length, so the steps, the
        // profile and the objects come from the data found by that id.
        const auto& road = editor.levels->GetRoadData(segment.Value());
        text += fmt::format(" [R{} {}{}]", road->Steps, EnumName(road->ProfileType()),
                            ObjectsText(road->Objects()));
    }
    return text;
}

// These are the words that a scenario writes after expect-cell. The colour names are indexed by
// the cell's colour value, so they must stay in the enum's order.
std::string CellText(const Data::EditorCell& cell)
{
    static const char* colors[] = {"green", "red", "yellow"};
    switch (cell.ObjectType) {
    case EditorObjectType::None: return "none";
    case EditorObjectType::Mob: return colors[static_cast<size_t>(cell.Color)];
    case EditorObjectType::Gem: return "gem";
    case EditorObjectType::Key: return "key";
    case EditorObjectType::Lava: return "lava";
    }
    return "?";
}

bool IsShownButton(const Entity& entity)
{
    const auto* button = entity.Get<Ui::Button>();
    return button && entity.IsActiveInHierarchy() && button->IsInteractable();
}

/// The shown button of that name below the entity.
Entity* ButtonBelow(Entity& top, const std::string& name)
{
    // A depth-first search with its own stack. Children are pushed in order and taken from the
    // back, so among siblings the last is looked at first, and of several matches that one is
    // returned.
    std::vector<Entity*> open{&top};
    while (!open.empty()) {
        Entity* at = open.back();
        open.pop_back();
        // An inactive entity is dropped together with everything below it, which saves walking
        // hidden parts of the interface.
        if (!at->IsActiveInHierarchy())
            continue;
        if (at->Name() == name && IsShownButton(*at))
            return at;
        for (const auto& child : at->Children())
            open.push_back(child.get());
    }
    return nullptr;
}

/// Where the editor is driven: what the scenario's steps need between frames.
class Driver {
public:
    explicit Driver(const Play& play) : _play(play) {}

    // True means that the step is done, false that it needs another call. Text in problem reports
    // a failure, and settle receives the frames to wait before the next step.
    bool Run(const std::vector<std::string>& words, const Autoplay::Sight& sight, Autoplay::Hands& hands,
             Autoplay::Player& player, bool& focus, int& settle, std::string& problem);

private:
    /// The top view's screen point of a world point once it lies within the view, more than the
    /// margin (a fraction of its height) from its edges; until then the wheel turns towards it.
    std::optional<Vec2> InTopView(const Editor& editor, Vec3 world, Autoplay::Hands& hands,
                                  float margin = 0.15f);
    /// The world point of the road's ground cell; none, with the problem, for a cell it does not have.
    std::optional<Vec3> CellInWorld(const Editor& editor, int road, int x, int z, std::string& problem);
    // Taps the point and asks for the settling frames. It returns true every time, so that a
    // command can end with its result.
    bool Click(Vec2 point, Autoplay::Hands& hands, int& settle);

    // Held by reference, so the Play must outlive the commands made from it.
    const Play& _play;
    // Descriptions of the level by the name given to remember. They last as long as the Driver, so
    // a later step can compare against them.
    std::map<std::string, std::string> _remembered;
    /// A shortcut's frames: Control down, the key, both up.
    int _chordFrame = 0;
    /// The screen points that a drag still goes through.
    std::vector<Vec2> _drag;
    // Tells a drag that has used up its points and still has to be released from one that has not
    // begun, as _drag is empty in both cases.
    bool _isDragging = false;
};

std::optional<Vec2> Driver::InTopView(const Editor& editor, Vec3 world, Autoplay::Hands& hands, float margin)
{
    const Rect area = editor.canvasView->TopView().ScreenRect();
    // Only the height is tested, since the wheel moves the view along the road. In a view 800
    // high, a margin of 0.15 keeps the point at least 120 from the top and the bottom.
    const Vec2 point = editor.cameras->WorldToCanvasPosition(EditorCameraType::Top, world);
    // The margin keeps the point clear of the view's frame and of the overlays' edges.
    if (point.y > area.min.y + area.size.y * margin && point.y < area.Max().y - area.size.y * margin)
        return point;
    // Turned over the top view, one notch a world unit, towards the point.
    hands.Point(area.Center());
    const float cameraZ = editor.cameras->GetCameraPosition(EditorCameraType::Top).z;
    // With the camera at z = 5 and the point at 12.4, this turns seven notches forward. The caller
    // then returns false and looks again on its next call, once the view has moved.
    InputFeed::MouseWheel(std::round(world.z - cameraZ));
    return std::nullopt;
}

std::optional<Vec3> Driver::CellInWorld(const Editor& editor, int road, int x, int z, std::string& problem)
{
    if (road < 0 || road >= static_cast<int>(editor.roads.size())) {
        problem = fmt::format("the track has {} roads", editor.roads.size());
        return std::nullopt;
    }
    const EditorRoadController& controller = *editor.roads[static_cast<size_t>(road)];
    const Data::EditorCells& cells = controller.Cells();
    // Checked before the position is worked out, because the formula below would give a point for
    // cells that are not on the road too.
    if (x < 0 || x >= cells.MaxX() || z < 0 || z >= cells.MaxZ()) {
        problem = fmt::format("the road has {} columns and {} rows", cells.MaxX(), cells.MaxZ());
        return std::nullopt;
    }
    // The cell's place on the road, as the grid lays its cells out: a quarter step apart, the first row
    // a step after the road's start.
    const Data::EditorSettings& settings = *editor.settings;
    // Column 0 lies one SegmentStepX to the left, column 4 at 0 and column 8 one step to the
    // right. Row 0 lies at one SegmentStepZ and row 4 at two.
    const Vec3 local(static_cast<float>(x) * settings.SegmentStepX * 0.25f - settings.SegmentStepX, 0,
                     settings.SegmentStepZ + static_cast<float>(z) * settings.SegmentStepZ * 0.25f);
    return controller.View().Content().LocalToWorld(local);
}

bool Driver::Click(Vec2 point, Autoplay::Hands& hands, int& settle)
{
    hands.Tap(point);
    settle = SettleFrames;
    return true;
}

// Goes through the commands one by one. Actions return false while they wait for something to
// appear or to scroll into view; most checks return true at once and leave any mismatch in
// problem. The words are read without checking how many there are, which relies on the counts in
// EditorCommands.
bool Driver::Run(const std::vector<std::string>& words, const Autoplay::Sight& sight, Autoplay::Hands& hands,
                 Autoplay::Player& player, bool& focus, int& settle, std::string& problem)
{
    const std::string& command = words[0];
    const Editor editor = LookAtEditor();
    // A word that is no number fails the step, and reads as 0 meanwhile.
    const auto number = [&](size_t at) {
        // The whole word has to be a number, so "12a" fails. A negative number is read as such,
        // and where it is then cast to size_t it becomes huge and fails the range check.
        int value = 0;
        const std::string& word = words.at(at);
        if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            error != std::errc() || end != word.data() + word.size())
            problem = "not a number: " + word;
        return value;
    };

    if (command == "play-to") {
        static const std::set<std::string> moments{"loading", "running", "fight", "popup", "won"};
        const std::string& moment = words[1];
        if (!moments.contains(moment)) {
            problem = "no such moment";
            return false;
        }
        const Game::Models::GameModel* game = sight.model;
        using Game::Constants::HeroState;
        // Loading is the time when the editor is already in simulation mode but the game is not
        // loaded yet. The next three need a game model, and "won" comes from the Play. This branch
        // stands before the check that the editor is up, so it tests the editor's pointers itself.
        const bool isThere = moment == "loading" ? editor.model && editor.model->IsSimulationMode &&
                                                       editor.simulation && !editor.simulation->IsGameLoaded()
                             : moment == "running" ? game && game->HeroState == HeroState::Running
                             : moment == "fight"   ? game && (game->HeroState == HeroState::Attack ||
                                                            game->HeroState == HeroState::Punch ||
                                                            game->HeroState == HeroState::Hurt)
                             : moment == "popup"   ? game && sight.isPopupOpen
                                                   : _play.isWon;
        if (isThere) {
            // The finger comes off the screen before the key goes down.
            hands.Release();
            return true;
        }
        // Until the moment comes, the player goes on playing the game, one action a call.
        player.Act(sight, hands, focus);
        return false;
    }
    // No problem is set, so the step simply waits until the editor is there.
    if (!editor.IsUp())
        return false;

    if (command == "quit") {
        // What the window's close button sends.
        Device::Get().Quit();
        return true;
    }
    if (command == "key") {
        const auto key = KeyNamed(words[1]);
        if (!key || (words.size() > 2 && words[2] != "quick")) {
            problem = "no such key";
            return false;
        }
        hands.PressKey(*key);
        // With "quick" the next step follows without the settling frames, for keys that have to
        // come in close succession.
        settle = words.size() > 2 ? 0 : SettleFrames;
        return true;
    }
    if (command == "ctrl") {
        // Control goes down in one frame, the key in the next, and both come up after.
        const auto key = KeyNamed(words[1]);
        if (!key) {
            problem = "no such key";
            return false;
        }
        // Takes three calls, with false from the first two to be called again. The count goes back
        // to 0 at the end, or the next shortcut would start without Control. A bad key name is
        // caught above, before Control is ever held.
        switch (_chordFrame++) {
        case 0: hands.HoldKey(Key::LeftControl); return false;
        case 1: hands.PressKey(*key); return false;
        default:
            hands.LetGoKey(Key::LeftControl);
            _chordFrame = 0;
            settle = SettleFrames;
            return true;
        }
    }
    if (command == "click-cell") {
        const auto cell = CellInWorld(editor, number(1), number(2), number(3), problem);
        // A cell that does not exist has already set the problem; a cell out of view has only
        // turned the wheel, and the step is tried again.
        const auto point = cell ? InTopView(editor, *cell, hands) : std::nullopt;
        return point && Click(*point, hands, settle);
    }
    if (command == "drag-cells") {
        if (!_isDragging) {
            // The whole drag within the top view: its middle brought in first.
            const auto start = CellInWorld(editor, number(1), number(2), number(3), problem);
            const auto end =
                start ? CellInWorld(editor, number(1), number(4), number(5), problem) : std::nullopt;
            // The middle is brought in with the usual margin first. Scrolling during the drag
            // would make the stored screen points wrong, so all of it happens before the first
            // point.
            if (!end || !InTopView(editor, (*start + *end) * 0.5f, hands))
                return false;
            // The ends may come closer to the edges than the middle. If one is still outside while
            // the middle is in view, scrolling towards it would push the other out, so the step
            // fails.
            const auto from = InTopView(editor, *start, hands, 0.05f),
                       to = InTopView(editor, *end, hands, 0.05f);
            if (!from || !to) {
                problem = "the drag is longer than the top view";
                return false;
            }
            // A drag of 100 pixels takes 17 steps of about 5.9 and so 18 points. The minimum of 1
            // avoids a division by zero when both ends are the same cell.
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(*to - *from) / DragStep)));
            _drag.clear();
            for (int i = 0; i <= steps; ++i)
                _drag.push_back(glm::mix(*from, *to, static_cast<float>(i) / static_cast<float>(steps)));
            _isDragging = true;
        }
        // One point a call, the first in the same call that worked out the path. The release gets
        // a call of its own after the last point.
        if (!_drag.empty()) {
            hands.Drag(_drag.front());
            _drag.erase(_drag.begin());
            return false;
        }
        hands.Release();
        _isDragging = false;
        settle = SettleFrames;
        return true;
    }
    if (command == "click-front") {
        const auto& buttons = editor.front->Buttons();
        const size_t x = static_cast<size_t>(number(1)), y = static_cast<size_t>(number(2));
        // The columns may differ in length, so y is checked against its own column, and only once
        // x is known to be in range.
        if (x >= buttons.size() || y >= buttons[x].size()) {
            problem = "the front view has no such button";
            return false;
        }
        Entity& button = buttons[x][y]->GetEntity();
        // A hidden or disabled button is waited for, not reported.
        if (!IsShownButton(button))
            return false;
        return Click(Ui::RectOf(button).ScreenRect().Center(), hands, settle);
    }
    if (command == "tap-segment") {
        const size_t index = static_cast<size_t>(number(1));
        if (index >= editor.segments.size()) {
            problem = fmt::format("the track has {} segments", editor.segments.size());
            return false;
        }
        Entity* overlay = nullptr;
        Vec3 centre{};
        if (auto* road = dynamic_cast<EditorRoadController*>(editor.segments[index])) {
            overlay = &road->Overlay().GetEntity();
            // The centre is given in the space of the view's parent, so the parent turns it into a
            // world point.
            centre = road->View().GetEntity().Parent()->LocalToWorld(road->View().CenterPosition());
        } else if (auto* circle = dynamic_cast<EditorCircleController*>(editor.segments[index])) {
            overlay = &circle->Overlay().GetEntity();
            centre = circle->View().GetEntity().Parent()->LocalToWorld(circle->View().CenterPosition());
        }
        if (!overlay || !InTopView(editor, centre, hands))
            return false;
        // Looked up only once the segment is in view, as its overlay's buttons are tapped at their
        // place on the screen. A button that is not shown yet makes the step wait.
        Entity* button = ButtonBelow(*overlay, words[2]);
        return button && Click(Ui::RectOf(*button).ScreenRect().Center(), hands, settle);
    }
    if (command == "add-segment") {
        const size_t index = static_cast<size_t>(number(1));
        const auto& buttons = editor.addButtons->Buttons();
        // The index has to fit both lists, as the button and its place on the track are read from
        // them by the same number.
        if (index >= buttons.size() || index >= editor.model->SegmentPositions.size()) {
            problem = fmt::format("there are {} add buttons", buttons.size());
            return false;
        }
        const Vec3 at = editor.model->SegmentPositions[index];
        // The segment's position only serves to scroll. The tap itself goes to the centre of the
        // button's rectangle.
        if (!InTopView(editor, at, hands) || !IsShownButton(buttons[index]->GetEntity()))
            return false;
        return Click(Ui::RectOf(buttons[index]->GetEntity()).ScreenRect().Center(), hands, settle);
    }
    if (command == "tap-label") {
        // The form is a label's text, then optionally "under" and an entity's name. This tells
        // apart buttons that carry the same text in different parts of the interface.
        const std::string ancestor = words.size() == 4 && words[2] == "under" ? words[3] : "";
        for (Ui::Button* button : sight.buttons) {
            bool isBelow = ancestor.empty();
            // Climbs from the button itself towards the root, so a button that bears the name also
            // counts as below it. With no name given the loop does not run.
            for (const Entity* at = &button->GetEntity(); at && !isBelow; at = at->Parent())
                isBelow = at->Name() == ancestor;
            const Ui::Text* label = button->GetEntity().FindInChildren<Ui::Text>();
            if (isBelow && label && label->GetText() == words[1])
                return Click(Ui::RectOf(button->GetEntity()).ScreenRect().Center(), hands, settle);
        }
        // No such label for now; the step waits for it to appear.
        return false;
    }

    // The checks.
    if (command == "expect-track") {
        // One letter for each segment in track order, so a road, a circle of type 3 and another
        // road read "RPR".
        std::string letters;
        for (Corvix::Essence::Controller* segment : editor.segments)
            letters += SegmentLetter(*segment);
        if (letters != words[1])
            problem = "the track is " + letters;
        return true;
    }
    if (command == "expect-cell") {
        const size_t road = static_cast<size_t>(number(1));
        if (road >= editor.roads.size()) {
            problem = fmt::format("the track has {} roads", editor.roads.size());
            return true;
        }
        Data::EditorCells& cells = editor.roads[road]->Cells();
        // All three coordinates are given here, unlike click-cell, which takes a column and a row
        // on the ground. The cell is read only after Contains has accepted the place.
        const Vec3 at(number(2), number(3), number(4));
        if (!cells.Contains(at))
            problem = "the road has no such cell";
        else if (const std::string shown = CellText(cells.GetCell(at)); shown != words[5])
            problem = "the cell holds " + shown;
        return true;
    }
    if (command == "expect-objects") {
        const size_t road = static_cast<size_t>(number(1));
        std::string wanted;
        // Puts the words back into the form of ObjectsText. The order of the objects counts, and
        // the single word "none" stands for a road without any.
        for (size_t i = 2; i < words.size(); ++i)
            wanted += " " + words[i];
        if (road >= editor.roads.size())
            problem = fmt::format("the track has {} roads", editor.roads.size());
        else if (const std::string held = ObjectsText(editor.roads[road]->Cells().Objects());
                 held != (wanted == " none" ? "" : wanted))
            problem = "the road holds" + (held.empty() ? " nothing" : held);
        return true;
    }
    if (command == "expect-steps") {
        const size_t road = static_cast<size_t>(number(1));
        if (road >= editor.roads.size())
            problem = fmt::format("the track has {} roads", editor.roads.size());
        else if (editor.roads[road]->TotalSteps() != number(2))
            problem = fmt::format("the road has {} steps", editor.roads[road]->TotalSteps());
        return true;
    }
    if (command == "expect-profile") {
        const size_t road = static_cast<size_t>(number(1));
        // Data.Value is the id under which the road is stored. The profile is read from the stored
        // data, so the road must have been saved before this check, and that is tested first.
        if (road >= editor.roads.size())
            problem = fmt::format("the track has {} roads", editor.roads.size());
        else if (const int id = editor.roads[road]->Data.Value; !editor.levels->HasRoadData(id))
            problem = "the road is not saved";
        else if (const std::string profile = EnumName(editor.levels->GetRoadData(id)->ProfileType());
                 profile != words[2])
            problem = "the road's profile is " + profile;
        return true;
    }
    if (command == "expect-variant") {
        const size_t index = static_cast<size_t>(number(1));
        // An index past the end and a segment that is a road both give null, and so the same
        // problem.
        const auto* circle = index < editor.segments.size()
                                 ? dynamic_cast<EditorCircleController*>(editor.segments[index])
                                 : nullptr;
        if (!circle)
            problem = "no circle there";
        else if (circle->Data.Value != number(2) || !circle->Overlay().IsStepperShown() ||
                 circle->Overlay().Stepper().Value() != number(2))
            problem = fmt::format("the circle's variant is {}, its stepper shows {}", circle->Data.Value,
                                  circle->Overlay().Stepper().Value());
        return true;
    }
    if (command == "expect-editing") {
        // Waits for the game scene to go; the views are back at once.
        if (editor.model->IsSimulationMode || editor.simulation->IsGameLoaded() || sight.model)
            return false;
        if (!editor.canvasView->GetEntity().IsActiveInHierarchy() || !editor.track ||
            !Scenes::FindEntity("TopCamera"))
            problem = "the editor's views are not back";
        return true;
    }
    if (command == "expect-file") {
        const std::string path = Controllers::EditorLevelsFileController::FilePath();
        if (path.empty() || !Files::Exists(path))
            problem = "the editor keeps no levels.json";
        else if (Files::Read(path) != Game::LevelsFileText(*editor.levels))
            problem = path + " does not hold the database as the editor has it";
        return true;
    }
    if (command == "remember") {
        // Using a name again replaces what was remembered under it.
        _remembered[words[1]] = Describe(editor);
        return true;
    }
    if (command == "expect-same") {
        // With "track", the track alone, whether or how it is stored.
        const auto trackOf = [&](const std::string& text) {
            // If there is no semicolon, find gives npos and substr keeps the whole text.
            return words.size() > 2 ? text.substr(0, text.find(';')) : text;
        };
        const auto remembered = _remembered.find(words[1]);
        if (remembered == _remembered.end())
            problem = "nothing was remembered as " + words[1];
        else if (const std::string now = trackOf(Describe(editor)); now != trackOf(remembered->second))
            problem = fmt::format("the level was\n  {}\nand is\n  {}", trackOf(remembered->second), now);
        return true;
    }
    if (command == "expect-result") {
        if (_play.lastResult != words[1])
            problem = "the last attempt ended " + (_play.lastResult.empty() ? "nowhere" : _play.lastResult);
        return true;
    }
    // A command added to the table in EditorCommands also needs a branch above, or it ends up
    // here.
    problem = "unknown command";
    return false;
}

} // namespace

Autoplay::Commands EditorCommands(const Play& play)
{
    // The callback holds the Driver by shared pointer, so copies of the commands share one set of
    // remembered levels and one drag or shortcut in progress.
    auto driver = std::make_shared<Driver>(play);
    // The pairs are the least and the most words after the command's name: click-cell takes
    // exactly three, the road, the column and the row, while key takes one or two. Run reads its
    // words by these counts, so a branch that needs more must have its pair raised.
    return {.words = {{"key", {1, 2}},
                      {"ctrl", {1, 1}},
                      {"click-cell", {3, 3}},
                      {"drag-cells", {5, 5}},
                      {"click-front", {2, 2}},
                      {"tap-segment", {2, 2}},
                      {"add-segment", {1, 1}},
                      {"tap-label", {1, 3}},
                      {"play-to", {1, 1}},
                      {"expect-track", {1, 1}},
                      {"expect-cell", {5, 5}},
                      {"expect-objects", {2, 99}},
                      {"expect-steps", {2, 2}},
                      {"expect-profile", {2, 2}},
                      {"expect-variant", {2, 2}},
                      {"expect-editing", {0, 0}},
                      {"expect-file", {0, 0}},
                      {"remember", {1, 1}},
                      {"expect-same", {1, 2}},
                      {"expect-result", {1, 1}},
                      {"quit", {0, 0}}},
            .run =
                [driver](const std::vector<std::string>& words, const Autoplay::Sight& sight,
                         Autoplay::Hands& hands, Autoplay::Player& player, bool& focus, int& settle,
                         std::string& problem) {
                    return driver->Run(words, sight, hands, player, focus, settle, problem);
                },
            .settleFrames = SettleFrames};
}

} // namespace EditorDrive
