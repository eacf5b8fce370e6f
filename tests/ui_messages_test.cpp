// Names from outside in the game's boxes and on its standard error, escaped
// as kelvo-cli shows them; a bad field's box names the file and the line.
#include "support/window_fixture.h"
#include "ui/command_line.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

namespace {

class MessageTest : public WindowTest {
protected:
    QTemporaryDir Dir;

    // A file whose name holds a line break and a byte that is not UTF-8.
    std::string Hostile(const std::string &content)
    {
        const std::string path = Dir.path().toStdString() + "/bad\nname\xff.kvz";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Shown() const { return Dir.path().toStdString() + "/bad\\x0aname\\xff.kvz"; }
};

TEST_F(MessageTest, BoxesNameFilesEscapedAndTheLineOfABadField)
{
    Dialogs.OpenFiles = {Hostile("[BASIC]\r\nRows=x\r\n")};
    Ui.Open1()->trigger();
    Form.OpenAtStart(Hostile("junk\r\n"));
    Form.OpenAtStart(Hostile("[BASIC]\r\nRows=2\r\nColumns=3\r\nKind=Black & White\r\n[CONDITIONS]\r\n12-\r\n--\r\n"));

    const std::vector<std::string> errors = {
        "Kelvo|'x' is not a valid integer value.",
        "Kelvo|\"" + Shown() + "\" is not a Kelvo puzzle.",
        "Kelvo|Range check error.",
    };
    const std::vector<std::string> places = {"In \"" + Shown() + "\", line 2.", "", "In \"" + Shown() + "\", line 7."};
    EXPECT_EQ(Dialogs.Errors, errors);
    EXPECT_EQ(Dialogs.ErrorPlaces, places);
}

TEST(QtDialogs, AFilesPlaceStandsUnderTheMessageAsPlainText)
{
    TQtDialogs dialogs(nullptr);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->done(0);
    });
    dialogs.ShowFileError("'<b>x</b>' is not a valid integer value.", "In \"a.kvz\", line 2.", "Kelvo");
    EXPECT_EQ(shown.toStdString(), "'<b>x</b>' is not a valid integer value.\n\nIn \"a.kvz\", line 2.");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(GameCommandLine, AnUnknownOptionIsEchoedEscaped)
{
    EXPECT_EQ(ParseCommandLine({"--bo\x1b[2Jgus\xff"}).Error, "unknown option '--bo\\x1b[2Jgus\\xff'");
}

} // namespace
