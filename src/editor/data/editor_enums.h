#pragma once

/// The editor's enumerations. Their values are stored and used as indexes of toolbar rows, so they are
/// fixed: a tool button's index is its EditorTool, a camera is picked by its EditorCameraType.
namespace LevelEditor::Data {

/// The drawing tool that a click on a road's grid applies.
enum class EditorTool { Cursor = 0, Erase = 1, Gem = 2, Mob = 3, Key = 4, Lava = 5 };

/// What one cell of a road's grid holds.
enum class EditorObjectType { None = 0, Mob = 1, Gem = 2, Key = 3, Lava = 4 };

/// The choice in the create-segment popup.
enum class EditorSegmentType { Road = 0, Circle = 1, Fork = 2 };

enum class EditorCameraType { Navigator = 0, Top = 1, Front = 2, Perspective = 3 };

/// The grid snap steps, in world steps of a road's grid. A snap button cycles them 1, 0.5, 0.25, 1.
struct EditorSnap {
    static constexpr float Full = 1.0f;
    static constexpr float Half = 0.5f;
    static constexpr float Quart = 0.25f;

    /// Exactly 1 gives 0.5, exactly 0.5 gives 0.25, anything else gives 1.
    static constexpr float GetNextValue(float value)
    {
        if (value == Full)
            return Half;
        if (value == Half)
            return Quart;
        return Full;
    }
};

} // namespace LevelEditor::Data
