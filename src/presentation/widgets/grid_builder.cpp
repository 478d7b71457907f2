/*
 * Turns a cell's index into a position by plain arithmetic on the stored sizes; the shorter
 * constructors spread a single number over both axes.
 */
#include "presentation/widgets/grid_builder.h"

namespace ScreenSystem {

GridBuilder::GridBuilder(Vec2Int gridSize, Vec2Int cellSize, Vec2Int offset)
    : _gridSize(gridSize), _cellSize(cellSize), _offset(offset) {}

GridBuilder::GridBuilder(Vec2Int gridSize, int cellSize, Vec2Int offset)
    : GridBuilder(gridSize, Vec2Int(cellSize), offset) {}

GridBuilder::GridBuilder(Vec2Int gridSize, int cellSize, int offset)
    : GridBuilder(gridSize, Vec2Int(cellSize), Vec2Int(offset)) {}

// With 3 columns, 2 rows, cells of 100 and gaps of 10 the pitch is 110: index 0 lies at (-110, 55)
// and index 4, column 1 of row 1, at (0, -55). The index is not checked against the capacity.
Vec2 GridBuilder::GetCellPosition(int index) const {
    const int columns = _gridSize.x;
    const int rows = _gridSize.y;
    const float column = static_cast<float>(columns > 0 ? index % columns : 0);
    const float row = static_cast<float>(columns > 0 ? index / columns : 0);
    const Vec2 pitch = Vec2(_cellSize + _offset);
    return {(column - static_cast<float>(columns - 1) / 2) * pitch.x,
            (static_cast<float>(rows - 1) / 2 - row) * pitch.y};
}

}  // namespace ScreenSystem
