#include "generator/symmetry.h"

std::vector<TGridPos> SymmetryGroup(int rows, int cols, int row, int col, TSymmetry symmetry)
{
    if (symmetry == smQuarterTurn && rows != cols)
        symmetry = smHalfTurn;
    switch (symmetry) {
    case smHalfTurn:
        return {{row, col}, {rows - 1 - row, cols - 1 - col}};
    case smQuarterTurn:
        return {{row, col}, {rows - 1 - row, cols - 1 - col}, {col, rows - 1 - row}, {cols - 1 - col, row}};
    default:
        return {{row, col}};
    }
}
