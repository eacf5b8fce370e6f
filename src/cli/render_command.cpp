/*
 * Reads a puzzle file and writes it as a picture, with one of three sets of lines: the stored
 * solution, the player's progress, or none. The options are checked before the file is read, and
 * the puzzle's lines are settled before the picture is saved.
 */
#include "cli/board_picture.h"
#include "cli/cli_support.h"

#include "model/puzzle.h"
#include "model/scale_limits.h"
#include "platform/strings.h"

int RunRender(const TCommand &self, const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Zoom: a cell is 10 x S pixels, S from 1 to 20 (default 3)."),
                                         QStringLiteral("S"), QString::number(kDefaultPictureScale));
    const QCommandLineOption solution(QStringLiteral("solution"), QStringLiteral("Show the stored solution."));
    const QCommandLineOption progress(QStringLiteral("progress"), QStringLiteral("Show the stored progress (the player's lines)."));
    parser.addOptions({scaleOption, solution, progress});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file (.kvz)."));
    parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("The picture to write."));
    const auto paths = ParseCommand(parser, args, self, 2, 2);
    if (!paths)
        return ecSuccess;
    // The value multiplies a cell of 10 pixels, so the default of 3 draws cells 30 pixels wide.
    const int scale = ParseInt(parser.value(scaleOption), kRenderMinScale, kRenderMaxScale, QStringLiteral("render: --scale"));
    if (parser.isSet(solution) && parser.isSet(progress))
        throw TCliError(ecBadInput, QStringLiteral("render: choose either --solution or --progress"));

    const QString &path = paths->at(0);
    TPuzzle puzzle;
    TStrings lines;
    LoadPuzzle(path, puzzle, lines);
    if (parser.isSet(solution) && !puzzle.GetHasSolution())
        throw TCliError(ecBadInput, path + ": has no stored solution to show");

    // With --progress neither branch runs and the lines stay as loaded. For the solution, clearing
    // comes first so that the player's lines do not mix with it; the reverse order would wipe what
    // was just shown.
    if (parser.isSet(solution)) {
        puzzle.ClearLines();
        puzzle.ShowSolution();
    } else if (!parser.isSet(progress)) {
        puzzle.ClearLines(); // the reader has laid out any stored progress
    }
    SaveBoardPicture(puzzle, scale, paths->at(1));
    return ecSuccess;
}
