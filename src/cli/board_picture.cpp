#include "cli/board_picture.h"

#include "cli/cli_support.h"
#include "model/puzzle.h"
#include "platform/canvas.h"

#include <QSaveFile>

namespace {

constexpr int kMaxPicture = 8000; // pixels a side: a 30 x 30 board at the largest scale fits

// White space around the board's double frame, which lies two pixels outside the cells.
int Margin(int scale) { return 2 + 2 * scale; }

} // namespace

void SaveBoardPicture(TPuzzle puzzle, int scale, const QString &path)
{
    const int margin = Margin(scale);
    const int width = scale * 10 * puzzle.GetCols() + 2 * margin;
    const int height = scale * 10 * puzzle.GetRows() + 2 * margin;
    if (width > kMaxPicture || height > kMaxPicture)
        throw TCliError(ecBadInput, QStringLiteral("%1: the picture would be %2x%3 pixels, more than %4 a side; "
                                                   "choose a smaller --scale").arg(path).arg(width).arg(height).arg(kMaxPicture));
    TCanvas canvas(width, height);
    puzzle.SetCanvas(&canvas);
    puzzle.SetScale(scale);
    puzzle.SetOrigin(margin, margin);
    puzzle.CheckRules(false);
    puzzle.Draw();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !canvas.Image().save(&file, "PNG") || !file.commit())
        throw TCliError(ecBadInput, path + ": cannot write the picture: " + file.errorString());
}
