#pragma once

#include <QString>
#include <QStringList>
#include <string>

// Command-line arguments are bytes; file names among them need not be
// UTF-8. Each byte that is not part of valid UTF-8 is carried in the QString
// as a lone surrogate (U+DC80 + byte), so that any argument survives the
// trip through the option parser and turns back into the very same bytes.
QString ArgumentText(const char *bytes);
QStringList ArgumentsOf(int argc, char **argv);

// The bytes of a file name taken from ArgumentsOf.
std::string FileNameBytes(const QString &argument);

// A text holding arguments, made safe for a terminal: control characters
// and bytes that are not UTF-8 are shown as escapes such as \x1b or \xff.
QString PrintableArgument(const QString &text);

// Whether `argument` names an existing folder.
bool IsFolder(const QString &argument);
// Whether the folder that a file named by `argument` would go into exists.
bool FolderExists(const QString &argument);
