#include "cli/board_picture.h"

#include "cli/cli_support.h"
#include "model/board_colors.h"
#include "model/crosses.h"
#include "model/puzzle.h"
#include "qt/image_canvas.h"

#include <QBuffer>

namespace {

constexpr int kMaxPicture = 8000; // pixels a side: a 30 x 30 board at the largest scale fits

// White space around the board's double frame, which lies two pixels outside the cells.
int Margin(int scale) { return 2 + 2 * scale; }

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
    DrawCrosses(puzzle, canvas);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !canvas.Image().save(&buffer, "PNG"))
        throw TCliError(ecBadInput, path + ": cannot encode the picture");
    SaveBytes(std::string_view(png.constData(), static_cast<std::size_t>(png.size())), path);
}
