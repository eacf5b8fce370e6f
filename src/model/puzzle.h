#pragma once

#include "model/canvas_slot.h"
#include "model/rect_field.h"

#include <vector>

class TRandom;
class TStrings;
struct TRemovalProgress;

using TIntGrid = std::vector<std::vector<std::int32_t>>;

// The puzzle: board, mode, stored solution, progress snapshot and drag
// state. Operations are defined in the folder of the area they belong to.
// A copy draws nowhere until it is given a canvas; assignment keeps the
// destination's canvas; a move takes it along (TCanvasSlot, TRectField).
class TPuzzle {
public:
    TPuzzle();

    // Set-up and accessors (model/puzzle.cpp).
    void SetOrigin(int left, int top);
    void SetScale(int scale);
    void SetCanvas(TCanvas *canvas);
    void SetSize(int rows, int cols);
    void SetMode(TPuzzleMode mode);
    void SetKindUnknown(int value) { KindUnknown = value; }
    void SetHasSolution(bool value) { HasSolution = value; }
    int GetRows() const { return Rows; }
    int GetCols() const { return Cols; }
    int GetScale() const { return Scale; }
    int GetLeft() const { return Left; }
    int GetTop() const { return Top; }
    TPuzzleMode GetMode() const { return Mode; }
    int GetKindUnknown() const { return KindUnknown; }
    bool GetHasSolution() const { return HasSolution; }
    int FieldWidth() const { return CellPitch(Scale) * Cols; }
    int FieldHeight() const { return CellPitch(Scale) * Rows; }
    bool Contains(int x, int y) const { return Field.Contains(x, y); }
    int CircleCount() const;
    void Draw() { Field.Draw(); }

    TCell &Cell(int row, int col) { return Field.Cell(row, col); }
    const TCell &Cell(int row, int col) const { return Field.Cell(row, col); }
    // Writes a side and, for an inner edge, the neighbour's copy after it.
    void SetEdge(int row, int col, TSide side, TLineState state);

    // Lines, snapshot and solution (model/puzzle.cpp, model/snapshot.cpp).
    // The solution grid holds a digit a cell: 1 for a line to the right,
    // 2 for one below; the progress grid is the snapshot SaveProgress takes.
    const TIntGrid &GetSolution() const { return Solution; }
    void SetSolution(const TIntGrid &solution) { Solution = solution; }
    const TIntGrid &GetProgress() const { return Progress; }
    void ClearLines();
    void BlockBorder();
    void SaveProgress();
    void StoreSolution();
    void LoadProgress();
    void ShowSolution();

    // Rules (rules/).
    bool CheckRules(bool redraw);
    bool IsSolved(bool redraw);
    bool IsClosedLoop() const;

    // Solver (propagation/, falling back on reference/).
    int Propagate();
    bool HasNoShortLoop() const;
    bool TryLines(bool redraw);
    bool Solve(bool redraw);
    bool DeepSolve();

    // Generator (generator/).
    void FillCircles();
    // Tries the cells in the order that `random` draws; `progress`, when
    // given, follows the cells tried. Without a random source the order is
    // drawn from the clock.
    void RemoveCircles(bool deep, TSymmetry symmetry);
    void RemoveCircles(bool deep, TSymmetry symmetry, TRandom &random, TRemovalProgress *progress = nullptr);

    // Files (files/).
    bool ReadFromLines(const TStrings &lines);
    void WriteToLines(TStrings &lines, bool withProgress);

    // Pointer input (model/pointer.cpp).
    void PointerDown(int x, int y, TMouseButton button);
    void PointerMove(int x, int y);
    bool PointerUp();
    // The same drag, committed as "no line" crosses: every edge of the run
    // gets a cross, or loses it when one already has one.
    bool PointerUpCrosses();
    void DrawDragPreview(int row, int col);

private:
    friend struct TModelAccess;

    void CommitRun(TLineState mark);

    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Scale = 1;
    std::int32_t Rows = 1;
    std::int32_t Cols = 1;
    TCanvasSlot Canvas;
    bool HasSolution = false;
    TIntGrid Solution;
    TIntGrid Progress;
    TPuzzleMode Mode = pmPlay;
    std::int32_t KindUnknown = 0;
    std::int32_t StartRow = -1;
    std::int32_t StartCol = -1;
    std::int32_t EndRow = -1;
    std::int32_t EndCol = -1;
    TRectField Field;
};
