#pragma once

#include "editor/data/editor_enums.h"
#include "game/data/level_records.h"
#include "game/data/payload_records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace LevelEditor::Data {
class EditorCells;
}
namespace LevelEditor::Views {
class EditorRoadView;
class EditorRoadCanvasView;
} // namespace LevelEditor::Views

/// The small records that the editor's events and its segment controllers carry. The level to open or
/// play is the game's own EditorLevelData, also what the preferences keep under LastOpenedLevelKey.
namespace LevelEditor::Data {

using Game::DataTypes::EditorLevelData;

/// The preferences key of the level opened last, as the JSON of an EditorLevelData.
inline constexpr const char* LastOpenedLevelKey = "LastOpenedLevelData";

/// One segment controller's data: its index on the track, its segment type (Road, or a circle type
/// from Painter to GemsCircle) and its value: a road's record id (-1 for a road not yet in the
/// database) or a circle's obstacle variant.
struct EditorSegmentData {
    int32_t Index = 0;
    Game::DataTypes::LevelSegmentType Type = Game::DataTypes::LevelSegmentType::Road;
    int32_t Value = -1;
};

/// A request to insert a segment before track position Index.
struct EditorCreateSegmentData {
    int32_t Index = 0;
    EditorSegmentType Type = EditorSegmentType::Road;
};

/// A confirmation to ask: the text to show and what OK runs.
struct EditorDialogData {
    std::string Message;
    std::function<void()> Callback;
};

/// One road's lava controller's data: the road record's id, the road's grid, its scene view and its
/// overlay. The views belong to the road's controller and live as long as it does.
struct EditorLavaControllerData {
    int32_t Id = -1;
    std::shared_ptr<EditorCells> Cells;
    Views::EditorRoadView* RoadView = nullptr;
    Views::EditorRoadCanvasView* CanvasView = nullptr;
};

/// The level opened last, read from the preferences; nothing when none was stored or the text does not
/// read as a level.
std::optional<EditorLevelData> LoadLastOpenedLevel();
/// Stores the level and flushes the preferences.
void SaveLastOpenedLevel(const EditorLevelData& level);

} // namespace LevelEditor::Data
