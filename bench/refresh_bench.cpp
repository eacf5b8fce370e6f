// Time of one full refresh of the game window (background, board, status
// bar) at 30 x 30 and 100 x 100, in-process on the offscreen platform, next
// to the time that the cells' labels take within it.
//   refresh_bench [--runs N]
// "no text" is the refresh less the labels: the same number of label
// drawings timed on their own on the same canvas and subtracted.

#include "median_time.h"
#include "qt/qt_messages.h"
#include "support/form_access.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQuietQtMessages();
    QApplication app(argc, argv);

    std::printf("%-9s %12s %12s %12s %8s\n", "board", "refresh ms", "labels ms", "no text ms", "ratio");
    for (int side : {30, 100}) {
        TMainForm form;
        const TFormAccess window{form};
        TPuzzle &puzzle = window.Puzzle();
        puzzle.SetSize(side, side);
        for (int r = 0; r < side; ++r) // about a third of the cells circled, as in real puzzles
            for (int c = 0; c < side; ++c)
                if ((r + 2 * c) % 3 == 0)
                    puzzle.Cell(r, c).SetCircle((r + c) % 2 ? ckBlack : ckWhite);
        form.RefreshMainWindow();
        const double refresh = MedianMs(runs, [&] { form.RefreshMainWindow(); });

        const TCell &cell = puzzle.Cell(0, 0);
        const int s = puzzle.GetScale();
        TCanvas &canvas = window.Canvas();
        const double labels = MedianMs(runs, [&] {
            for (int i = 0; i < side * side; ++i) {
                canvas.Brush.Color = cell.GetColor();
                canvas.Font.Size = 5 * s;
                canvas.TextOut(cell.GetX() + 3 * s, cell.GetY() + s, " ");
            }
        });
        const double plain = refresh - labels;
        if (plain > 0)
            std::printf("%3dx%-5d %12.2f %12.2f %12.2f %7.2fx\n", side, side, refresh, labels, plain, refresh / plain);
        else // the labels took (within the noise) all of the refresh
            std::printf("%3dx%-5d %12.2f %12.2f %12s %8s\n", side, side, refresh, labels, "~0", "-");
    }
    return 0;
}
