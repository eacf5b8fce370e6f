/*
 * Drives a real main window with synthetic mouse and key events while scripted answers stand in
 * for its dialogs. The form receives the dialog object at construction, so a question asked
 * through that seam pops a prepared answer and leaves a record for the test to compare. Cell
 * coordinates become widget points through the puzzle's current position and scale, and the same
 * points serve for sending events and for reading pixels back. Fill the queues before the action
 * that opens a dialog, since nothing waits for a late answer.
 */
#pragma once

#include "support/board_fixtures.h"
#include "support/form_access.h"

#include <QLabel>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Answers the window's questions from queues and records what was asked.
// An empty queue answers Cancel.
class TScriptedDialogs : public TDialogSeam {
public:
    std::deque<bool> OkAnswers;
    std::deque<std::string> OpenFiles;
    std::deque<std::string> SaveFiles;
    std::vector<std::string> Questions; // "title|text"
    std::vector<std::string> Errors;    // "title|text"
    std::vector<std::string> ErrorPlaces; // the place under an error about a file, or ""
    std::vector<std::string> Messages;
    int SaveDialogs = 0;
    std::vector<TFileDialogSettings> SaveSettings; // of every Save dialog asked for
    std::vector<TFileDialogSettings> OpenSettings; // of every Open dialog asked for

    bool ExecuteOpen(const TFileDialogSettings &settings, std::string &fileName) override
    {
        OpenSettings.push_back(settings);
        return Take(OpenFiles, fileName);
    }
    bool ExecuteSave(const TFileDialogSettings &settings, std::string &fileName) override
    {
        ++SaveDialogs;
        SaveSettings.push_back(settings);
        return Take(SaveFiles, fileName);
    }
    bool AskOkCancel(const std::string &text, const std::string &title) override
    {
        Questions.push_back(title + "|" + text);
        // The question is recorded above even when no answer is queued, so a cancelled prompt
        // still counts.
        if (OkAnswers.empty())
            return false;
        const bool ok = OkAnswers.front();
        OkAnswers.pop_front();
        return ok;
    }
    void ShowError(const std::string &text, const std::string &title) override
    {
        Errors.push_back(title + "|" + text);
        // An empty entry keeps ErrorPlaces index for index with Errors.
        ErrorPlaces.emplace_back();
    }
    void ShowFileError(const std::string &text, const std::string &place, const std::string &title) override
    {
        Errors.push_back(title + "|" + text);
        ErrorPlaces.push_back(place);
    }
    void ShowMessage(const std::string &text) override { Messages.push_back(text); }

private:
    static bool Take(std::deque<std::string> &queue, std::string &fileName)
    {
        if (queue.empty())
            return false;
        fileName = queue.front();
        queue.pop_front();
        return true;
    }
};

// The real main window on the offscreen platform, shown and refreshed.
class WindowTest : public ::testing::Test {
protected:
    TScriptedDialogs Dialogs;
    // Must be declared after Dialogs: members are built in this order and destroyed in reverse, so
    // the pointer stays valid for the form's whole life.
    TMainForm Form{&Dialogs};
    TFormAccess Ui{Form};
    TPuzzle &Puzzle = Ui.Puzzle();

    void SetUp() override
    {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }

    QWidget *Board() { return Ui.Board(); }
    int CellSize() const { return 10 * Puzzle.GetScale(); }
    // With a scale of 4 a cell is 40 pixels wide, and the centre of column 2 lies 40 * 2 + 20 =
    // 100 pixels right of the board's left edge.
    QPoint Centre(int row, int col) const
    {
        return {Puzzle.GetLeft() + CellSize() * col + CellSize() / 2,
                Puzzle.GetTop() + CellSize() * row + CellSize() / 2};
    }
    TColor PixelAt(QPoint p) const { return Ui.Canvas().Pixel(p.x(), p.y()); }
    // A pixel of the first cell on the way from its centre to the centre of
    // the second: away from circles' outlines and the cell's border.
    TColor Between(int r0, int c0, int r1, int c1) const
    {
        // For neighbours in 40-pixel cells a quarter of the way is 10 pixels, half the distance to
        // the border.
        const QPoint a = Centre(r0, c0), b = Centre(r1, c1);
        return PixelAt(a + (b - a) / 4);
    }

    void Drag(int r0, int c0, int r1, int c1, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Board(), button, {}, Centre(r0, c0));
        // A single move jumps to the far cell; the cells between get no event of their own.
        QTest::mouseMove(Board(), Centre(r1, c1));
        QTest::mouseRelease(Board(), button, {}, Centre(r1, c1));
    }
    void Click(int row, int col, Qt::MouseButton button)
    {
        QTest::mouseClick(Board(), button, {}, Centre(row, col));
    }
    void DragLoop(const CellPath &loop)
    {
        for (size_t i = 0; i < loop.size(); ++i) {
            // The modulo closes the loop: with four cells, the last drag runs from loop[3] to
            // loop[0].
            const auto &a = loop[i], &b = loop[(i + 1) % loop.size()];
            Drag(a.first, a.second, b.first, b.second);
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Board(), key, modifiers);
    }

    std::string Status(int panel) const { return Ui.StatusPanel(panel)->text().toStdString(); }
    std::string Caption() const { return Form.windowTitle().toStdString(); }
};
