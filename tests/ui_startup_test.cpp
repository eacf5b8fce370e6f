/*
 * Checks how the game behaves when started where it may find no window system. The first three
 * tests call the decision functions with plain strings and arguments, so they need no display. The
 * last one runs the built game as a child process in a prepared environment and judges it only by
 * its exit and its output.
 */
#include "ui/startup.h"

#include "qt/qt_messages.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(Startup, DisplayProblemByPlatformAndEnvironment)
{
    // A named platform counts only its own kind of display: "xcb" with just wayland-0 is a
    // problem. Options after a colon do not change this, so "xcb:nomitshm" is still judged as xcb.
    struct Case { const char *Platform, *Display, *Wayland; bool Problem; };
    const Case cases[] = {
        {"", "", "", true},
        {"", ":0", "", false},
        {"", "", "wayland-0", false},
        {"xcb", "", "wayland-0", true},
        {"xcb", ":1", "", false},
        {"xcb:nomitshm", "", "", true},
        {"wayland", ":0", "", true},
        {"wayland;xcb", ":0", "", false}, // can fall back to X
        {"offscreen", "", "", false},
        {"vnc:size=800x600", "", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!DisplayProblem(c.Platform, c.Display, c.Wayland).empty(), c.Problem)
            << c.Platform << " DISPLAY=" << c.Display << " WAYLAND_DISPLAY=" << c.Wayland;
}

TEST(Startup, PlatformArgumentOverridesTheEnvironment)
{
    const char *withArgument[] = {"kelvo", "a.kvz", "-platform", "offscreen"};
    EXPECT_EQ(ChosenPlatform("xcb", 4, withArgument), "offscreen");
    // No value follows the switch and the array ends with it, so the environment's "xcb" must
    // stand.
    const char *dangling[] = {"kelvo", "-platform"};
    EXPECT_EQ(ChosenPlatform("xcb", 2, dangling), "xcb");
    const char *none[] = {"kelvo", "a.kvz"};
    EXPECT_EQ(ChosenPlatform("", 2, none), "");
}

TEST(Startup, OnlyCriticalAndFatalQtMessagesShow)
{
    EXPECT_TRUE(IsQuietQtMessage(QtDebugMsg));
    EXPECT_TRUE(IsQuietQtMessage(QtInfoMsg));
    EXPECT_TRUE(IsQuietQtMessage(QtWarningMsg));
    EXPECT_FALSE(IsQuietQtMessage(QtCriticalMsg));
    EXPECT_FALSE(IsQuietQtMessage(QtFatalMsg));
}

// The game itself, started where no window can open: one line that names
// the problem and the way out, and a failure code instead of Qt's abort.
TEST(Startup, GameWithoutDisplaySaysWhatToDo)
{
    struct Case { const char *Platform, *Display; };
    const Case cases[] = {
        {nullptr, nullptr},  // nothing set at all
        {"xcb", ":2147"},    // a display that no server serves
    };
    for (const Case &c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child's environment starts as a copy of the test's own, so a working display there
        // would otherwise reach the game.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            env.remove(name);
        if (c.Platform)
            env.insert("QT_QPA_PLATFORM", c.Platform);
        if (c.Display)
            env.insert("DISPLAY", c.Display);
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(KELVO_GAME_PATH, {});
        ASSERT_TRUE(game.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(game.readAllStandardError());
        // An abort would be reported as CrashExit, and its exit code would mean nothing.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(game.exitCode(), kNoDisplayExitCode) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("DISPLAY") && err.contains("xvfb-run")) << err.toStdString();
        // Qt's own message about a failed platform plugin suggests reinstalling the application,
        // so this word would show that it got through.
        EXPECT_FALSE(err.contains("Reinstalling")) << err.toStdString();
        EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
    }
}

} // namespace
