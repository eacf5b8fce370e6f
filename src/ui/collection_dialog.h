#pragma once

#include "ui/collection.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Puzzle Collection: the bundled puzzles grouped by level, each with its
// size, circles and the player's state; Open and Next unsolved.
class TCollectionForm : public QDialog {
    Q_OBJECT
public:
    // `open` opens a puzzle of the list.
    TCollectionForm(QWidget *parent, std::function<void(const TCollectionEntry &)> open);

    // Shows the list as it stands; `current` is selected, `note` shown above.
    void Fill(const std::vector<TCollectionEntry> &entries, const std::map<std::string, TPlayerRecord> &records,
              const std::string &current, const std::string &note);
    void OpenBtnClick();
    void NextBtnClick();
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
    QPushButton *CloseBtn = nullptr;
};
