// What screen readers get: Qt's accessibility tree of the window and its
// dialogs, the tree that Qt's AT-SPI bridge hands to the desktop. Every
// control a player can reach has a name; the board describes itself; hints
// and checks are announced.
#include "support/window_fixture.h"

#include <QAccessible>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>
#include <set>

namespace {

// Only nodes with these roles must have a name; a node of another role is printed but never
// reported.
const std::set<QAccessible::Role> kControls = {
    QAccessible::PushButton, QAccessible::SpinBox,     QAccessible::ComboBox, QAccessible::EditableText,
    QAccessible::CheckBox,   QAccessible::RadioButton, QAccessible::List,     QAccessible::Tree,
    QAccessible::Table,      QAccessible::ProgressBar, QAccessible::Slider,
};

// One line a node, indented by depth: role, name, description. Controls
// without a name are gathered in `unnamed`.
void Dump(QAccessibleInterface *node, int depth, std::string &out, std::vector<std::string> &unnamed)
{
    // Returning here drops the whole subtree, so controls inside a hidden parent are neither
    // printed nor checked. A dialog therefore has to be showing when its names are tested.
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name), description = node->text(QAccessible::Description);
    const std::string line = std::string(2 * depth, ' ') + std::to_string(node->role()) + " \"" +
                             name.toStdString() + "\"" +
                             (description.isEmpty() ? "" : " - " + description.toStdString());
    out += line + "\n";
    // Trimming makes a name of nothing but blanks count as missing.
    if (kControls.count(node->role()) && name.trimmed().isEmpty())
        unnamed.push_back(line);
    // Nodes at depth 12 are still printed, but their children are not visited, which bounds the
    // recursion.
    for (int i = 0; i < node->childCount() && depth < 12; ++i)
        Dump(node->child(i), depth + 1, out, unnamed);
}

// Returns the offending lines rather than a count, so a failed comparison with an empty vector
// names the controls at fault. The whole tree goes to standard output as context.
std::vector<std::string> UnnamedControls(QWidget &window, const char *title)
{
    std::string out;
    std::vector<std::string> unnamed;
    Dump(QAccessible::queryAccessibleInterface(&window), 0, out, unnamed);
    std::cout << "== " << title << "\n" << out;
    return unnamed;
}

} // namespace

class AccessibilityTest : public WindowTest {
protected:
    QTemporaryDir DataHome;
    // Read while the fixture is being built, before SetUp overwrites the variable, so that
    // TearDown has the earlier value to put back.
    QByteArray OldDataHome = qgetenv("XDG_DATA_HOME");

    void SetUp() override
    {
        // The form is already constructed at this point; the temporary folder applies to lookups
        // made from here on, including those while the window is shown.
        qputenv("XDG_DATA_HOME", DataHome.path().toUtf8());
        WindowTest::SetUp();
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", OldDataHome); }
};

TEST_F(AccessibilityTest, TheBoardSaysWhatItShows)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Board());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "Puzzle board");
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "6 by 6 board, play mode, no solution known, 0 lines drawn");
    Drag(0, 0, 0, 3);
    // Dragging from column 0 to column 3 crosses three cell borders, hence three lines.
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "6 by 6 board, play mode, no solution known, 3 lines drawn");
    Form.EditPlayClick();
    // Entering edit mode drops the lines, so the count falls to 0.
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "6 by 6 board, edit mode, no solution known, 0 lines drawn");
    Form.EditPlayClick();
    Drag(0, 0, 0, 1);
    // A single line takes the singular "1 line drawn".
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "6 by 6 board, play mode, no solution known, 1 line drawn");
}

TEST_F(AccessibilityTest, EveryControlOfTheWindowAndItsDialogsHasAName)
{
    EXPECT_EQ(UnnamedControls(Form, "main window"), std::vector<std::string>{});

    // The handler returns with the dialog open, so its tree can be read before the dialog is
    // cancelled. The dialogs below follow the same order: open, check, close.
    Form.New1Click();
    EXPECT_EQ(UnnamedControls(Ui.NewPuzzleForm(), "New Puzzle"), std::vector<std::string>{});
    Ui.NewPuzzleForm().CancelBtnClick();

    Form.About1Click();
    EXPECT_EQ(UnnamedControls(Ui.AboutForm(), "About"), std::vector<std::string>{});
    Ui.AboutForm().close();

    Ui.Game().NewRandomClick();
    // The form is reached through a pointer, so stop here rather than dereference null in the next
    // line.
    ASSERT_NE(Ui.RandomPuzzleForm(), nullptr);
    EXPECT_EQ(UnnamedControls(*Ui.RandomPuzzleForm(), "New Random Puzzle"), std::vector<std::string>{});
    Ui.RandomPuzzleForm()->CancelBtnClick();

    Ui.Game().CollectionClick();
    ASSERT_NE(Ui.CollectionForm(), nullptr);
    EXPECT_EQ(UnnamedControls(*Ui.CollectionForm(), "Puzzle Collection"), std::vector<std::string>{});
    Ui.CollectionForm()->close();

    Ui.HowToPlay1()->trigger();
    EXPECT_EQ(UnnamedControls(*Ui.HowToPlayForm(), "How to Play"), std::vector<std::string>{});
}

TEST_F(AccessibilityTest, CheckResultsAreAnnounced)
{
    Drag(0, 0, 0, 3);
    Ui.Game().CheckClick();
    // The check finishes later, while events are processed. Waiting for the text and for the end
    // of the work, up to ten seconds, keeps the comparison below from reading a half-finished
    // state.
    QTRY_VERIFY_WITH_TIMEOUT(!Ui.HintText()->text().isEmpty() && !Ui.Game().IsBusy(), 10000);
    EXPECT_EQ(Ui.HintText()->accessibleName(), Ui.HintText()->text());
}

// The keyboard cursor's cell is read out with the board: its circle, the
// lines and crosses toward its neighbours.
TEST_F(AccessibilityTest, TheCursorsCellIsPartOfTheDescription)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Board());
    ASSERT_NE(board, nullptr);
    Form.EditPlayClick();
    Click(0, 1, Qt::LeftButton);
    ASSERT_NE(Puzzle.Cell(0, 1).GetCircle(), ckNone);
    // Takes whichever colour the click produced, so the expected text does not depend on which one
    // comes first.
    const std::string circle = Puzzle.Cell(0, 1).GetCircle() == ckBlack ? "black circle" : "white circle";
    // Back to play mode for the drag; the circle survives the switch.
    Form.EditPlayClick();
    Drag(0, 0, 0, 3);
    const std::string board3 = "6 by 6 board, play mode, no solution known, 3 lines drawn";
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), board3) << "no cursor before a key";
    Key(Qt::Key_Right); // shows the cursor where it is
    // Rows and columns are spoken from 1. The first arrow key only reveals the cursor, so it is
    // still on the cell where the drag began, which has a line to the right alone.
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), board3 + ", cursor at row 1, column 1, lines right");
    // With the cursor visible, the same key now moves it to column 2, a cell the drag passed
    // through, so it has lines on both sides.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier); // crosses the side below
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(),
              board3 + ", cursor at row 1, column 2, " + circle + ", lines left right, no line down");
    Click(5, 5, Qt::LeftButton); // the mouse hides the cursor
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), board3);
}
