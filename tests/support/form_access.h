/*
 * Forwards each call to private members of a main form, or of the dialogs and command objects
 * reached through it. It keeps nothing but a reference, so an accessor reads the form's state at
 * the moment of the call. Accessors for a dialog's own widgets are static and take that dialog
 * instead.
 */
#pragma once

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/board_view.h"
#include "ui/collection_dialog.h"
#include "ui/desktop_commands.h"
#include "ui/help_window.h"
#include "ui/game_commands.h"
#include "ui/random_puzzle_dialog.h"

#include <QFrame>
#include <QPushButton>
#include <QRect>

// These types are only passed on as pointers here, so declarations are enough.
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class TCSpinEdit;

// The window tests' one way to the forms' widgets and state, which the
// forms keep private: each of them names this struct a friend.
struct TFormAccess {
    // The form must outlive this struct. The const methods can still change the form, because
    // const does not reach through a reference.
    TMainForm &Form;

    // Accessors that return a reference dereference the form's pointer, so the object must already
    // exist; those that return a pointer hand it on as it is.
    TPuzzle &Puzzle() const { return *Form.Puzzle; }
    TImageCanvas &Canvas() const { return Form.Canvas; }
    void SetRemovalSeed(std::uint32_t seed) const { Form.RemovalSeed = seed; }
    TBoardView *Board() const { return Form.Board; }
    QScrollArea *BoardScroll() const { return Form.BoardScroll; }
    // The panel index is used unchecked and must be a valid one.
    QLabel *StatusPanel(int panel) const { return Form.StatusPanels[panel]; }

    QAction *New1() const { return Form.New1; }
    QAction *Open1() const { return Form.Open1; }
    QAction *Save1() const { return Form.Save1; }
    QAction *SaveProgress1() const { return Form.SaveProgress1; }
    QAction *EditPlay() const { return Form.EditPlay; }
    QAction *ShowSolution() const { return Form.ShowSolution; }
    QAction *Reset() const { return Form.Reset; }
    QAction *About1() const { return Form.About1; }
    QMenu *PopupMenu1() const { return Form.PopupMenu1; }
    QAction *Copy1() const { return Form.Copy1; }
    QAction *Paste1() const { return Form.Paste1; }

    TNewPuzzleForm &NewPuzzleForm() const { return *Form.NewPuzzleForm; }

    TGameCommands &Game() const { return *Form.Game; }
    QAction *Undo1() const { return Form.Game->Undo1; }
    QAction *Redo1() const { return Form.Game->Redo1; }
    QAction *Hint1() const { return Form.Game->Hint1; }
    QAction *Check1() const { return Form.Game->Check1; }
    QLabel *HintText() const { return Form.Game->HintText; }
    QFrame *HintPanel() const { return Form.Game->HintPanel; }
    // Marks a line on `side` of a cell as Hint marks its step, with `text`.
    void ShowHint(int row, int col, TSide side, const std::string &text) const
    {
        // The mark is given directly, so a test chooses the cell and side itself and does not
        // depend on the step a real hint would find.
        Form.Game->SetMarks({{row, col, side, lsLine, TGameCommands::mkHint}});
        Form.Game->ShowText(text);
    }
    // What the hint panel leaves in sight, on the board.
    QRect HintKept() const { return Form.Game->KeptArea(); }
    TRandomPuzzleForm *RandomPuzzleForm() const { return Form.Game->RandomPuzzleForm; }
    TCollectionForm *CollectionForm() const { return Form.Game->CollectionForm; }
    QAction *NextUnsolved1() const { return Form.Game->NextUnsolved1; }
    QPushButton *FinishBtn() const { return Form.Game->FinishBtn; }
    // isHidden reports the panel's own state, so this can be true while the window around it is
    // not on screen.
    bool HintPanelShown() const { return !Form.Game->HintPanel->isHidden(); }
    // Needs the collection form to exist, so the browser has to be opened first.
    QPushButton *CollectionContinueBtn() const { return Form.Game->CollectionForm->ContinueBtn; }
    TAboutForm &AboutForm() const { return *Form.AboutForm; }
    TDesktopCommands &Desktop() const { return *Form.Desktop; }
    QMenu *OpenRecent1() const { return Form.Desktop->OpenRecent1; }
    QAction *HowToPlay1() const { return Form.Desktop->HowToPlay1; }
    QAction *Continue1() const { return Form.Desktop->Continue1; }
    THowToPlayForm *HowToPlayForm() const { return Form.Desktop->HowToPlayForm; }
    // Static because the browser belongs to the help window passed in, not to the main form.
    static QTextBrowser *HelpBrowser(THowToPlayForm &form) { return form.Browser; }

    // The same holds for these dialogs: a test can reach their widgets without having a main form
    // at hand.
    static TCSpinEdit *CSR(TNewPuzzleForm &dialog) { return dialog.CSR; }
    static TCSpinEdit *CSC(TNewPuzzleForm &dialog) { return dialog.CSC; }
    static QPushButton *OkBtn(TNewPuzzleForm &dialog) { return dialog.OkBtn; }
    static QPushButton *CancelBtn(TNewPuzzleForm &dialog) { return dialog.CancelBtn; }
    static QPushButton *Button1(TAboutForm &dialog) { return dialog.Button1; }
};
