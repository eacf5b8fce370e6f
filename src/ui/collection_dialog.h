#pragma once

#include "ui/collection.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Puzzle Collection: the bundled puzzles grouped by level, each with its
// size, circles, the player's state and best time; Open, Next unsolved and
// Continue.
class TCollectionForm : public QDialog {
    Q_OBJECT
public:
    // `open` opens a puzzle of the list.
    TCollectionForm(QWidget *parent, std::function<void(const TCollectionEntry &)> open);

    // Shows the list as it stands; `current` is selected, `note` shown above.
    void Fill(const std::vector<TCollectionEntry> &entries, const std::map<std::string, TPlayerRecord> &records,
              const std::string &current, const std::string &note);
    // `resume` brings the last puzzle played back (Game > Continue); none hides the button.
    void OfferContinue(std::function<void()> resume);
    void OpenBtnClick();
    void NextBtnClick();
    void ContinueBtnClick();
    // The entry selected, if any.
    std::optional<TCollectionEntry> Selected() const;

private:
    void UpdateButtons();

    friend struct TFormAccess;

    std::function<void(const TCollectionEntry &)> OpenEntry;
    std::vector<TCollectionEntry> Entries;
    std::map<std::string, TPlayerRecord> Records;
    QLabel *Note = nullptr;
    QTreeWidget *List = nullptr;
    QPushButton *OpenBtn = nullptr;
    QPushButton *NextBtn = nullptr;
    QPushButton *ContinueBtn = nullptr;
    std::function<void()> Resume;
    QPushButton *CloseBtn = nullptr;
};
