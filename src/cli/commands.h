#pragma once

#include <QStringList>

// One command of the program. Each command parses its own options, so that
// `kelvo-cli COMMAND --help` describes exactly that command.
struct TCommand {
    const char *Name;
    const char *Syntax;  // its arguments, as shown in the usage line
    const char *Summary;     // a few words for the program's help page
    const char *Description; // the head of the command's own help page
    int (*Run)(const TCommand &self, const QStringList &args);
};

int RunCheck(const TCommand &self, const QStringList &args);
int RunSolve(const TCommand &self, const QStringList &args);
int RunGenerate(const TCommand &self, const QStringList &args);
int RunRender(const TCommand &self, const QStringList &args);
int RunCount(const TCommand &self, const QStringList &args);
int RunHint(const TCommand &self, const QStringList &args);
int RunExplain(const TCommand &self, const QStringList &args);
