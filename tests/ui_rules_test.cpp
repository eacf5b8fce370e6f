#include "ui/input_codes.h"
#include "ui/panel_place.h"
#include "ui/qt_dialogs.h"
#include "ui/window_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WindowRules, WindowGrowsToFitBoardButNeverShrinks)
{
    struct Case { TWindowSize Window; int Fw, Fh; TWindowSize Expected; };
    const Case cases[] = {
        {{203, 183}, 180, 180, {230, 290}},   // start-up: 6 x 6 at scale 3
        {{230, 290}, 120, 120, {230, 290}},   // zoomed out: stays
        {{230, 290}, 3000, 600, {3050, 710}}, // 30 columns at scale 10, beyond any screen
        {{400, 100}, 100, 300, {400, 410}},   // only the short side grows
        {{150, 210}, 100, 100, {150, 210}},   // exactly fitting
    };
    for (const Case &c : cases)
        EXPECT_EQ(GrownWindowSize(c.Window, c.Fw, c.Fh), c.Expected) << c.Fw << "x" << c.Fh;
}

TEST(WindowRules, PositionsTruncateEachHalfBeforeSubtracting)
{
    EXPECT_EQ(CenteredWindowPos({1024, 768}, {203, 183}), (TWindowPos{512 - 101, 384 - 91}));
    EXPECT_EQ(CenteredWindowPos({1025, 769}, {231, 291}), (TWindowPos{512 - 115, 384 - 145}));
    // Larger than the screen: the window starts off its left and top edges.
    EXPECT_EQ(CenteredWindowPos({800, 600}, {3050, 710}), (TWindowPos{400 - 1525, 300 - 355}));

    EXPECT_EQ(BoardOrigin({230, 290}, 180, 180), (TWindowPos{21, 23}));
    EXPECT_EQ(BoardOrigin({231, 291}, 180, 180), (TWindowPos{21, 23}));
    // A board larger than the window (maximised): the halves truncate toward zero.
    EXPECT_EQ(BoardOrigin({100, 100}, 181, 183), (TWindowPos{-40 - 4, -41 - 32}));

    EXPECT_EQ(DialogPos({100, 50}, {231, 291}), (TWindowPos{100 + 115 - 63, 50 + 145 - 29}));
    EXPECT_EQ(PopupPos({100, 50}, 7, 9), (TWindowPos{110, 101}));
}

TEST(WindowRules, FrameMarginsNeverMakeTheFrameSmallerThanTheClient)
{
    // A manager still starting reports nonsense: negative sides count as none.
    EXPECT_EQ(SaneMargins({-115, -160, 3, -4}), (TFrameMargins{0, 0, 3, 0}));
    const TFrameMargins openbox{1, 24, 1, 4};
    EXPECT_EQ(OuterSizeOf({228, 262}, openbox), (TWindowSize{230, 290}));
    EXPECT_EQ(ClientSizeOf({230, 290}, openbox), (TWindowSize{228, 262}));
    EXPECT_EQ(ClientSizeOf({1, 1}, openbox), (TWindowSize{1, 1})) << "never an empty client";
}

TEST(WindowRules, WindowFitsAndStaysInsideTheAvailableArea)
{
    const TWindowSize screen{1280, 1024};
    EXPECT_EQ(FittedWindowSize({950, 1010}, screen), (TWindowSize{950, 1010}));
    EXPECT_EQ(FittedWindowSize({3050, 710}, screen), (TWindowSize{1280, 710}));
    // Never the whole area: a GNOME manager would make such a window full screen.
    EXPECT_EQ(FittedWindowSize({3050, 3110}, screen), (TWindowSize{1280 - 32, 1024 - 32}));
    EXPECT_EQ(FittedWindowSize({1280, 1024}, screen), (TWindowSize{1248, 992}));
    EXPECT_EQ(FittedWindowSize({1280, 1023}, screen), (TWindowSize{1280, 1023}));

    struct Case { TWindowPos Pos; TWindowSize Size; TWindowRect Area; TWindowPos Expected; };
    const Case cases[] = {
        {{525, 367}, {950, 1010}, {0, 0, 1280, 1024}, {330, 14}},   // grown past right and bottom
        {{525, 367}, {230, 290}, {0, 0, 1280, 1024}, {525, 367}},   // inside: unchanged
        {{-20, -5}, {230, 290}, {0, 0, 1280, 1024}, {0, 0}},        // past left and top
        {{100, 100}, {1400, 1100}, {0, 0, 1280, 1024}, {0, 0}},     // too large: top-left inside
        {{0, 0}, {230, 290}, {50, 30, 1230, 994}, {50, 30}},        // panels at the left and top
        {{1200, 900}, {230, 290}, {0, 0, 1280, 1000}, {1050, 710}}, // panel at the bottom
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeptInside(c.Pos, c.Size, c.Area), c.Expected) << c.Pos.Left << "," << c.Pos.Top;
}

TEST(WindowRules, WaylandLeavesRoomForAPanelThatItDoesNotReport)
{
    EXPECT_FALSE(ClientPlacesWindows("wayland"));
    EXPECT_FALSE(ClientPlacesWindows("wayland-egl"));
    EXPECT_TRUE(ClientPlacesWindows("xcb"));
    EXPECT_TRUE(ClientPlacesWindows("offscreen"));

    const TWindowRect screen{0, 0, 1280, 1024}, withPanel{0, 32, 1280, 992};
    EXPECT_EQ(UsableArea(screen, screen, false), (TWindowRect{0, 0, 1280, 1024 - kPanelRoom}));
    EXPECT_EQ(UsableArea(withPanel, screen, false), withPanel) << "a reported panel is room enough";
    EXPECT_EQ(UsableArea(screen, screen, true), screen) << "X11 reports its panels";
}

TEST(WindowRules, PlacementGoesBackToTheAskedPlaceAndStaysInside)
{
    const TWindowRect screen{0, 0, 1280, 1024};
    const TWindowSize size{230, 290};
    struct Case { TWindowPos Actual; std::optional<TWindowPos> Requested; std::optional<TWindowPos> Expected; };
    const Case cases[] = {
        {{524, 347}, TWindowPos{524, 347}, std::nullopt}, // shown where asked
        {{-1, -20}, TWindowPos{524, 347}, TWindowPos{524, 347}}, // a starting manager put it in the corner
        {{-1, -20}, std::nullopt, TWindowPos{0, 0}},              // nothing asked: only kept inside
        {{1100, 900}, std::nullopt, TWindowPos{1050, 734}},
        {{300, 200}, std::nullopt, std::nullopt},              // the player's place stays
        {{300, 200}, TWindowPos{1200, -5}, TWindowPos{1050, 0}}, // an asked place is kept inside too
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlacementCorrection(c.Actual, c.Requested, size, screen), c.Expected)
            << c.Actual.Left << "," << c.Actual.Top;
}

// The narrowest panel that keeps its least width and holds the text with
// its padding.
TEST(WindowRules, StatusPanelIsTheNarrowestThatHoldsItsText)
{
    for (int least : {0, 35, 50})
        for (int text = 0; text <= 80; ++text)
            for (int padding : {0, 6}) {
                const int width = StatusPanelWidth(least, text, padding);
                EXPECT_GE(width, least);
                EXPECT_GE(width, text + padding);
                EXPECT_TRUE(width == least || width == text + padding) << least << " " << text << " " << padding;
            }
}

// Over many sizes: the window is centred on the screen and the dialogs on
// the window, to within the pixel that an odd difference leaves over.
TEST(WindowRules, CentringLeavesEqualMarginsToWithinAPixel)
{
    for (int screen : {600, 767, 768, 1024, 1281})
        for (int window = 100; window <= 1400; window += 37) {
            const TWindowPos pos = CenteredWindowPos({screen, screen}, {window, window});
            const int before = pos.Left, after = screen - (pos.Left + window);
            EXPECT_LE(std::abs(after - before), 1) << screen << " " << window;
            EXPECT_EQ(pos.Left, pos.Top);
        }
    // Both dialogs are as large as the New Puzzle dialog: its centre falls on
    // the window's, whatever the window's place and size.
    const TWindowPos first = DialogPos({0, 0}, {0, 0});
    const TWindowSize dialog{-2 * first.Left, -2 * first.Top};
    for (const TWindowPos mainPos : {TWindowPos{0, 0}, TWindowPos{100, 50}, TWindowPos{-40, 900}})
        for (int width = 200; width <= 1000; width += 41) {
            const TWindowSize mainSize{width, width / 2 + 100};
            const TWindowPos pos = DialogPos(mainPos, mainSize);
            EXPECT_LE(std::abs(2 * pos.Left + dialog.Width - (2 * mainPos.Left + mainSize.Width)), 1);
            EXPECT_LE(std::abs(2 * pos.Top + dialog.Height - (2 * mainPos.Top + mainSize.Height)), 1);
        }
}

// The window never shrinks, holds the board once grown, and growing again
// for the same board changes nothing.
TEST(WindowRules, GrowingIsMonotoneAndSettles)
{
    for (int window = 150; window <= 900; window += 150)
        for (int field = 0; field <= 1200; field += 60) {
            const TWindowSize start{window, window + 60};
            const TWindowSize grown = GrownWindowSize(start, field, field / 2);
            EXPECT_GE(grown.Width, start.Width);
            EXPECT_GE(grown.Height, start.Height);
            EXPECT_EQ(GrownWindowSize(grown, field, field / 2), grown);
            EXPECT_EQ(GrownWindowSize(grown, field / 2, field / 4), grown) << "a smaller board never shrinks it";
            const TWindowPos origin = BoardOrigin(grown, field, field / 2);
            EXPECT_GE(origin.Left, 0) << "the grown window holds the board";
            EXPECT_GE(origin.Top, 0);
            EXPECT_LE(origin.Left + field, grown.Width);
            EXPECT_LE(origin.Top + field / 2, grown.Height);
        }
}

TEST(WindowRules, CaptionShowsFilePartAfterEitherSeparator)
{
    struct Case { const char *FileName, *Caption; };
    const Case cases[] = {
        {"Unknown", "Black & White - Unknown"},
        {"C:\\Games\\Puzzles\\first.kvz", "Black & White - first.kvz"},
        {"/home/me/Puzzles/second.kvz", "Black & White - second.kvz"},
        {"mixed/dir\\third.kvz", "Black & White - third.kvz"},
        {"C:\\Games\\", "Black & White - "},
        {"", "Black & White - "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptionText(c.FileName), c.Caption);
}

TEST(WindowRules, StatusTextsAndMenuStates)
{
    EXPECT_EQ(SizeText(6, 6), "6x6");
    EXPECT_EQ(SizeText(10, 15), "10x15");
    EXPECT_EQ(SizeText(2, 30), "2x30");
    EXPECT_EQ(ModeText(pmPlay), "Play");
    EXPECT_EQ(ModeText(pmEdit), "Edit");
    EXPECT_EQ(EditPlayCaption(pmPlay), "Edit");
    EXPECT_EQ(EditPlayCaption(pmEdit), "Play");
    EXPECT_EQ(SolutionText(true), "Solution");
    EXPECT_EQ(SolutionText(false), "No solution");

    EXPECT_EQ(MenuStates(pmPlay, false), (TMenuStates{true, true, true, false}));
    EXPECT_EQ(MenuStates(pmPlay, true), (TMenuStates{true, true, true, true}));
    EXPECT_EQ(MenuStates(pmEdit, true), (TMenuStates{false, false, false, true}));
}

TEST(WindowRules, ErrorTextEndsInOneFullStop)
{
    EXPECT_EQ(ErrorBoxText("Range check error"), "Range check error.");
    EXPECT_EQ(ErrorBoxText("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(ErrorBoxText("Cannot open file a.kvz."), "Cannot open file a.kvz.");
}

TEST(InputCodes, QtKeysMapToThePhysicalKeysCodes)
{
    struct Case { int Key; Qt::KeyboardModifiers Modifiers; int Code; TKeyAction Action; };
    const Case cases[] = {
        {Qt::Key_Equal, Qt::NoModifier, 187, kaZoomIn},
        {Qt::Key_Plus, Qt::ShiftModifier, 187, kaZoomIn},
        {Qt::Key_Plus, Qt::KeypadModifier, 107, kaZoomIn},
        {Qt::Key_Minus, Qt::NoModifier, 189, kaZoomOut},
        {Qt::Key_Underscore, Qt::ShiftModifier, 189, kaZoomOut},
        {Qt::Key_Minus, Qt::KeypadModifier, 109, kaZoomOut},
        {Qt::Key_Return, Qt::NoModifier, 13, kaClear},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, kaClear},
        {Qt::Key_F2, Qt::ControlModifier, 113, kaClear},
        {Qt::Key_F3, Qt::NoModifier, 0, kaNone},
        {Qt::Key_A, Qt::NoModifier, 0, kaNone},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(VirtualKeyCode(c.Key, c.Modifiers), c.Code) << std::hex << c.Key;
        EXPECT_EQ(KeyAction(c.Code), c.Action) << c.Code;
    }
}

TEST(InputCodes, ZoomStaysWithinTwoToTen)
{
    EXPECT_EQ(ZoomedScale(3, kaZoomIn), 4);
    EXPECT_EQ(ZoomedScale(10, kaZoomIn), 10);
    EXPECT_EQ(ZoomedScale(3, kaZoomOut), 2);
    EXPECT_EQ(ZoomedScale(2, kaZoomOut), 2);
    EXPECT_EQ(ZoomedScale(5, kaClear), 5);
}

TEST(InputCodes, MouseButtons)
{
    EXPECT_EQ(MouseButtonOf(Qt::LeftButton), mbLeft);
    EXPECT_EQ(MouseButtonOf(Qt::RightButton), mbRight);
    EXPECT_EQ(MouseButtonOf(Qt::MiddleButton), mbMiddle);
    EXPECT_EQ(MouseButtonOf(Qt::BackButton), std::nullopt);
}

TEST(QtDialogs, FilterPairsBecomeNameFilters)
{
    EXPECT_EQ(QtNameFilters("puzzle|*.kvz|All|*.*"), (QStringList{"puzzle (*.kvz)", "All (*)"}));
}

// A view 200 high, a panel 40 high 6 from the edge: at the bottom it takes
// rows 154..194, at the top 6..46.
TEST(WindowRules, HintPanelFloatsWhereItLeavesTheKeptRowsFreeElseTakesRoom)
{
    struct Case { const char *Name; int KeptTop, KeptBottom; TPanelPlace Expected; };
    const Case cases[] = {
        {"nothing kept", 0, 0, {psBottom, false}},
        {"kept above the bottom panel", 20, 154, {psBottom, false}},
        {"kept reaches into it", 60, 155, {psTop, false}},
        {"kept below the top panel", 46, 190, {psTop, false}},
        {"kept reaches into both, upper half", 40, 155, {psBottom, true}},
        {"kept reaches into both, lower half", 45, 170, {psTop, true}},
        {"the whole view kept", 0, 200, {psBottom, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PanelPlace(200, 40, c.KeptTop, c.KeptBottom, 6), c.Expected) << c.Name;
    // A panel taller than the view can float nowhere.
    EXPECT_EQ(PanelPlace(50, 60, 0, 1, 6), (TPanelPlace{psBottom, true}));
}

} // namespace
