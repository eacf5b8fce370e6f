#include "cli/cli_support.h"

#include "model/puzzle.h"
#include "platform/canvas.h"
#include "platform/strings.h"

#include <QBuffer>

namespace {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 20;
constexpr int kDefaultScale = 3; // the window's start-up zoom
constexpr int kMaxPicture = 8000; // pixels a side: a 30 x 30 board at the largest scale fits

// White space around the board's double frame, which lies two pixels outside the cells.
int Margin(int scale) { return 2 + 2 * scale; }

void SavePng(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw TCliError(ecBadInput, path + ": cannot encode the picture");
    SaveBytes(std::string_view(png.constData(), static_cast<std::size_t>(png.size())), path);
}

} // namespace

int RunRender(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Zoom: a cell is 10 x S pixels, S from 1 to 20 (default 3)."),
                                         QStringLiteral("S"), QString::number(kDefaultScale));
    const QCommandLineOption solution(QStringLiteral("solution"), QStringLiteral("Show the stored solution."));
    const QCommandLineOption progress(QStringLiteral("progress"), QStringLiteral("Show the stored progress (the player's lines)."));
    parser.addOptions({scaleOption, solution, progress});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz)."));
    parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("The picture to write."));
    const auto paths = ParseCommand(parser, args, self, 2, 2);
    if (!paths)
        return ecSuccess;
    const int scale = ParseInt(parser.value(scaleOption), kMinScale, kMaxScale, QStringLiteral("render: --scale"));
    if (parser.isSet(solution) && parser.isSet(progress))
        throw TCliError(ecBadInput, QStringLiteral("render: choose either --solution or --progress"));

    const QString &path = paths->at(0);
    TPuzzle puzzle;
    TStrings lines;
    LoadPuzzle(path, puzzle, lines);
    if (parser.isSet(solution) && !puzzle.GetHasSolution())
        throw TCliError(ecBadInput, path + ": has no stored solution to show");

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
    if (parser.isSet(solution)) {
        puzzle.ClearLines();
        puzzle.ShowSolution();
    } else if (!parser.isSet(progress)) {
        puzzle.ClearLines(); // the reader has laid out any stored progress
    }
    puzzle.CheckRules(false);
    puzzle.Draw();
    SavePng(canvas.Image(), paths->at(1));
    return ecSuccess;
}
