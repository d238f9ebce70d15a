#pragma once

#include "editor/data/editor_records.h"
#include "game/data/event_keys.h"

/// The editor's event keys, made in this order when the program starts. Only the editor context's
/// controllers raise and hear them, and none leaves that context; a play-test reaches the game through
/// the game's own Events::LoadLevelFromEditor.
namespace LevelEditor::Data {

using Corvix::Essence::CorvixEvent;

struct EditorEvents {
    /// Play, or Space outside a play-test.
    static inline const CorvixEvent<> StartSimulation;
    /// The level was saved in memory and the play-test begins.
    static inline const CorvixEvent<> SimulationStarted;
    /// Space during a play-test.
    static inline const CorvixEvent<> StopSimulation;
    static inline const CorvixEvent<> NewLevelDialog;
    static inline const CorvixEvent<> OpenLevelDialog;
    /// Payload = what to run once the level is saved, or an empty function.
    static inline const Game::Constants::ActionEvent SaveLevelDialog;
    /// Every segment takes itself off the track.
    static inline const CorvixEvent<> ClearLevel;
    static inline const CorvixEvent<> NewLevel;
    /// The level controller, then every segment in track order, write the track into the database.
    static inline const CorvixEvent<> SaveLevel;
    static inline const CorvixEvent<EditorLevelData> LoadLevel;
    static inline const CorvixEvent<> LevelLoaded;
    /// One frame after a save.
    static inline const CorvixEvent<> LevelSaved;
    /// Payload = the track position before which a segment would go.
    static inline const Game::Constants::IntEvent CreateSegmentDialog;
    static inline const CorvixEvent<EditorCreateSegmentData> CreateSegment;
    static inline const CorvixEvent<> SegmentCreated;
    static inline const CorvixEvent<> SegmentRemoved;
    /// A road grew or shrank.
    static inline const CorvixEvent<> SegmentChanged;
    static inline const CorvixEvent<EditorTool> ToolChanged;
    /// The track was laid out again; the model's PathSize and SegmentPositions are current.
    static inline const CorvixEvent<> LevelSizeChanged;
    static inline const CorvixEvent<> SnapSettingsChanged;
    static inline const CorvixEvent<EditorDialogData> ShowDialog;
};

} // namespace LevelEditor::Data
