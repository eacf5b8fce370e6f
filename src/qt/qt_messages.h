#pragma once

#include <QtGlobal>

// Qt's debug, info and warning notes (such as the missing XDG_RUNTIME_DIR of
// a root shell) are noise for a player and in test logs; its critical and
// fatal messages are not.
bool IsQuietQtMessage(QtMsgType type);

// Drops the quiet messages and prints the others on standard error.
void InstallQuietQtMessages();
