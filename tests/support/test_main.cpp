#include "qt/qt_messages.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

// The offscreen platform's own screen is 800 x 600; window tests run on the
// 1280 x 1024 screen that the game is laid out for.
const char kScreenConfig[] = R"({"screens": [{"name": "screen", "x": 0, "y": 0,
    "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96}]})";

} // namespace

int main(int argc, char **argv)
{
    QTemporaryFile screenConfig;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QByteArray platformArg = "offscreen";
        if (screenConfig.open() && screenConfig.write(kScreenConfig) > 0 && screenConfig.flush())
            platformArg += ":configfile=" + screenConfig.fileName().toLocal8Bit();
        qputenv("QT_QPA_PLATFORM", platformArg);
    }
    InstallQuietQtMessages();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
