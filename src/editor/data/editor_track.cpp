#include "editor/data/editor_track.h"

#include <algorithm>

namespace LevelEditor::Data {

using Game::Constants::LevelType;
using Game::DataTypes::LevelSegmentType;

std::vector<EditorSegmentData> OpenedSegments(const Game::DataTypes::LevelData& level)
{
    std::vector<EditorSegmentData> segments;
    for (size_t i = 0; i < level.Segments.size(); ++i) {
        const auto type = level.Segments[i].Type();
        if (type == LevelSegmentType::Unknown || type == LevelSegmentType::Fork)
            continue;
        // Out-of-range values are read as they are; a circle's only meaningful one is an obstacle's.
        segments.push_back({static_cast<int32_t>(i), type, level.Segments[i].Value()});
    }
    return segments;
}

std::vector<EditorCreateSegmentData> EmptyTrack(int size)
{
    std::vector<EditorCreateSegmentData> track;
    for (int i = 0; i < size; ++i)
        track.push_back({i, i % 2 == 0 ? EditorSegmentType::Road : EditorSegmentType::Circle});
    return track;
}

LevelSegmentType NewCircleType(LevelType levelType)
{
    return levelType == LevelType::GemRush ? LevelSegmentType::GemsCircle : LevelSegmentType::Painter;
}

std::optional<int> SteppedLevelNumber(int current, int delta, int count)
{
    if (count <= 0)
        return std::nullopt;
    const int next = current + delta;
    if (next < 0)
        return count - 1;
    if (next >= count)
        return 0;
    return next;
}

std::vector<float> SegmentStarts(const std::vector<float>& sizes)
{
    std::vector<float> starts;
    float sum = 0;
    for (const float size : sizes) {
        starts.push_back(sum);
        sum += size;
    }
    starts.push_back(sum);
    return starts;
}

EditorSaveTarget BeginSave(Game::DataTypes::LevelsData& levels, EditorModel& model,
                           const Game::DataTypes::LevelData* opened, bool keepType)
{
    EditorSaveTarget target;
    const int count = levels.GetTotalLevels(model.LevelType);
    const bool isStored =
        model.LevelNumber >= 0 && model.LevelNumber < count &&
        (!opened || levels.GetEditorLevelData(model.LevelNumber, model.LevelType).get() == opened);
    if (!isStored) {
        if (!levels.CreateNewLevel(model.LevelType))
            return target;
        // A level saved under another type is a new level of that type, with roads of its own.
        target.CopyRoads = model.LevelNumber >= 0;
        model.LevelNumber = levels.GetTotalLevels(model.LevelType) - 1;
        keepType = false;
    }
    target.Level = levels.GetEditorLevelData(model.LevelNumber, model.LevelType);
    target.Level->Segments.clear();
    if (!keepType)
        target.Level->Type = model.LevelType;
    model.IsSaved = true;
    return target;
}

float SideButtonsY(Engine::Vec2 segment, Engine::Vec2 view, float height)
{
    const float middle = (segment.x + segment.y) / 2;
    if (segment.y < view.x || segment.x > view.y)
        return middle;
    const float half = height / 2;
    // Beside the part in view, so that they never stand beside the next segment.
    const float low = std::max(segment.x, view.x) + half;
    const float high = std::min(segment.y, view.y) - half;
    if (low <= high)
        return std::clamp(middle, low, high);
    // Too little of it shows: beside the end that does, reaching out of the view if they must.
    if (segment.y <= view.y)
        return segment.y - half;
    if (segment.x >= view.x)
        return segment.x + half;
    return (view.x + view.y) / 2;
}

} // namespace LevelEditor::Data
