#include "ui/window_rules.h"

#include "platform/printable.h"
#include "ui/window_texts.h"

#include <algorithm>

TWindowSize GrownWindowSize(TWindowSize window, int fieldWidth, int fieldHeight)
{
    if (window.Width < fieldWidth + 50)
        window.Width = fieldWidth + 50;
    if (window.Height < fieldHeight + 110)
        window.Height = fieldHeight + 110;
    return window;
}

TWindowPos CenteredWindowPos(TWindowSize screen, TWindowSize window)
{
    return {screen.Width / 2 - window.Width / 2, screen.Height / 2 - window.Height / 2};
}

TFrameMargins SaneMargins(TFrameMargins reported)
{
    return {std::max(reported.Left, 0), std::max(reported.Top, 0), std::max(reported.Right, 0),
            std::max(reported.Bottom, 0)};
}

TWindowSize OuterSizeOf(TWindowSize client, TFrameMargins margins)
{
    return {client.Width + margins.Left + margins.Right, client.Height + margins.Top + margins.Bottom};
}

TWindowSize ClientSizeOf(TWindowSize outer, TFrameMargins margins)
{
    return {std::max(outer.Width - margins.Left - margins.Right, 1),
            std::max(outer.Height - margins.Top - margins.Bottom, 1)};
}

TWindowSize FittedWindowSize(TWindowSize wanted, TWindowSize available)
{
    TWindowSize fitted{std::min(wanted.Width, available.Width), std::min(wanted.Height, available.Height)};
    if (fitted == available) {
        fitted.Width = std::max(fitted.Width - kUnfilledRoom, 1);
        fitted.Height = std::max(fitted.Height - kUnfilledRoom, 1);
    }
    return fitted;
}

bool ClientPlacesWindows(const std::string &platformName)
{
    return platformName.rfind("wayland", 0) != 0;
}

TWindowRect UsableArea(TWindowRect available, TWindowRect screen, bool clientPlaces)
{
    if (clientPlaces || available != screen)
        return available;
    available.Height = std::max(available.Height - kPanelRoom, 1);
    return available;
}

static int KeptInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

TWindowPos KeptInside(TWindowPos pos, TWindowSize size, TWindowRect available)
{
    return {KeptInside(pos.Left, size.Width, available.Left, available.Width),
            KeptInside(pos.Top, size.Height, available.Top, available.Height)};
}

std::optional<TWindowPos> PlacementCorrection(TWindowPos actual, std::optional<TWindowPos> requested,
                                              TWindowSize size, TWindowRect available)
{
    const TWindowPos target = KeptInside(requested.value_or(actual), size, available);
    if (target == actual)
        return std::nullopt;
    return target;
}

int StatusPanelWidth(int leastWidth, int longestTextWidth, int padding)
{
    return std::max(leastWidth, longestTextWidth + padding);
}

TWindowPos BoardOrigin(TWindowSize window, int fieldWidth, int fieldHeight)
{
    return {(window.Width - fieldWidth) / 2 - 4, (window.Height - fieldHeight) / 2 - 32};
}

TWindowSize BoardExtent(TWindowPos origin, int fieldWidth, int fieldHeight)
{
    constexpr int kFrame = 2; // the black frame round the cells
    return {std::max(origin.Left + fieldWidth + kFrame, 0), std::max(origin.Top + fieldHeight + kFrame, 0)};
}

TWindowPos DialogPos(TWindowPos mainPos, TWindowSize mainSize)
{
    return {mainPos.Left + mainSize.Width / 2 - 63, mainPos.Top + mainSize.Height / 2 - 29};
}

TWindowPos PopupPos(TWindowPos mainPos, int x, int y)
{
    return {mainPos.Left + x + 3, mainPos.Top + y + 42};
}

std::string SizeText(int rows, int cols)
{
    return std::to_string(rows) + "x" + std::to_string(cols);
}

std::string ModeText(TPuzzleMode mode)
{
    return (mode == pmEdit ? TWindowTexts::tr("Edit", "mode") : TWindowTexts::tr("Play", "mode")).toStdString();
}

std::string SolutionText(bool hasSolution)
{
    return (hasSolution ? TWindowTexts::tr("Solution") : TWindowTexts::tr("No solution")).toStdString();
}

std::string EditPlayCaption(TPuzzleMode mode)
{
    return (mode == pmEdit ? TWindowTexts::tr("Play", "command") : TWindowTexts::tr("Edit", "command")).toStdString();
}

TWindowSize FittedDialogSize(TWindowSize wanted, TWindowSize least, TWindowSize available)
{
    auto fitted = [](int want, int leastOne, int room) { return std::max(std::min(want, room * 9 / 10), leastOne); };
    return {fitted(wanted.Width, least.Width, available.Width), fitted(wanted.Height, least.Height, available.Height)};
}

std::string FilePart(const std::string &path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string KindText()
{
    return TWindowTexts::tr("Black & White").toStdString();
}

std::string CaptionText(const std::string &fileName)
{
    return KindText() + " - " + FilePart(fileName);
}

TMenuStates MenuStates(TPuzzleMode mode, bool hasSolution)
{
    const bool play = mode == pmPlay;
    return {play, play, play, hasSolution};
}

std::string ErrorBoxText(const std::string &message)
{
    if (!message.empty() && message.back() == '.')
        return message;
    return message + ".";
}

std::string NotAPuzzleText(const std::string &fileName)
{
    return TWindowTexts::tr("\"%1\" is not a Kelvo puzzle.").arg(QString::fromStdString(PrintableText(fileName))).toStdString();
}

std::string FieldPlaceText(const std::string &fileName, int line)
{
    return TWindowTexts::tr("In \"%1\", line %2.")
        .arg(QString::fromStdString(PrintableText(fileName)), QString::number(line))
        .toStdString();
}
