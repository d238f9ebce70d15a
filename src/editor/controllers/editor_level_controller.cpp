/*
 * Runs the track of segments as a whole, while each segment is a child controller that handles its
 * own contents. Opening a level or starting a new one first dispatches ClearLevel, on which the
 * old roads remove themselves, and then creates the new children. Segments announce that they were
 * created, removed or resized, and UpdageLevelSize answers by laying the track out again and
 * publishing its length through the shared model. A save is split: this controller prepares the
 * level, and the segments then add themselves to it.
 */
#include "editor/controllers/editor_level_controller.h"

#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/data/editor_events.h"
#include "editor/data/editor_track.h"
#include "editor/views/editor_level_view.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"

namespace LevelEditor::Controllers {

using Data::EditorEvents;
using Data::EditorSegmentData;
using Game::Constants::LevelType;
using Game::DataTypes::LevelSegmentType;

EditorLevelController::EditorLevelController(Views::EditorLevelView& view, Data::EditorModel& model,
                                             Game::DataTypes::LevelsData& levels,
                                             Data::EditorSettings& settings)
    : _view(view), _model(model), _levels(levels), _settings(settings)
{
    AddListener(EditorEvents::NewLevel, &EditorLevelController::OnNewLevel);
    AddListener(EditorEvents::LoadLevel, &EditorLevelController::OnLoadLevel);
    AddListener(EditorEvents::SaveLevel, &EditorLevelController::OnSaveLevel);
    AddListener(EditorEvents::CreateSegment, &EditorLevelController::OnCreateSegment);
    // Creation and removal change the list of segments, so the view has to collect it again; a
    // resize changes nothing but the sizes.
    AddListener(EditorEvents::SegmentCreated, [this] { UpdageLevelSize(true); });
    AddListener(EditorEvents::SegmentRemoved, [this] { UpdageLevelSize(true); });
    AddListener(EditorEvents::SegmentChanged, [this] { UpdageLevelSize(false); });
}

void EditorLevelController::OnInitialized()
{
    // The remembered level is checked against the current database, which may hold fewer levels
    // than when it was stored: number 12 is refused if its type has 12 levels, since numbers start
    // at 0.
    const auto last = Data::LoadLastOpenedLevel();
    if (last && last->LevelNumber >= 0 && last->LevelNumber < _levels.GetTotalLevels(last->LevelType))
        OpenLevel(last->LevelNumber, last->LevelType);
    else
        BuildEmptyTrack();
}

void EditorLevelController::OnUpdate(float /*deltaTime*/)
{
    // The track is not the designer's to change while a play-test runs.
    if (_model.IsSimulationMode)
        return;
    if (Engine::Input::WentUp(Engine::Key('[')))
        StepLevel(-1);
    else if (Engine::Input::WentUp(Engine::Key(']')))
        StepLevel(+1);
}

// Steps within the list of the current level type; when there is no number to step to, the open
// level stays as it is.
void EditorLevelController::StepLevel(int delta)
{
    const auto number =
        Data::SteppedLevelNumber(_model.LevelNumber, delta, _levels.GetTotalLevels(_model.LevelType));
    if (number)
        OpenLevel(*number, _model.LevelType);
}

void EditorLevelController::OpenLevel(int number, LevelType type)
{
    // The old segments must go before the new ones are made, or both would be children of the same
    // track.
    DispatchEvent(EditorEvents::ClearLevel);
    const auto level = _levels.GetEditorLevelData(number, type);
    // Held weakly, so this pointer does not keep a level alive once the database has let go of it.
    _opened = level;
    _model.LevelType = level->Type;
    _model.LevelNumber = number;
    _model.IsSaved = true;
    for (const EditorSegmentData& segment : Data::OpenedSegments(*level)) {
        if (segment.Type == LevelSegmentType::Road)
            CreateControllerAt<EditorRoadController, EditorSegmentData>(segment, -1);
        else
            CreateControllerAt<EditorCircleController, EditorSegmentData>(segment, -1);
    }
    // Remembered here so that the next start of the editor, through OnInitialized, opens the same
    // level.
    Data::SaveLastOpenedLevel({_model.LevelNumber, _model.LevelType});
    DispatchEvent(EditorEvents::LevelLoaded);
}

// A number outside the type's list is ignored before OpenLevel can clear the present track.
void EditorLevelController::OnLoadLevel(const Data::EditorLevelData& level)
{
    if (level.LevelNumber >= 0 && level.LevelNumber < _levels.GetTotalLevels(level.LevelType))
        OpenLevel(level.LevelNumber, level.LevelType);
}

void EditorLevelController::OnNewLevel()
{
    DispatchEvent(EditorEvents::ClearLevel);
    _opened.reset();
    // The number -1 marks a track that has no place in the database yet; the level type stays, and
    // new circles still take their kind from it.
    _model.LevelNumber = -1;
    _model.IsSaved = false;
    BuildEmptyTrack();
}

void EditorLevelController::BuildEmptyTrack()
{
    // Goes through the same event as a segment added by hand, so OnCreateSegment is the one place
    // that makes new segments.
    for (const auto& segment : Data::EmptyTrack(_settings.EmptyTrackSize))
        DispatchEvent(EditorEvents::CreateSegment, segment);
}

void EditorLevelController::OnCreateSegment(const Data::EditorCreateSegmentData& segment)
{
    // An index beyond either end is pulled to that end: with 3 children, 7 becomes 3 and -2
    // becomes 0. A new road gets the value -1, which it reads as having no record to load.
    const int index = std::clamp(segment.Index, 0, static_cast<int>(Children().size()));
    switch (segment.Type) {
    case Data::EditorSegmentType::Road:
        CreateControllerAt<EditorRoadController, EditorSegmentData>({index, LevelSegmentType::Road, -1},
                                                                    index);
        break;
    case Data::EditorSegmentType::Circle:
        CreateControllerAt<EditorCircleController, EditorSegmentData>(
            {index, Data::NewCircleType(_model.LevelType), 0}, index);
        break;
    case Data::EditorSegmentType::Fork: break;
    }
}

// Puts each segment where the ones before it end. The last entry of starts is the end of the
// track, and it serves as both the end marker's position and the path size. The model is filled in
// before LevelSizeChanged goes out, so listeners read the new numbers.
void EditorLevelController::UpdageLevelSize(bool isSegmentsChanged)
{
    if (isSegmentsChanged)
        _view.UpdageSegments();
    std::vector<float> sizes;
    for (const Views::EditorSegmentTransform* segment : _view.Segments())
        sizes.push_back(segment->Size);
    const std::vector<float> starts = Data::SegmentStarts(sizes);
    for (size_t i = 0; i < _view.Segments().size(); ++i) {
        Engine::Entity& entity = _view.Segments()[i]->GetEntity();
        Engine::Vec3 position = entity.LocalPosition();
        position.z = starts[i];
        entity.SetLocalPosition(position);
    }
    _view.SetEndSegmentPosition(starts.back());
    _model.PathSize = starts.back();
    _model.SegmentPositions = _view.GetSegmentPositions();
    DispatchEvent(EditorEvents::LevelSizeChanged);
}

void EditorLevelController::OnSaveLevel()
{
    // A play-test saves the level as it stands, but leaves a stored level's type to a real save.
    const auto opened = _opened.lock();
    const auto target = Data::BeginSave(_levels, _model, opened.get(), _model.IsSimulationMode);
    if (!target.Level)
        return;
    _opened = target.Level;
    // Roads choose the record they write by the id they hold, so they must forget it before their
    // own save handlers run; otherwise the copy would write into the records of the level it came
    // from. Circles are passed over by the cast.
    if (target.CopyRoads)
        for (const auto& child : Children())
            if (auto* road = dynamic_cast<EditorRoadController*>(child.get()))
                road->ForgetRecord();
    // The segments append themselves after this, in track order, as they hear the same save.
    StartRoutine(Engine::CallAfter(Engine::NextFrame(), [this] {
        Engine::Log::Info("<color=yellow>Level successfully saved.</color>");
        Data::SaveLastOpenedLevel({_model.LevelNumber, _model.LevelType});
        DispatchEvent(EditorEvents::LevelSaved);
    }));
}

} // namespace LevelEditor::Controllers
