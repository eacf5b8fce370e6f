#include "support/window_fixture.h"

#include "model/board_colors.h"
#include "qt/qt_colors.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

// Hint's mark stays in sight: scrolled into view, never under the panel
// with the sentence, on every board size of the collection. CTest runs this
// on the 1280 x 1024 test screen, again on a 1024 x 768 one, and at a
// scale factor of 2.

namespace {

std::string Bundled(const std::string &name)
{
    return std::string(KELVO_PUZZLES_DIR) + "/" + name;
}

int HintPixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb hint = ToQRgb(kHintMarkColor) | 0xFF000000u;
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += line[x] == hint;
    }
    return count;
}

// The pixels of the hint's colour in what the player sees of the board's
// area (the view with the panel over it, the scroll bars), and on the canvas.
int SeenHintPixels(const TFormAccess &ui)
{
    return HintPixels(ui.BoardScroll()->grab().toImage());
}
int DrawnHintPixels(const TFormAccess &ui)
{
    return HintPixels(ui.Canvas().Image());
}

// The part of the board in view, in the board's coordinates.
QRect ViewOnBoard(const TFormAccess &ui)
{
    const QWidget &view = *ui.BoardScroll()->viewport();
    return QRect(ui.Board()->mapFrom(&view, QPoint(0, 0)), view.size());
}

// A fresh window with `file` open, scrolled to the far corner.
struct TOpened {
    TScriptedDialogs Dialogs;
    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>(&Dialogs);
    TFormAccess Ui{*Form};

    explicit TOpened(const std::string &file, int zoomSteps)
    {
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Dialogs.OpenFiles = {Bundled(file)};
        Form->Open1Click();
        for (int i = 0; i < zoomSteps; ++i)
            QTest::keyClick(Ui.Board(), Qt::Key_Plus);
        QCoreApplication::processEvents();
        for (QScrollBar *bar : {Ui.BoardScroll()->horizontalScrollBar(), Ui.BoardScroll()->verticalScrollBar()})
            bar->setValue(bar->maximum());
    }
    void Hint()
    {
        Ui.Game().HintClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui.Game().IsBusy(); }, 120000));
        QCoreApplication::processEvents();
    }
};

TEST(HintView, TheMarkIsInSightOnEveryBoardSize)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    int scrolledTo = 0, longSentences = 0;
    for (int side = 6; side <= 30; side += 4)
        for (const int zoomSteps : {0, 2}) {
            char name[32];
            std::snprintf(name, sizeof name, "2-medium/%02dx%02d-01.kvz", side, side);
            const std::string where = std::string(name) + " zoomed " + std::to_string(zoomSteps) + " on " +
                                      std::to_string(screen.width()) + "x" + std::to_string(screen.height());
            TOpened window(name, zoomSteps);
            const QRect viewBefore = ViewOnBoard(window.Ui);
            window.Hint();
            const QFrame &panel = *window.Ui.HintPanel();
            ASSERT_TRUE(panel.isVisible()) << where;
            const QRect mark = window.Ui.HintKept();
            scrolledTo += !viewBefore.contains(mark);
            longSentences += panel.height() >= 3 * window.Ui.HintText()->fontMetrics().lineSpacing();

            const int pitch = 10 * window.Ui.Puzzle().GetScale();
            EXPECT_GE(DrawnHintPixels(window.Ui), pitch) << where;
            EXPECT_EQ(SeenHintPixels(window.Ui), DrawnHintPixels(window.Ui))
                << where << ": " << window.Ui.HintText()->text().toStdString();
            EXPECT_TRUE(ViewOnBoard(window.Ui).contains(mark)) << where;
            // The sentence lies within the scroll area and beside its scroll bars, not under them.
            EXPECT_TRUE(window.Ui.BoardScroll()->rect().contains(panel.geometry())) << where;
            const QScrollArea &scroll = *window.Ui.BoardScroll();
            for (const QScrollBar *bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()})
                EXPECT_FALSE(bar->isVisible() &&
                             QRect(bar->mapTo(&scroll, QPoint(0, 0)), bar->size()).intersects(panel.geometry()))
                    << where;
        }
    EXPECT_GT(scrolledTo, 0) << "no mark lay outside the view before the hint";
    EXPECT_GT(longSentences, 0) << "no sentence took three lines";
}

// A 6 x 6 in the window's first size with a sentence of many lines: the
// mark stays in sight wherever it lies, and the panel covers none of the
// board when it must give way.
TEST(HintView, ALongSentenceOnASmallBoardLeavesTheMarkInSight)
{
    const std::string sentence = "A long sentence, as a hint that explains a chain of reasons gives it: this side "
                                 "must stay empty, since a line here would close a ring that leaves cells out.";
    for (const auto &[row, col, side] :
         {std::tuple{0, 0, sdRight}, {2, 3, sdBottom}, {5, 4, sdRight}, {3, 1, sdBottom}, {4, 5, sdBottom}}) {
        TOpened window("2-medium/06x06-01.kvz", 0);
        window.Ui.ShowHint(row, col, side, sentence);
        const std::string where = std::to_string(row) + "," + std::to_string(col);
        const QFrame &panel = *window.Ui.HintPanel();
        ASSERT_TRUE(panel.isVisible());
        EXPECT_GE(panel.height(), 3 * window.Ui.HintText()->fontMetrics().lineSpacing()) << where;
        EXPECT_GE(DrawnHintPixels(window.Ui), 30) << where;
        EXPECT_EQ(SeenHintPixels(window.Ui), DrawnHintPixels(window.Ui)) << where;
        EXPECT_TRUE(ViewOnBoard(window.Ui).contains(window.Ui.HintKept())) << where;
        // The whole sentence is shown.
        EXPECT_GE(panel.height(), panel.sizeHint().height() - 1) << where;
        window.Ui.Game().UndoClick(); // nothing to undo: the panel stays
        QTest::mouseClick(const_cast<QFrame *>(&panel), Qt::LeftButton);
        EXPECT_FALSE(panel.isVisible()) << where;
        EXPECT_TRUE(window.Ui.BoardScroll()->viewport()->geometry() == window.Ui.BoardScroll()->rect() ||
                    window.Ui.BoardScroll()->verticalScrollBar()->isVisible() ||
                    window.Ui.BoardScroll()->horizontalScrollBar()->isVisible())
            << where << ": the view takes back its room";
    }
}

} // namespace
