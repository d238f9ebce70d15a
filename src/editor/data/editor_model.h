#pragma once

#include "editor/data/editor_enums.h"
#include "engine/math/vectors.h"
#include "game/data/game_enums.h"

#include <cstdint>
#include <vector>

/// The one shared state of the editor, bound once and handed to whoever needs it. Distances are world
/// units along the track (z); snaps are fractions of a grid step.
namespace LevelEditor::Data {

struct EditorModel {
    /// A play-test is running.
    bool IsSimulationMode = false;
    /// The level on the track exists in the level database: set by opening and saving, cleared by a new
    /// level; edits leave it as it is.
    bool IsSaved = false;
    /// Index of the level within the list of its type; -1 for a new level not yet in the database.
    int32_t LevelNumber = -1;
    /// Length of the whole track along z, the sum of its segments' lengths.
    float PathSize = 0;
    float SnapX = EditorSnap::Full;
    float SnapZ = EditorSnap::Full;
    Game::Constants::LevelType LevelType = Game::Constants::LevelType::Regular;
    /// The colour given to new mobs.
    Game::Constants::ColorType ActiveColor = Game::Constants::ColorType::First;
    EditorTool ActiveTool = EditorTool::Cursor;
    /// Where each segment starts, in track order, then where the end marker stands.
    std::vector<Engine::Vec3> SegmentPositions;
};

} // namespace LevelEditor::Data
