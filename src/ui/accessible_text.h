#pragma once

#include "model/types.h"

#include <QString>

class QObject;
class QWidget;

// A count in the player's language: `translated` is a "%n ...(s)" text
// through the translator; where none took it, the English forms.
QString Counted(const QString &translated, int count, const char *englishOne, const char *englishMany);

// What a screen reader says of the board: its size, the mode, whether a
// solution is known and how many sides hold a line.
QString BoardDescription(int rows, int cols, TPuzzleMode mode, bool hasSolution, int lines);

// What a screen reader says of the keyboard cursor's cell (rows and columns
// counted from 1): its circle, the sides toward its neighbours that hold a
// line and those crossed. `sides` is indexed by TSide.
QString CursorCellDescription(int row, int col, TCircleKind circle, const TLineState (&sides)[4]);

// Tells a screen reader that the widget's description changed (the cursor
// moved, a line came or went).
void DescriptionChanged(QWidget &widget);

// Lets the board widget (class `className`) answer a screen reader's
// question for its description with `describe()`, asked anew each time.
void DescribeWidgetsOf(const char *className, QString (*describe)(QObject &widget));

// Says `text` through the screen reader: the widget's accessible name becomes
// the text and an alert is raised for it, as for a live status line.
void Announce(QWidget &widget, const QString &text);
