#pragma once

#include "game/game.h"

#include <QCoreApplication>
#include <QString>

// The translation context of the window's texts that are put together
// outside a widget (status panels, captions, messages): `TWindowTexts::tr`.
class TWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(TWindowTexts)
};

// A level's name in a sentence ("easy"), as a title ("Easy"), and as the
// level lists show it ("1 easy"), in the player's language.
QString LevelWord(TLevel level);
QString LevelTitle(TLevel level);
QString LevelChoice(TLevel level);

// How far the player came with a puzzle of the collection: "Not started",
// "In progress" or "Solved 2026-12-16".
QString PlayerStateText(const TPlayerRecord *record);
