#pragma once

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "game/data/levels_data.h"

#include <memory>
#include <optional>
#include <vector>

/// The rules of a track that do not depend on its scene: which segments a stored level opens as, the
/// empty track, the level keys, the layout along z and where a save goes in the level database.
namespace LevelEditor::Data {

/// The segments a stored level opens as, in order, each with its track index: roads and the five
/// circle types; a fork or an unknown segment is left out.
std::vector<EditorSegmentData> OpenedSegments(const Game::DataTypes::LevelData& level);

/// An empty track of `size` segments: road, circle, road ..., starting with a road.
std::vector<EditorCreateSegmentData> EmptyTrack(int size);

/// The circle a new circle segment is: a gems circle in a gem-rush level, a painter otherwise.
Game::DataTypes::LevelSegmentType NewCircleType(Game::Constants::LevelType levelType);

/// The level that [ (delta −1) or ] (+1) opens from `current` among `count`, wrapping round; a new
/// level (−1) goes to the last with [ and the first with ]. None when there are no levels.
std::optional<int> SteppedLevelNumber(int current, int delta, int count);

/// Where each segment of these lengths starts along z, then where the end marker stands (their sum).
std::vector<float> SegmentStarts(const std::vector<float>& sizes);

/// The screen y of the middle of a segment's side buttons, `height` tall, so that they stay in reach
/// wherever the top view looks: at the segment's middle, pushed inside the part of the segment in view.
/// When less of it shows than they need, they stand at the end in view. A segment lengthened or
/// shortened about its middle, as Plus and Minus do, leaves them under the pointer. `segment` and `view`
/// are (bottom, top) screen ys; a segment out of view keeps them at its middle.
float SideButtonsY(Engine::Vec2 segment, Engine::Vec2 view, float height);

/// The level a save writes into.
struct EditorSaveTarget {
    std::shared_ptr<Game::DataTypes::LevelData> Level;
    /// The level is a new one made from another: its roads must be saved as new records, so that the
    /// level it came from keeps its own.
    bool CopyRoads = false;
};

/// Picks the level a save writes and readies it: a new level is appended to the list of the model's
/// type; a level opened from one list and saved under a type of another list becomes a new level of
/// that type (`opened` is the level that was opened, null for a new one). The level's segments are
/// cleared and its type set to the model's, unless `keepType` (a play-test) leaves a stored level's
/// type as it was. Sets the model's LevelNumber and IsSaved. Null when the type has no list.
EditorSaveTarget BeginSave(Game::DataTypes::LevelsData& levels, EditorModel& model,
                           const Game::DataTypes::LevelData* opened, bool keepType);

} // namespace LevelEditor::Data
