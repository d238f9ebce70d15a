#pragma once

#include "editor/data/editor_enums.h"
#include "engine/core/signal.h"
#include "engine/math/vectors.h"
#include "game/data/game_enums.h"
#include "game/data/level_records.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}
namespace LevelEditor::Components {
class EditorCellButton;
}

/// A road's grid of cells: MaxX columns across the road (x), MaxY levels up (y) and a row for every
/// quarter step along it (z). The ground cells (y = 0) carry the top view's buttons. A cell holds
/// nothing, a mob of a colour, a gem, a key or lava; mobs, gems and keys have a marker in the scene.
///
///     EditorCells cells(9, 3, hooks);
///     cells.SetTotalRows(EditorCells::RowsForSteps(steps, 4));
///     cells.DrawGem(cells.GetCell(4, 1, 8));
namespace LevelEditor::Data {

struct EditorCell {
    /// x column, y level, z row.
    glm::ivec3 GridPosition{};
    /// Only for ground cells.
    Components::EditorCellButton* Button = nullptr;
    EditorObjectType ObjectType = EditorObjectType::None;
    /// The marker of a mob, gem or key; none for empty and lava cells.
    Engine::Component* View = nullptr;
    /// Meaningful for mobs.
    Game::Constants::ColorType Color = Game::Constants::ColorType::First;
};

/// What the grid needs from its road: buttons for ground cells, and markers for what the cells hold.
struct EditorCellHooks {
    /// A ground cell's button, wired to the grid's CellPressed and CellEnter.
    std::function<Components::EditorCellButton*(const EditorCell&)> TakeButton;
    /// Takes the button back, with its listeners cleared.
    std::function<void(Components::EditorCellButton&)> ReleaseButton;
    /// A new marker for a mob (of the colour), a gem or a key, placed on the cell.
    std::function<Engine::Component*(const EditorCell&)> TakeMarker;
    std::function<void(EditorCell&)> ReleaseMarker;
    /// Puts the cell's marker on its cell and shows its colour.
    std::function<void(const EditorCell&)> PlaceMarker;
};

class EditorCells {
public:
    EditorCells(int maxX, int maxY, EditorCellHooks hooks = {});
    ~EditorCells();
    EditorCells(const EditorCells&) = delete;
    EditorCells& operator=(const EditorCells&) = delete;

    /// Rows of a road of this many steps, with rowsPerStep rows to a step: rowsPerStep × (steps − 1) + 1,
    /// so that every rowsPerStep-th row lies on a whole step; none for no steps.
    static int RowsForSteps(int steps, int rowsPerStep);
    /// Whether a column or row index passes a snap: every fourth for 1, every second for 0.5, all else.
    static bool PassesSnap(int index, float snap);
    /// Whether the top view shows the button of ground cell (x, z): the Lava tool shows only the cells
    /// that the lava pit samples, every fourth column and row, whatever the snaps.
    static bool IsTopButtonVisible(int x, int z, EditorTool tool, float snapX, float snapZ);
    /// Whether the front view shows the button of (x, y): none with the Lava tool, the ground alone with
    /// the Mob tool.
    static bool IsFrontButtonVisible(int x, int y, EditorTool tool, float snapX);
    /// Columns across the road in a view laid out for the snap: 3, 5 or 9.
    static int LayoutColumns(float snapX);

    int MaxX() const { return _maxX; }
    int MaxY() const { return _maxY; }
    /// Number of rows.
    int MaxZ() const { return static_cast<int>(_rows.size()); }
    int MaxIndex() const { return MaxZ() * _maxX * _maxY; }

    /// Appends a row at z = the row count; its ground cells take buttons.
    void CreateRow();
    /// Disposes the last row's cells: buttons and markers go back.
    void RemoveRow();
    /// Adds or removes rows at the end until there are this many.
    void SetTotalRows(int rows);

    /// Float coordinates are truncated. The cell must be inside the grid.
    EditorCell& GetCell(int x, int y, int z);
    EditorCell& GetCell(Engine::Vec3 position);
    bool Contains(Engine::Vec3 position) const;

    /// The cell at enumeration index a: rows first, then columns, then levels.
    EditorCell& At(int index);
    const EditorCell& At(int index) const;

    /// Cell operations, as the drawing tools apply them.
    void Erase(EditorCell& cell);
    void DrawGem(EditorCell& cell);
    void DrawKey(EditorCell& cell);
    void DrawMob(EditorCell& cell, Game::Constants::ColorType color);
    void DrawLava(EditorCell& cell);
    /// Moves what `from` holds, marker and all, into the empty cell `to`; refused (false) when `to` holds
    /// something or is `from`, when `from` is empty, or for a mob off the ground.
    bool Move(EditorCell& from, EditorCell& to);
    /// Erases every cell.
    void Clear();

    /// Draws the road record's objects into the grid. Returns a description of each object that lies
    /// outside it, which is left out.
    std::vector<std::string> Load(const Game::DataTypes::RoadData& road);
    /// One object for every non-empty cell, in enumeration order.
    std::vector<Game::DataTypes::LevelObjectData> Objects() const;
    /// Whether ground cell (x, 0, z) holds lava; false outside the grid.
    bool IsLava(int x, int z) const;

    Engine::Signal<Engine::Vec3> CellPressed;
    Engine::Signal<Engine::Vec3> CellEnter;
    /// Which cells hold lava has changed, however it came about: drawn, erased, overdrawn, moved, a
    /// road cleared or shortened. Raised once for each operation, after it, so the pit is always
    /// redrawn from the cells as they are.
    Engine::Signal<> LavaChanged;

private:
    /// Raises LavaChanged once when the outermost batch ends, if lava changed within it.
    class Batch {
    public:
        explicit Batch(EditorCells& cells) : _cells(cells) { ++_cells._batches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        EditorCells& _cells;
    };

    void DrawMarked(EditorCell& cell, EditorObjectType type);
    void DisposeCell(EditorCell& cell);

    int _maxX;
    int _maxY;
    EditorCellHooks _hooks;
    /// [row][column][level].
    std::vector<std::vector<std::vector<EditorCell>>> _rows;
    int _batches = 0;
    bool _isLavaChanged = false;
};

} // namespace LevelEditor::Data
