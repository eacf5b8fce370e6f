#include "cli/board_picture.h"

#include "cli/cli_support.h"
#include "model/board_colors.h"
#include "model/puzzle.h"
#include "qt/image_canvas.h"

#include <QBuffer>
#include <algorithm>

namespace {

constexpr int kMaxPicture = 8000; // pixels a side: a 30 x 30 board at the largest scale fits

// White space around the board's double frame, which lies two pixels outside the cells.
int Margin(int scale) { return 2 + 2 * scale; }

constexpr TColor kCrossColor = 0x202020; // a side known to stay empty

// A small cross on every inner side known to stay empty, centred on the
// border between its two cells.
void DrawCrosses(const TPuzzle &puzzle, TCanvas &canvas, int scale)
{
    const int last = CellPitch(scale) - 1, middle = 5 * scale, arm = std::max(2, scale * 3 / 2);
    canvas.Pen.Color = kCrossColor;
    canvas.Pen.Width = scale >= 3 ? 2 : 1;
    auto cross = [&](int x, int y) {
        canvas.MoveTo(x - arm, y - arm);
        canvas.LineTo(x + arm + 1, y + arm + 1);
        canvas.MoveTo(x - arm, y + arm);
        canvas.LineTo(x + arm + 1, y - arm - 1);
    };
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            if (c + 1 < puzzle.GetCols() && cell.GetSide(sdRight) == lsNone)
                cross(cell.GetX() + last, cell.GetY() + middle);
            if (r + 1 < puzzle.GetRows() && cell.GetSide(sdBottom) == lsNone)
                cross(cell.GetX() + middle, cell.GetY() + last);
        }
}

} // namespace

void SaveBoardPicture(TPuzzle puzzle, int scale, const QString &path)
{
    const int margin = Margin(scale);
    const int width = CellPitch(scale) * puzzle.GetCols() + 2 * margin;
    const int height = CellPitch(scale) * puzzle.GetRows() + 2 * margin;
    if (width > kMaxPicture || height > kMaxPicture)
        throw TCliError(ecBadInput, QStringLiteral("%1: the picture would be %2x%3 pixels, more than %4 a side; "
                                                   "choose a smaller --scale").arg(path).arg(width).arg(height).arg(kMaxPicture));
    TImageCanvas canvas(width, height);
    puzzle.SetCanvas(&canvas);
    puzzle.SetScale(scale);
    puzzle.SetOrigin(margin, margin);
    puzzle.CheckRules(false);
    puzzle.Draw();
    DrawCrosses(puzzle, canvas, scale);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !canvas.Image().save(&buffer, "PNG"))
        throw TCliError(ecBadInput, path + ": cannot encode the picture");
    SaveBytes(std::string_view(png.constData(), static_cast<std::size_t>(png.size())), path);
}
