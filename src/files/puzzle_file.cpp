#include "model/puzzle.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <string>

namespace {

constexpr const char *kKindLine = "Kind=Black & White";
// Larger boards neither fit on a screen nor come from this program.
constexpr int kMaxSize = 100;

bool StartsWith(const std::string &line, const std::string &prefix)
{
    return line.compare(0, prefix.size(), prefix) == 0;
}

// Reads `rows` lines from `first` on, one digit per cell, into `grid`;
// `at` follows the line being read.
void ReadDigits(const TStrings &lines, int first, int rows, int cols, TIntGrid &grid, int &at)
{
    grid.assign(rows, std::vector<std::int32_t>(cols, 0));
    for (int r = 0; r < rows; ++r) {
        const std::string &line = lines.Strings(at = first + r);
        for (int c = 0; c < cols; ++c)
            grid[r][c] = StrToInt(std::string(1, CharAt(line, c + 1)));
    }
}

std::string DigitsRow(const std::vector<std::int32_t> &row)
{
    std::string line;
    for (std::int32_t value : row)
        line += std::to_string(value);
    return line;
}

} // namespace

bool TPuzzle::ReadFromLines(const TStrings &lines)
{
    int at = 0; // the line being read, for messages that point at it
    const auto read = [&]() -> bool {
        // Everything is checked and converted before the puzzle changes, so a
        // rejected or malformed file leaves the board exactly as it was.
        if (lines.Strings(0) != "[BASIC]")
            return false;
        const std::string &rowsLine = lines.Strings(1);
        if (!StartsWith(rowsLine, "Rows="))
            return false;
        at = 1;
        const int rows = StrToInt(rowsLine.substr(5));
        const std::string &colsLine = lines.Strings(2);
        if (!StartsWith(colsLine, "Columns="))
            return false;
        at = 2;
        const int cols = StrToInt(colsLine.substr(8));
        if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize)
            return false;
        if (lines.Strings(3) != kKindLine || lines.Strings(4) != "[CONDITIONS]")
            return false;

        std::vector<std::vector<TCircleKind>> circles(rows, std::vector<TCircleKind>(cols, ckNone));
        for (int r = 0; r < rows; ++r) {
            const std::string &line = lines.Strings(at = 5 + r);
            for (int c = 0; c < cols; ++c) {
                const char ch = CharAt(line, c + 1);
                if (ch == '-')
                    continue;
                const int value = StrToInt(std::string(1, ch));
                if (value != ckBlack && value != ckWhite)
                    return false;
                circles[r][c] = static_cast<TCircleKind>(value);
            }
        }

        int n = 5 + rows;
        TIntGrid solution, progress;
        const bool hasSolution = lines.Strings(n) == "[SOLUTION]";
        if (hasSolution) {
            ReadDigits(lines, n + 1, rows, cols, solution, at);
            n += 1 + rows;
        }
        const bool hasProgress = lines.Strings(n) == "[PROGRESS]";
        if (hasProgress) {
            ReadDigits(lines, n + 1, rows, cols, progress, at);
            n += 1 + rows;
        }
        if (lines.Strings(n) != "[END]")
            return false;

        SetSize(rows, cols);
        SetKindUnknown(0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                Cell(r, c).SetCircle(circles[r][c]);
        SetHasSolution(hasSolution);
        if (hasSolution)
            Solution = solution;
        if (hasProgress) {
            Progress = progress;
            LoadProgress();
        }
        SaveProgress();
        SetMode(pmPlay);
        return true;
    };
    try {
        return read();
    } catch (EPlatformError &error) {
        error.SetLine(at + 1);
        throw;
    }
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
