/*
 * Runs the form at two pixels a unit and checks that its dialogs fit the halved screen and that
 * circles have smoothed edges. The scale variable is set while statics are initialised, because Qt
 * reads it when the application object is made, so both tests depend on it. One test opens,
 * measures and closes four dialogs in turn; the other draws a board and counts blended pixels in
 * the canvas image.
 */
#include "support/window_fixture.h"

#include "model/board_colors.h"
#include "qt/qt_colors.h"

#include <QAction>
#include <QFontMetrics>
#include <QScreen>
#include <functional>

namespace {

// The whole program runs at a scale factor of 2, on the test screen of
// 1280 x 1024 pixels: set before main makes the application.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class ScaledTest : public WindowTest {};

TEST_F(ScaledTest, EveryDialogFitsTheScreenAndTheCommandLineIsReadable)
{
    ASSERT_TRUE(kScaled);
    ASSERT_EQ(Form.devicePixelRatioF(), 2.0);
    const QRect area = Form.screen()->availableGeometry();
    ASSERT_LE(area.width(), 640); // 1280 x 1024 pixels, two a unit

    Form.SetOpenFolder(KELVO_PUZZLES_DIR);
    const std::vector<std::pair<const char *, std::function<QWidget *()>>> dialogs = {
        {"New Puzzle", [&] { Form.New1Click(); return static_cast<QWidget *>(&Ui.NewPuzzleForm()); }},
        {"About", [&] { Form.About1Click(); return static_cast<QWidget *>(&Ui.AboutForm()); }},
        {"New Random Puzzle", [&] { Ui.Game().NewRandomClick(); return static_cast<QWidget *>(Ui.RandomPuzzleForm()); }},
        {"Puzzle Collection", [&] { Ui.Game().CollectionClick(); return static_cast<QWidget *>(Ui.CollectionForm()); }},
    };
    for (const auto &[name, open] : dialogs) {
        QWidget *dialog = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog)) << name;
        // The size hint is what the layout asks for, the width what it got: a dialog squeezed onto
        // the screen would pass on the latter alone.
        EXPECT_LE(dialog->sizeHint().width(), area.width()) << name;
        EXPECT_LE(dialog->sizeHint().height(), area.height()) << name;
        EXPECT_LE(dialog->width(), area.width()) << name;
        EXPECT_LE(dialog->height(), area.height()) << name;

        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text().startsWith("Same as:")) {
                // The height of 10000 lets the text wrap freely at the label's real width, so the
                // result shows whether any line would be cut off.
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap,
                                                       label->text());
                EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
                EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
            }
        dialog->close();
        Form.setEnabled(true);
    }
}

// The canvas has two pixels a unit: a circle's edge is smoothed.
TEST_F(ScaledTest, CirclesOnTheBoardAreSmooth)
{
    MakeBoard(Puzzle, 6, 6, {"1-----", "------", "------", "------", "------", "-----2"});
    Form.RefreshMainWindow();
    const QImage &image = Ui.Canvas().Image();
    ASSERT_EQ(image.devicePixelRatio(), 2.0);
    int mixed = 0;
    // Half a cell back from the centre is the cell's corner; taking off the view's offset gives
    // canvas units, which the loops double into pixels.
    const QPoint from = Centre(5, 5) - QPoint(CellSize() / 2, CellSize() / 2) - QPoint(Ui.Canvas().ViewLeft(), Ui.Canvas().ViewTop());
    for (int y = 2 * from.y(); y < 2 * (from.y() + CellSize()); ++y)
        for (int x = 2 * from.x(); x < 2 * (from.x() + CellSize()); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            // Only a colour that is none of the four flat ones counts, so without smoothing the
            // sum would stay near zero.
            mixed += p != (ToQRgb(kCellColor) & 0xFFFFFF) && p != (ToQRgb(kBorderColor) & 0xFFFFFF) &&
                     p != (ToQRgb(clBlack) & 0xFFFFFF) && p != (ToQRgb(clWhite) & 0xFFFFFF);
        }
    EXPECT_GT(mixed, 20);
}

} // namespace
