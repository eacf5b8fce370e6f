#include "model/puzzle.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char *kKindLine = "Kind=Black & White";
// Larger boards neither fit on a screen nor come from this program.
constexpr int kMaxSize = 100;

bool StartsWith(const std::string &line, const std::string &prefix)
{
    return line.compare(0, prefix.size(), prefix) == 0;
}

// A puzzle file's contents, read and checked before the puzzle changes.
struct TPuzzleText {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::vector<TCircleKind>> Circles;
    std::optional<TIntGrid> Solution;
    std::optional<TIntGrid> Progress;
};

// Reads the lines of a puzzle file in order into a TPuzzleText. A
// conversion error that it lets through arose on line Line() (0-based).
class TPuzzleReader {
public:
    explicit TPuzzleReader(const TStrings &lines) : Lines(lines) {}

    // The file's contents, or nothing when the lines are no puzzle file.
    std::optional<TPuzzleText> Read()
    {
        TPuzzleText text;
        if (Take(0) != "[BASIC]" || !StartsWith(Take(1), "Rows="))
            return std::nullopt;
        text.Rows = StrToInt(Lines.Strings(1).substr(5));
        if (!StartsWith(Take(2), "Columns="))
            return std::nullopt;
        text.Cols = StrToInt(Lines.Strings(2).substr(8));
        if (text.Rows < 1 || text.Rows > kMaxSize || text.Cols < 1 || text.Cols > kMaxSize)
            return std::nullopt;
        if (Lines.Strings(3) != kKindLine || Lines.Strings(4) != "[CONDITIONS]")
            return std::nullopt;
        if (!ReadCircles(text))
            return std::nullopt;
        int next = 5 + text.Rows;
        text.Solution = ReadSection("[SOLUTION]", text, next);
        text.Progress = ReadSection("[PROGRESS]", text, next);
        if (Lines.Strings(next) != "[END]")
            return std::nullopt;
        return text;
    }

    int Line() const { return At; }

private:
    // The line `index`, now the one being read.
    const std::string &Take(int index)
    {
        At = index;
        return Lines.Strings(index);
    }

    // One line a row from line 5 on: '-' for no circle, else the kind's
    // number. False on any other kind.
    bool ReadCircles(TPuzzleText &text)
    {
        text.Circles.assign(text.Rows, std::vector<TCircleKind>(text.Cols, ckNone));
        for (int r = 0; r < text.Rows; ++r) {
            const std::string &line = Take(5 + r);
            for (int c = 0; c < text.Cols; ++c) {
                const char ch = CharAt(line, c + 1);
                if (ch == '-')
                    continue;
                const int value = StrToInt(std::string(1, ch));
                if (value != ckBlack && value != ckWhite)
                    return false;
                text.Circles[r][c] = static_cast<TCircleKind>(value);
            }
        }
        return true;
    }

    // The grid of one digit a cell under the header `name` when line `next`
    // is that header, and `next` moved past it; nothing otherwise.
    std::optional<TIntGrid> ReadSection(const char *name, const TPuzzleText &text, int &next)
    {
        if (Lines.Strings(next) != name)
            return std::nullopt;
        TIntGrid grid(text.Rows, std::vector<std::int32_t>(text.Cols, 0));
        for (int r = 0; r < text.Rows; ++r) {
            const std::string &line = Take(next + 1 + r);
            for (int c = 0; c < text.Cols; ++c)
                grid[r][c] = StrToInt(std::string(1, CharAt(line, c + 1)));
        }
        next += 1 + text.Rows;
        return grid;
    }

    const TStrings &Lines;
    int At = 0;
};

std::string DigitsRow(const std::vector<std::int32_t> &row)
{
    std::string line;
    for (std::int32_t value : row)
        line += std::to_string(value);
    return line;
}

} // namespace

// Everything is checked and converted before the puzzle changes, so a
// rejected or malformed file leaves the board exactly as it was.
bool TPuzzle::ReadFromLines(const TStrings &lines)
{
    TPuzzleReader reader(lines);
    std::optional<TPuzzleText> text;
    try {
        text = reader.Read();
    } catch (EPlatformError &error) {
        error.SetLine(reader.Line() + 1);
        throw;
    }
    if (!text)
        return false;

    SetSize(text->Rows, text->Cols);
    SetKindUnknown(0);
    for (int r = 0; r < text->Rows; ++r)
        for (int c = 0; c < text->Cols; ++c)
            Cell(r, c).SetCircle(text->Circles[r][c]);
    SetHasSolution(text->Solution.has_value());
    if (text->Solution)
        Solution = std::move(*text->Solution);
    if (text->Progress) {
        Progress = std::move(*text->Progress);
        LoadProgress();
    }
    SaveProgress();
    SetMode(pmPlay);
    return true;
}

void TPuzzle::WriteToLines(TStrings &lines, bool withProgress)
{
    lines.Clear();
    lines.Add("[BASIC]");
    lines.Add("Rows=" + std::to_string(Rows));
    lines.Add("Columns=" + std::to_string(Cols));
    lines.Add(kKindLine);
    lines.Add("[CONDITIONS]");
    for (int r = 0; r < Rows; ++r) {
        std::string line;
        for (int c = 0; c < Cols; ++c) {
            const TCircleKind circle = Cell(r, c).GetCircle();
            line += circle == ckNone ? std::string("-") : std::to_string(static_cast<int>(circle));
        }
        lines.Add(line);
    }
    if (HasSolution) {
        lines.Add("[SOLUTION]");
        for (const auto &row : Solution)
            lines.Add(DigitsRow(row));
    }
    if (withProgress) {
        lines.Add("[PROGRESS]");
        // The progress written is the board as it stands now, not whatever
        // an earlier Copy left in the snapshot.
        SaveProgress();
        for (const auto &row : Progress)
            lines.Add(DigitsRow(row));
    }
    lines.Add("[END]");
}
