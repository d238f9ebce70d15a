#pragma once

#include "engine/math/color.h"
#include "engine/scene/object_template.h"
#include "game/data/settings_record.h"

#include <cstdint>
#include <vector>

namespace Game::Views::Gameplay {
class LavaView;
}
namespace Engine::Ui {
class Button;
}
namespace LevelEditor::Components {
class EditorCellButton;
}
namespace LevelEditor::Views {
class EditorMobView;
class EditorGemView;
class EditorKeyView;
class EditorRoadView;
class EditorRoadCanvasView;
class EditorCircleView;
class EditorCircleCanvasView;
} // namespace LevelEditor::Views

/// What a designer tunes in the editor: the road grid's steps and bounds, the lava pit's cells, the
/// cameras' distances and the mob markers' colours. Lengths are world units; a road has MaxX cells
/// across, MaxY levels and MaxZ rows to a step. Every number comes from "settings/EditorSettings.json";
/// the object templates are not in the file, the editor scene sets them when it loads the record.
namespace LevelEditor::Data {

struct EditorSettings : Game::Configs::SettingsRecord<EditorSettings> {
    /// Indexed by ColorType.
    std::vector<Engine::Color> MobColors;
    /// Segments of an empty track.
    int32_t EmptyTrackSize;
    /// How far a navigator drag moves the frame toward the pointer each frame, 0..1.
    float NavigationLerpFactor;
    /// How far the front and perspective cameras stay behind the picked cell.
    float FrontCameraOffset;
    float PerspectiveCameraOffset;
    float SegmentStepX;
    float SegmentStepY;
    /// One road step's length; also the lava mesh's z offset.
    float SegmentStepZ;
    /// Upward shift of the front view's button grid.
    float OffsetY;
    int32_t MaxX;
    int32_t MaxY;
    /// Rows of a road of n steps: MaxZ × (n − 1) + 1.
    int32_t MaxZ;
    int32_t MinSegmentRows;
    int32_t MaxSegmentRows;
    int32_t DefaultSegmentRows;
    /// The lava mesh samples every this many cells across and along.
    int32_t LavaGridStep;
    float LavaStepX;
    /// The pit's depth.
    float LavaStepY;
    float LavaStepZ;

    Engine::ObjectTemplate<Views::EditorMobView> MobTemplate;
    Engine::ObjectTemplate<Views::EditorGemView> GemTemplate;
    /// The marker of a key on a road's cell.
    Engine::ObjectTemplate<Views::EditorKeyView> KeyTemplate;
    Engine::ObjectTemplate<Game::Views::Gameplay::LavaView> LavaTemplate;
    Engine::ObjectTemplate<Views::EditorRoadView> SegmentTemplate;
    Engine::ObjectTemplate<Views::EditorRoadCanvasView> SegmentCanvasTemplate;
    Engine::ObjectTemplate<Views::EditorCircleView> CircleTemplate;
    Engine::ObjectTemplate<Views::EditorCircleCanvasView> CircleCanvasTemplate;
    Engine::ObjectTemplate<Engine::Ui::Button> AddButtonTemplate;
    Engine::ObjectTemplate<Components::EditorCellButton> CellButton;

    RECORD_FIELDS(MobColors, EmptyTrackSize, NavigationLerpFactor, FrontCameraOffset, PerspectiveCameraOffset,
                  SegmentStepX, SegmentStepY, SegmentStepZ, OffsetY, MaxX, MaxY, MaxZ, MinSegmentRows,
                  MaxSegmentRows, DefaultSegmentRows, LavaGridStep, LavaStepX, LavaStepY, LavaStepZ)
};

} // namespace LevelEditor::Data
