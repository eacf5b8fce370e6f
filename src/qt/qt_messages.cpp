#include "qt/qt_messages.h"

#include <QString>
#include <cstdio>

namespace {

void PrintLoudMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (IsQuietQtMessage(type))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}

} // namespace

bool IsQuietQtMessage(QtMsgType type)
{
    return type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
}

void InstallQuietQtMessages()
{
    qInstallMessageHandler(PrintLoudMessages);
}
