/*
 * Shows the puzzles as a tree of levels and hands the chosen one to a callback. Fill copies the
 * entries and records, rebuilds the tree and selects a row; each puzzle row carries its index into
 * Entries, and Selected turns the current row back into an entry through that index. The buttons
 * act on that selection: Open passes it on, Next unsolved uses it as the starting point of its
 * search, and both are disabled while a level row or nothing is current. Continue is separate and
 * depends only on the function given to OfferContinue.
 */
#include "ui/collection_dialog.h"

#include "ui/window_rules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Indexed by level minus 1, so level 3 shows "3 hard". NextBtnClick puts the same text in its
// message.
const char *const kLevelNames[] = {"1 easy", "2 medium", "3 hard", "4 expert"};
constexpr int kEntryRole = Qt::UserRole; // an item's index into Entries; -1 on a level
constexpr int kColumns = 5;              // puzzle, size, circles, state, best time

// The file's name without ".kvz"; those of the first set, which lie in the
// folder itself and not in a folder of their level, say so.
QString ShownName(const std::string &file)
{
    // The path is one of the index, relative to the puzzles' folder: "hard/a.kvz" shows as "a",
    // while "a.kvz", having no slash, shows as "a (first set)".
    const QString path = QString::fromStdString(file);
    const QString name = path.section('/', -1).remove(".kvz");
    return path.contains('/') ? name : name + " (first set)";
}

} // namespace

TCollectionForm::TCollectionForm(QWidget *parent, std::function<void(const TCollectionEntry &)> open)
    : QDialog(parent), OpenEntry(std::move(open))
{
    setWindowTitle("Puzzle Collection");
    setWindowModality(Qt::WindowModal);
    Note = new QLabel(this);
    Note->setWordWrap(true);
    List = new QTreeWidget(this);
    List->setAccessibleName("Puzzles");
    List->setHeaderLabels({"Puzzle", "Size", "Circles", "State", tr("Best")});
    List->setRootIsDecorated(true);
    List->setUniformRowHeights(true);
    OpenBtn = new QPushButton("Open", this);
    OpenBtn->setDefault(true);
    NextBtn = new QPushButton("Next unsolved", this);
    ContinueBtn = new QPushButton(tr("Continue"), this);
    ContinueBtn->setToolTip(tr("The last puzzle played, as you left it"));
    ContinueBtn->hide();
    CloseBtn = new QPushButton("Close", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NextBtn);
    buttons->addWidget(ContinueBtn);
    buttons->addStretch(1);
    buttons->addWidget(OpenBtn);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Note);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
    // As large as the list wants, within most of the screen (a scaled one
    // has few units to give).
    const QScreen *shown = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = shown ? shown->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The layout is complete by now, so minimumSizeHint covers all the widgets; asking before they
    // were added would give too small a minimum.
    const TWindowSize size = FittedDialogSize({520, 560}, {minimumSizeHint().width(), minimumSizeHint().height()},
                                              {area.width(), area.height()});
    resize(size.Width, size.Height);

    connect(OpenBtn, &QPushButton::clicked, this, &TCollectionForm::OpenBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TCollectionForm::NextBtnClick);
    connect(ContinueBtn, &QPushButton::clicked, this, &TCollectionForm::ContinueBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Activation also reaches level rows. Their index is -1, so they are left to the tree's own
    // handling and open nothing.
    connect(List, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, kEntryRole).toInt() >= 0)
            OpenBtnClick();
    });
    // Keeps Open and Next unsolved in step with the selection, whether the user or Fill moves it.
    connect(List, &QTreeWidget::currentItemChanged, this, &TCollectionForm::UpdateButtons);
}

void TCollectionForm::Fill(const std::vector<TCollectionEntry> &entries,
                           const std::map<std::string, TPlayerRecord> &records, const std::string &current,
                           const std::string &note)
{
    // The indexes stored in the rows refer to this copy, so Entries and the tree have to be
    // replaced together.
    Entries = entries;
    Records = records;
    Note->setText(QString::fromStdString(note));
    Note->setVisible(!note.empty());
    List->clear();
    // A level without entries keeps its null pointer and gets no row. Every entry's Level must lie
    // in 1 to 4, as ReadCollectionIndex ensures, because Level - 1 indexes these arrays unchecked.
    QTreeWidgetItem *levels[4] = {};
    int solved[4] = {}, total[4] = {};
    for (const TCollectionEntry &entry : Entries)
        if (!levels[entry.Level - 1])
            levels[entry.Level - 1] = new QTreeWidgetItem({kLevelNames[entry.Level - 1]});
    for (QTreeWidgetItem *level : levels)
        if (level) {
            level->setData(0, kEntryRole, -1);
            List->addTopLevelItem(level); // easy first, whatever the index's order
        }
    // First the rows of the levels, then those of the puzzles: with the index in the order 3, 1, 3
    // the tree shows "1 easy" with one puzzle, then "3 hard" with two.
    QTreeWidgetItem *selected = nullptr;
    for (size_t i = 0; i < Entries.size(); ++i) {
        const TCollectionEntry &entry = Entries[i];
        const int level = entry.Level - 1;
        const auto record = Records.find(entry.File);
        // Null stands for a puzzle without a record; the state and time functions below take it in
        // place of a record.
        const TPlayerRecord *played = record == Records.end() ? nullptr : &record->second;
        auto *item = new QTreeWidgetItem(
            levels[level], {ShownName(entry.File),
                            QString("%1 x %2").arg(entry.Rows).arg(entry.Cols), QString::number(entry.Circles),
                            QString::fromStdString(StateText(played)), QString::fromStdString(BestTimeText(played))});
        item->setData(0, kEntryRole, static_cast<int>(i));
        item->setToolTip(0, QString::fromStdString(entry.File));
        item->setTextAlignment(2, Qt::AlignRight);
        item->setTextAlignment(4, Qt::AlignRight);
        if (PuzzleState(played) == psSolvedWithHelp)
            item->setToolTip(3, tr("Finished with hints or reveals: no best time until it is solved without them"));
        ++total[level];
        solved[level] += PuzzleState(played) == psSolved; // a finish with help is no fair solve
        if (entry.File == current)
            selected = item;
    }
    // The counts are complete only after the loop above. With ten puzzles, three solved fairly and
    // one with help, the level reads "3 of 10 solved".
    for (int level = 0; level < 4; ++level)
        if (levels[level])
            levels[level]->setText(3, QString("%1 of %2 solved").arg(solved[level]).arg(total[level]));
    // When the current file is not in the list, the first puzzle of the easiest level present is
    // taken. A level row exists only because some entry needed it, so it has a child.
    if (!selected && List->topLevelItemCount() > 0)
        selected = List->topLevelItem(0)->child(0);
    if (selected) {
        // A selected item is always a puzzle, never a level, so it has a parent; without expanding
        // that, the selected row would stay folded away.
        selected->parent()->setExpanded(true);
        List->setCurrentItem(selected);
    }
    // The name column takes the width left over, and the others are fitted to their contents,
    // which is why this follows the filling.
    List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < kColumns; ++column)
        List->resizeColumnToContents(column);
    // An empty list selects nothing and need not signal a change, so the buttons are set here as
    // well.
    UpdateButtons();
}

std::optional<TCollectionEntry> TCollectionForm::Selected() const
{
    const QTreeWidgetItem *item = List->currentItem();
    const int index = item ? item->data(0, kEntryRole).toInt() : -1;
    if (index < 0 || index >= static_cast<int>(Entries.size()))
        return std::nullopt;
    // Returned as a copy, so a caller's entry stays valid even if its callback fills the form
    // again.
    return Entries[static_cast<size_t>(index)];
}

void TCollectionForm::UpdateButtons()
{
    const bool any = Selected().has_value();
    OpenBtn->setEnabled(any);
    NextBtn->setEnabled(any);
}

void TCollectionForm::OpenBtnClick()
{
    // The form hides before the callback runs, so it no longer covers the main window while the
    // puzzle opens.
    if (const auto entry = Selected()) {
        hide();
        OpenEntry(*entry);
    }
}

void TCollectionForm::OfferContinue(std::function<void()> resume)
{
    Resume = std::move(resume);
    // An empty function converts to false, so passing none hides the button again.
    ContinueBtn->setVisible(static_cast<bool>(Resume));
}

void TCollectionForm::ContinueBtnClick()
{
    if (!Resume)
        return;
    hide();
    Resume();
}

void TCollectionForm::NextBtnClick()
{
    const auto entry = Selected();
    if (!entry)
        return;
    // Searches with the records of the last Fill. Without a result the form stays open and the
    // message takes the place of the note, shown even if Fill had hidden it.
    if (const auto next = NextUnsolved(Entries, entry->File, Records)) {
        hide();
        OpenEntry(*next);
    } else {
        Note->setText(QString("Every puzzle of level %1 is solved.").arg(kLevelNames[entry->Level - 1]));
        Note->show();
    }
}
