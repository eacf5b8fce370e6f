#pragma once

#include "game/game.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The game's answers to Hint and Check in the player's language. The game
// layer words them in English for every front end (kelvo-cli prints them as
// they stand); the window words them again here from the same answer, one
// translatable sentence at a time, so that without a translation they read
// exactly as the game's own.
class THintText {
    Q_DECLARE_TR_FUNCTIONS(THintText)

public:
    // The sentence under the board for an answer of Hint (`check` false) or Check.
    static QString Answer(const THint &hint, bool check);
    // The sentence for a side that Hint revealed.
    static QString Revealed(const TRevealedSide &side);
    // Why a step follows.
    static QString Reason(const TStep &step);
    // What makes a board impossible to finish.
    static QString Conflict(const TConflict &conflict);
    // A side as the hints name it: "the side to the right of row 2, column 3".
    static QString SideWords(const TStep &step);

private:
    static QString Place(int row, int col);
    // Sentences one after another: a blank between them in English, none in Japanese.
    static QString Joined(const QStringList &sentences);
    static QString Toward(TSide side);
    static QString Straight(TSide side);
    static QString ClosedBecause(const TStep &step);
    static QString DeepTrial(const TStep &step);
    static QString LineStep(const THint &hint);
    static QString Mistakes(const THint &hint);
    static QString Step(const THint &hint);
};
