#pragma once

#include "model/canvas_slot.h"
#include "model/cell.h"

#include <vector>

// The rectangular grid of cells, laid out edge to edge from an origin.
//
// The canvas belongs to the field, not to its value (see TCanvasSlot); the
// cells always draw on the field's canvas.
class TRectField {
public:
    TRectField();
    TRectField(const TRectField &other);
    TRectField(TRectField &&other) noexcept = default;
    TRectField &operator=(const TRectField &other);
    TRectField &operator=(TRectField &&other) noexcept;
    ~TRectField() = default;

    void SetSize(int rows, int cols);
    void SetCanvas(TCanvas *canvas);
    void SetScale(int scale);
    void SetOrigin(int left, int top);
    void Layout();
    bool Contains(int x, int y) const;
    void Draw();

    int GetRows() const { return Rows; }
    int GetCols() const { return Cols; }
    TCell &Cell(int row, int col) { return Cells[row][col]; }
    const TCell &Cell(int row, int col) const { return Cells[row][col]; }

private:
    friend struct TModelAccess;

    // Takes everything but the canvas from `other`; the cells then draw on
    // this field's canvas.
    template <typename Field>
    void AssignValue(Field &&other);

    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Scale = 1;
    TCanvasSlot Canvas;
    std::int32_t Rows = 1;
    std::int32_t Cols = 1;
    std::vector<std::vector<TCell>> Cells;
};
