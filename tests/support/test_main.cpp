#include "qt/qt_messages.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

// The offscreen platform's own screen is 800 x 600; window tests run on the
// 1280 x 1024 screen that the game is laid out for, or on the one that
// KELVO_TEST_SCREEN names ("1024x768").
QByteArray ScreenConfig()
{
    int width = 1280, height = 1024;
    const QList<QByteArray> asked = qgetenv("KELVO_TEST_SCREEN").split('x');
    if (asked.size() == 2 && asked[0].toInt() > 0 && asked[1].toInt() > 0) {
        width = asked[0].toInt();
        height = asked[1].toInt();
    }
    return QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
        "logicalDpi": 96, "logicalBaseDpi": 96}]})")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryFile screenConfig;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QByteArray platformArg = "offscreen";
        if (screenConfig.open() && screenConfig.write(ScreenConfig()) > 0 && screenConfig.flush())
            platformArg += ":configfile=" + screenConfig.fileName().toLocal8Bit();
        qputenv("QT_QPA_PLATFORM", platformArg);
    }
    InstallQuietQtMessages();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
