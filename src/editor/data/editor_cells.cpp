/*
 * Stores a road's cells row by row and applies the drawing tools to them, keeping each cell's
 * type, marker and button in step. Scene objects are reached only through the hooks, each of which
 * may be empty, so the grid also works without a scene. Operations that can change lava open a
 * Batch; batches nest, and the outermost one raises LavaChanged at most once when it ends. Load
 * turns a stored road into cells through the same drawing methods, and Objects turns the cells
 * back into records.
 */
#include "editor/data/editor_cells.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace LevelEditor::Data {

using Game::Constants::ColorType;
using Game::DataTypes::LevelObjectData;
using Game::DataTypes::LevelObjectType;

namespace {

/// Columns and rows between the cells that a full snap and the lava pit use.
constexpr int CellsToStep = 4;

// Any colour other than the first two is saved as MobC. Objects skips empty cells before calling
// this, so the Unknown result doesn't reach its list.
LevelObjectType SavedType(const EditorCell& cell)
{
    switch (cell.ObjectType) {
    case EditorObjectType::Mob:
        return cell.Color == ColorType::First    ? LevelObjectType::MobA
               : cell.Color == ColorType::Second ? LevelObjectType::MobB
                                                 : LevelObjectType::MobC;
    case EditorObjectType::Gem: return LevelObjectType::Gem;
    case EditorObjectType::Key: return LevelObjectType::Key;
    case EditorObjectType::Lava: return LevelObjectType::Lava;
    case EditorObjectType::None: break;
    }
    return LevelObjectType::Unknown;
}

} // namespace

EditorCells::EditorCells(int maxX, int maxY, EditorCellHooks hooks)
    : _maxX(std::max(maxX, 1)), _maxY(std::max(maxY, 1)), _hooks(std::move(hooks))
{}

EditorCells::~EditorCells()
{
    // A grid outlived by nothing: its buttons and markers belong to the scene, which may be gone
    // already, so they are not handed back, and nobody is left to redraw for.
    _hooks = {};
    LavaChanged.Clear();
}

EditorCells::Batch::~Batch()
{
    // The flag is cleared before the signal goes out, so a listener that edits the cells starts a
    // fresh batch and doesn't raise the same change again.
    if (--_cells._batches == 0 && std::exchange(_cells._isLavaChanged, false))
        _cells.LavaChanged.Invoke();
}

int EditorCells::RowsForSteps(int steps, int rowsPerStep)
{
    // Three steps at four rows each give 4 × 2 + 1 = 9 rows, z = 0 to 8, with the steps on rows 0,
    // 4 and 8.
    return steps <= 0 ? 0 : rowsPerStep * (steps - 1) + 1;
}

bool EditorCells::PassesSnap(int index, float snap)
{
    // Exact comparison works because 1 and 0.5 have exact float values; any other snap lets every
    // index through.
    if (snap == 1.0f)
        return index % CellsToStep == 0;
    if (snap == 0.5f)
        return index % 2 == 0;
    return true;
}

bool EditorCells::IsTopButtonVisible(int x, int z, EditorTool tool, float snapX, float snapZ)
{
    if (tool == EditorTool::Lava)
        return x % CellsToStep == 0 && z % CellsToStep == 0;
    return PassesSnap(x, snapX) && PassesSnap(z, snapZ);
}

bool EditorCells::IsFrontButtonVisible(int x, int y, EditorTool tool, float snapX)
{
    if (tool == EditorTool::Lava)
        return false;
    return PassesSnap(x, snapX) && (tool != EditorTool::Mob || y == 0);
}

int EditorCells::LayoutColumns(float snapX)
{
    // Snaps of 1, 0.5 and 0.25 give 3, 5 and 9 columns. The snap must not be zero.
    return static_cast<int>(std::lround(2.0f / snapX + 1.0f));
}

void EditorCells::CreateRow()
{
    const int z = MaxZ();
    // Growing the outer list moves the rows but not the cells inside them, so pointers to existing
    // cells stay valid.
    auto& row =
        _rows.emplace_back(static_cast<size_t>(_maxX), std::vector<EditorCell>(static_cast<size_t>(_maxY)));
    for (int x = 0; x < _maxX; ++x)
        for (int y = 0; y < _maxY; ++y) {
            EditorCell& cell = row[static_cast<size_t>(x)][static_cast<size_t>(y)];
            // Set before the button hook runs, since the hook is given the cell and can read its
            // place from it.
            cell.GridPosition = {x, y, z};
            if (y == 0 && _hooks.TakeButton)
                cell.Button = _hooks.TakeButton(cell);
        }
}

void EditorCells::RemoveRow()
{
    if (_rows.empty())
        return;
    // Outlives the pop below, so listeners of LavaChanged find the row already gone.
    const Batch batch(*this);
    for (auto& column : _rows.back())
        for (EditorCell& cell : column)
            DisposeCell(cell);
    _rows.pop_back();
}

void EditorCells::SetTotalRows(int rows)
{
    const Batch batch(*this);
    while (MaxZ() < rows)
        CreateRow();
    // A negative count is treated as zero and empties the grid.
    while (MaxZ() > std::max(rows, 0))
        RemoveRow();
}

void EditorCells::DisposeCell(EditorCell& cell)
{
    Erase(cell);
    if (cell.Button && _hooks.ReleaseButton)
        _hooks.ReleaseButton(*cell.Button);
    cell.Button = nullptr;
}

EditorCell& EditorCells::GetCell(int x, int y, int z)
{
    return _rows.at(static_cast<size_t>(z)).at(static_cast<size_t>(x)).at(static_cast<size_t>(y));
}

EditorCell& EditorCells::GetCell(Engine::Vec3 position)
{
    return GetCell(static_cast<int>(position.x), static_cast<int>(position.y), static_cast<int>(position.z));
}

bool EditorCells::Contains(Engine::Vec3 position) const
{
    // Whole numbers only: a stored position between cells names none of them.
    const auto inside = [](float value, int count) {
        // With nine columns, x = 8 passes, while 9, 2.5 and NaN do not.
        return std::isfinite(value) && std::floor(value) == value && value >= 0 &&
               value < static_cast<float>(count);
    };
    return inside(position.x, _maxX) && inside(position.y, _maxY) && inside(position.z, MaxZ());
}

EditorCell& EditorCells::At(int index)
{
    // Reuses the const overload's arithmetic; casting const away is sound because this grid is
    // itself non-const here.
    return const_cast<EditorCell&>(std::as_const(*this).At(index));
}

const EditorCell& EditorCells::At(int index) const
{
    // The level varies fastest, then the column, then the row. In a 9 by 3 grid, index 229 gives
    // row 229 / 27 = 8, column 76 % 9 = 4 and level 229 % 3 = 1.
    const auto row = static_cast<size_t>(index / (_maxX * _maxY));
    const auto column = static_cast<size_t>((index / _maxY) % _maxX);
    return _rows.at(row).at(column).at(static_cast<size_t>(index % _maxY));
}

void EditorCells::Erase(EditorCell& cell)
{
    const Batch batch(*this);
    if (cell.ObjectType == EditorObjectType::Lava)
        _isLavaChanged = true;
    // The hook runs while View and ObjectType are still set, so it can tell which marker to take
    // back. Color is left as it was.
    if (cell.View && _hooks.ReleaseMarker)
        _hooks.ReleaseMarker(cell);
    cell.View = nullptr;
    cell.ObjectType = EditorObjectType::None;
}

void EditorCells::DrawMarked(EditorCell& cell, EditorObjectType type)
{
    if (cell.ObjectType == type)
        return;
    const Batch batch(*this);
    Erase(cell);
    // The type must be set before TakeMarker, which chooses the marker from the cell, and View
    // before PlaceMarker, which moves it.
    cell.ObjectType = type;
    cell.View = _hooks.TakeMarker ? _hooks.TakeMarker(cell) : nullptr;
    if (cell.View && _hooks.PlaceMarker)
        _hooks.PlaceMarker(cell);
}

void EditorCells::DrawGem(EditorCell& cell)
{
    DrawMarked(cell, EditorObjectType::Gem);
}

void EditorCells::DrawKey(EditorCell& cell)
{
    DrawMarked(cell, EditorObjectType::Key);
}

void EditorCells::DrawMob(EditorCell& cell, ColorType color)
{
    const Batch batch(*this);
    if (cell.ObjectType != EditorObjectType::Mob)
        Erase(cell);
    // Comes after the erase and before the marker is taken, so a new marker starts in the right
    // colour. A cell that already holds a mob keeps its marker and is only placed again.
    cell.Color = color;
    if (cell.ObjectType == EditorObjectType::Mob) {
        if (cell.View && _hooks.PlaceMarker)
            _hooks.PlaceMarker(cell);
        return;
    }
    DrawMarked(cell, EditorObjectType::Mob);
}

void EditorCells::DrawLava(EditorCell& cell)
{
    if (cell.ObjectType == EditorObjectType::Lava)
        return;
    const Batch batch(*this);
    Erase(cell);
    cell.ObjectType = EditorObjectType::Lava;
    _isLavaChanged = true;
}

bool EditorCells::Move(EditorCell& from, EditorCell& to)
{
    if (&from == &to || from.ObjectType == EditorObjectType::None || to.ObjectType != EditorObjectType::None)
        return false;
    if (from.ObjectType == EditorObjectType::Mob && to.GridPosition.y != 0)
        return false;
    const Batch batch(*this);
    if (from.ObjectType == EditorObjectType::Lava)
        _isLavaChanged = true;
    to.ObjectType = from.ObjectType;
    to.Color = from.Color;
    // The marker changes cells without being released; emptying from.View keeps a later erase of
    // the old cell from releasing it too.
    to.View = std::exchange(from.View, nullptr);
    from.ObjectType = EditorObjectType::None;
    if (to.View && _hooks.PlaceMarker)
        _hooks.PlaceMarker(to);
    return true;
}

void EditorCells::Clear()
{
    // Holds the signal back until the whole grid is empty, however many lava cells are erased.
    const Batch batch(*this);
    for (int i = 0; i < MaxIndex(); ++i)
        Erase(At(i));
}

std::vector<std::string> EditorCells::Load(const Game::DataTypes::RoadData& road)
{
    const Batch batch(*this);
    std::vector<std::string> outside;
    for (size_t i = 0; i < road.Objects().size(); ++i) {
        const LevelObjectData& object = road.Objects()[i];
        const Engine::Vec3 p = object.GridPosition();
        // The rows must exist before loading: in a grid with none, every object ends up in the
        // returned list. Cells aren't cleared first, and of two objects on one cell the later one
        // stays.
        if (!Contains(p) || object.Type() == LevelObjectType::Unknown) {
            outside.push_back(fmt::format("object {} at ({}, {}, {})", i, p.x, p.y, p.z));
            continue;
        }
        EditorCell& cell = GetCell(p);
        switch (object.Type()) {
        case LevelObjectType::MobA: DrawMob(cell, ColorType::First); break;
        case LevelObjectType::MobB: DrawMob(cell, ColorType::Second); break;
        case LevelObjectType::MobC: DrawMob(cell, ColorType::Third); break;
        case LevelObjectType::Key: DrawKey(cell); break;
        case LevelObjectType::Gem: DrawGem(cell); break;
        case LevelObjectType::Lava: DrawLava(cell); break;
        case LevelObjectType::Unknown: break;
        }
    }
    return outside;
}

std::vector<LevelObjectData> EditorCells::Objects() const
{
    std::vector<LevelObjectData> objects;
    for (int i = 0; i < MaxIndex(); ++i) {
        const EditorCell& cell = At(i);
        if (cell.ObjectType != EditorObjectType::None)
            objects.emplace_back(SavedType(cell), Engine::Vec3(cell.GridPosition));
    }
    return objects;
}

bool EditorCells::IsLava(int x, int z) const
{
    // Checked first because the lookup below uses unchecked indexing; neighbours beyond the edge
    // can therefore be asked for freely.
    if (x < 0 || x >= _maxX || z < 0 || z >= MaxZ())
        return false;
    return _rows[static_cast<size_t>(z)][static_cast<size_t>(x)][0].ObjectType == EditorObjectType::Lava;
}

} // namespace LevelEditor::Data
