#pragma once

#include "model/cell.h"

#include <vector>

// The rectangular grid of cells, laid out edge to edge from an origin.
class TRectField {
public:
    TRectField();

    void SetSize(int rows, int cols);
    void SetCanvas(TCanvas *canvas);
    void SetScale(int scale);
    void SetOrigin(int left, int top);
    void Layout();
    bool Contains(int x, int y) const;
    void Draw();

    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Scale = 1;
    TCanvas *Canvas = nullptr;
    std::int32_t Rows = 1;
    std::int32_t Cols = 1;
    std::vector<std::vector<TCell>> Cells;
};
