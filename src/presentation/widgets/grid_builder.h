// Centred positions of the cells of a grid, in the units of the sizes given: cells fill left to right, row 0 is the
// top row, and the grid is centred on the origin.
#pragma once

#include "engine/core/math.h"

namespace ScreenSystem {

class GridBuilder final {
public:
    /// `gridSize` is columns and rows; `offset` the gap between cells.
    GridBuilder(Vec2Int gridSize, Vec2Int cellSize, Vec2Int offset);
    GridBuilder(Vec2Int gridSize, int cellSize, Vec2Int offset);
    GridBuilder(Vec2Int gridSize, int cellSize, int offset);

    int GridCapacity() const { return _gridSize.x * _gridSize.y; }
    Vec2 GetCellPosition(int index) const;

private:
    Vec2Int _gridSize;
    Vec2Int _cellSize;
    Vec2Int _offset;
};

}  // namespace ScreenSystem
