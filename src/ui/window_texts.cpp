#include "ui/window_texts.h"

#include "game/game.h"

QString LevelWord(TLevel level)
{
    switch (level) {
    case lvEasy: return TWindowTexts::tr("easy");
    case lvMedium: return TWindowTexts::tr("medium");
    case lvHard: return TWindowTexts::tr("hard");
    case lvExpert: return TWindowTexts::tr("expert");
    default: return QString::fromLatin1(LevelName(level));
    }
}

QString LevelTitle(TLevel level)
{
    switch (level) {
    case lvEasy: return TWindowTexts::tr("Easy");
    case lvMedium: return TWindowTexts::tr("Medium");
    case lvHard: return TWindowTexts::tr("Hard");
    case lvExpert: return TWindowTexts::tr("Expert");
    default: return LevelWord(level);
    }
}

QString LevelChoice(TLevel level)
{
    return QString::number(static_cast<int>(level)) + u' ' + LevelWord(level);
}

QString PlayerStateText(const TPlayerRecord *record)
{
    switch (PuzzleState(record)) {
    case psSolved: return TWindowTexts::tr("Solved %1").arg(QString::fromStdString(record->SolvedOn));
    case psSolvedWithHelp: return TWindowTexts::tr("Solved with help %1").arg(QString::fromStdString(record->SolvedOn));
    case psInProgress: return TWindowTexts::tr("In progress");
    default: return TWindowTexts::tr("Not started");
    }
}
